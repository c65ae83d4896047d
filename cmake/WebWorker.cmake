# Writes the site's service worker (cmake -P): SITE is the site folder, TEMPLATE the worker's
# source, FILES the |-separated list of the files it keeps (relative to SITE, "./" for the folder itself).
# Its version is a digest of those files' contents, so each build that changes one of them gets
# a worker of its own, which replaces the one a player's browser keeps.
string(REPLACE "|" ";" FILES "${FILES}")
set(digests "")
set(quoted "")
foreach(file IN LISTS FILES)
  if(NOT file STREQUAL "./")
    file(SHA256 "${SITE}/${file}" digest)
    string(APPEND digests "${file} ${digest}\n")
  endif()
  if(quoted)
    string(APPEND quoted ", ")
  endif()
  string(APPEND quoted "'${file}'")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 VELMO_SITE_VERSION)
set(VELMO_SITE_FILES "${quoted}")
configure_file("${TEMPLATE}" "${SITE}/service-worker.js" @ONLY)
