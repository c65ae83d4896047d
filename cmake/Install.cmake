# Installing Velmo the way Debian lays out a game:
#   games/velmo                       the launcher on the PATH
#   lib/games/velmo/velmo             the executable, with what it looks for beside itself:
#     options.ini -> <sysconfdir>/velmo/options.ini (configuration an administrator edits)
#     local -> share/games/velmo/local, icons/velmoNN.png -> the hicolor icons
#   share/games/velmo/                textures/, sound/, local/: opened from the current folder,
#                                     so the launcher starts the game there; local/OFL-1.1.txt
#                                     is the licence of the font sheets beside them
#   share/applications, share/metainfo, share/icons/hicolor, share/man/man6, share/doc/velmo
# `cpack -G DEB` makes the .deb from the same rules.
include(GNUInstallDirs)

set(VELMO_INSTALL_BINDIR "games" CACHE STRING "Where the launcher goes, below the prefix")
set(VELMO_INSTALL_LIBDIR "lib/games/velmo" CACHE STRING
    "Where the executable and the links beside it go, below the prefix")
set(VELMO_INSTALL_DATADIR "${CMAKE_INSTALL_DATAROOTDIR}/games/velmo" CACHE STRING
    "Where the pictures, sounds and texts go, below the prefix")
set(VELMO_PACKAGE_MAINTAINER "The Velmo developers <velmo@example.org>" CACHE STRING
    "Maintainer named in the package and its changelog")
set(VELMO_APP_ID "io.github.velmo.Velmo")
set(VELMO_RELEASE_DATE "2026-12-18")
set(VELMO_RELEASE_DATE_RFC2822 "Fri, 18 Dec 2026 12:00:00 +0000")
set(VELMO_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(VELMO_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)

# The launcher finds the game relative to itself, so the installed tree can be moved as a whole.
file(RELATIVE_PATH VELMO_DATA_FROM_LAUNCHER /prefix/${VELMO_INSTALL_BINDIR} /prefix/${VELMO_INSTALL_DATADIR})
file(RELATIVE_PATH VELMO_EXEC_FROM_LAUNCHER /prefix/${VELMO_INSTALL_BINDIR} /prefix/${VELMO_INSTALL_LIBDIR}/velmo)
configure_file(${VELMO_PACKAGING_DIR}/velmo.in ${VELMO_PACKAGING_OUT}/velmo @ONLY)
configure_file(${VELMO_PACKAGING_DIR}/${VELMO_APP_ID}.metainfo.xml.in
               ${VELMO_PACKAGING_OUT}/${VELMO_APP_ID}.metainfo.xml @ONLY)
configure_file(${VELMO_PACKAGING_DIR}/changelog.in ${VELMO_PACKAGING_OUT}/changelog @ONLY)

# Debian wants the man page and the changelog compressed, without a time stamp.
find_program(VELMO_GZIP gzip REQUIRED)
add_custom_command(
  OUTPUT ${VELMO_PACKAGING_OUT}/velmo.6.gz ${VELMO_PACKAGING_OUT}/changelog.gz
  COMMAND ${VELMO_GZIP} -9n -c ${VELMO_PACKAGING_DIR}/velmo.6 > ${VELMO_PACKAGING_OUT}/velmo.6.gz
  COMMAND ${VELMO_GZIP} -9n -c ${VELMO_PACKAGING_OUT}/changelog > ${VELMO_PACKAGING_OUT}/changelog.gz
  DEPENDS ${VELMO_PACKAGING_DIR}/velmo.6 ${VELMO_PACKAGING_OUT}/changelog
  COMMENT "Compressing the man page and the changelog")
add_custom_target(velmo_packaging_docs ALL
  DEPENDS ${VELMO_PACKAGING_OUT}/velmo.6.gz ${VELMO_PACKAGING_OUT}/changelog.gz)

install(TARGETS velmo RUNTIME DESTINATION ${VELMO_INSTALL_LIBDIR})
install(PROGRAMS ${VELMO_PACKAGING_OUT}/velmo DESTINATION ${VELMO_INSTALL_BINDIR})
install(DIRECTORY ${VELMO_RUNTIME_DIR}/textures ${VELMO_RUNTIME_DIR}/sound ${VELMO_RUNTIME_DIR}/local
        DESTINATION ${VELMO_INSTALL_DATADIR})
foreach(px 16 32 48)
  install(FILES ${VELMO_RUNTIME_DIR}/icons/velmo${px}.png
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${px}x${px}/apps RENAME velmo.png)
endforeach()
install(FILES ${VELMO_PACKAGING_DIR}/${VELMO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${VELMO_PACKAGING_OUT}/${VELMO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(FILES ${VELMO_PACKAGING_OUT}/velmo.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${VELMO_PACKAGING_DIR}/copyright ${VELMO_PACKAGING_OUT}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# options.ini is configuration: it goes to the system configuration folder, found at install
# time the way GNUInstallDirs does it (the prefix /usr keeps it in /etc), so that both
# `cmake --install --prefix` and DESTDIR give a working tree. The links beside the executable
# are relative within the prefix, so they hold under DESTDIR and in the package alike; only the
# link into /etc is absolute, so a DESTDIR tree for the prefix /usr has it pointing outside.
install(CODE "
  set(velmo_prefix \"\${CMAKE_INSTALL_PREFIX}\")
  set(velmo_etc \"${CMAKE_INSTALL_SYSCONFDIR}\")
  if(NOT IS_ABSOLUTE \"\${velmo_etc}\")
    if(velmo_prefix STREQUAL \"/usr\" OR velmo_prefix STREQUAL \"/\")
      set(velmo_etc \"/\${velmo_etc}\")
    else()
      set(velmo_etc \"\${velmo_prefix}/\${velmo_etc}\")
    endif()
  endif()
  file(INSTALL DESTINATION \"\${velmo_etc}/velmo\" TYPE FILE FILES \"${VELMO_RUNTIME_DIR}/options.ini\")

  set(velmo_game \"\${velmo_prefix}/${VELMO_INSTALL_LIBDIR}\")
  macro(velmo_link target name)
    get_filename_component(velmo_dir \"\${velmo_game}/\${name}\" DIRECTORY)
    # Relative within one top-level folder, absolute across them (/usr to /etc), as Debian does.
    string(REGEX MATCH \"^/[^/]*\" velmo_top_link \"\${velmo_dir}\")
    string(REGEX MATCH \"^/[^/]*\" velmo_top_target \"\${target}\")
    if(velmo_top_link STREQUAL velmo_top_target)
      file(RELATIVE_PATH velmo_rel \"\${velmo_dir}\" \"\${target}\")
    else()
      set(velmo_rel \"\${target}\")
    endif()
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${velmo_dir}\")
    message(STATUS \"Linking: \$ENV{DESTDIR}\${velmo_game}/\${name} -> \${velmo_rel}\")
    file(CREATE_LINK \"\${velmo_rel}\" \"\$ENV{DESTDIR}\${velmo_game}/\${name}\" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\$ENV{DESTDIR}\${velmo_game}/\${name}\")
  endmacro()
  velmo_link(\"\${velmo_etc}/velmo/options.ini\" options.ini)
  velmo_link(\"\${velmo_prefix}/${VELMO_INSTALL_DATADIR}/local\" local)
  foreach(px 16 32 48)
    velmo_link(\"\${velmo_prefix}/${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/\${px}x\${px}/apps/velmo.png\"
               icons/velmo\${px}.png)
  endforeach()
")

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${VELMO_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hand-painted valley with a strange machine, played with the mouse")
set(CPACK_PACKAGE_DESCRIPTION
  "Velmo is a small, mouse-driven 2D game: one animated, hand-painted scene with\n"
  "a sky, a meadow, a tree, two houses, three hidden lanterns and a strange\n"
  "machine. Point at things to read their hints and click them to set the\n"
  "machine, the weather and a five-stage story going. The story ends one of two\n"
  "ways, and the music is put together while you play.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
# Absolute paths (/etc) must land inside the package, not on the building machine.
set(CPACK_SET_DESTDIR ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL opens libGL.so.1 itself when it makes the GLX context, so dpkg-shlibdeps cannot see it; the
# libraries the game links against are added to this by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)

set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${VELMO_PACKAGING_DIR}/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
