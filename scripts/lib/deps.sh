# What the library builds for the other targets share (sourced by scripts/windows-deps.sh and
# scripts/web-deps.sh): Debian's source packages of zlib, libpng and SDL2 at the versions the Linux
# build uses, fetched with apt-get source, and a cache of the built prefix keyed by those versions.
# The caller sources common.sh (for log) and sets cache_root, jobs and deps_configure (the cmake
# command of its toolchain) before it calls deps_open.

# Source package, and the Linux -dev package whose version the other builds match.
dep_sources=(zlib libpng1.6 libsdl2)
declare -A dep_matches=([zlib]=zlib1g-dev [libpng1.6]=libpng-dev [libsdl2]=libsdl2-dev)

# apt must know bookworm's source packages: as root the deb-src entries are added when missing;
# otherwise it says what to add and fails.
deps_need_deb_src() {
  apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx Sources && return 0
  if [[ $(id -u) -ne 0 ]]; then
    log "apt has no deb-src entries; add 'Types: deb-src' for bookworm to /etc/apt/sources.list.d/ and run apt-get update"
    exit 1
  fi
  log "adding deb-src entries for bookworm"
  cat >/etc/apt/sources.list.d/velmo-deb-src.sources <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  apt-get update -qq >&2
}

# deps_open KEY-TEXT...: works out the wanted versions and the cache key (this file, the calling
# script, the versions and what the caller passes, such as its toolchain file and its compiler's
# version). A complete build for the key is printed and the script ends; otherwise prefix and
# work are set, emptied, and work is removed when the script ends.
deps_open() {
  deps_need_deb_src
  wanted=()
  local src v
  for src in "${dep_sources[@]}"; do
    v=$(dpkg-query -W -f='${source:Version}' "${dep_matches[$src]}" 2>/dev/null || true)
    [[ -n "$v" ]] || { log "${dep_matches[$src]} is not installed"; exit 1; }
    wanted+=("$src=$v")
  done
  key=$( (cat "${BASH_SOURCE[0]}" "$0"; printf '%s\n' "${wanted[@]}" "$@") | sha256sum | cut -c1-16)
  prefix="$cache_root/$key"
  if [[ -f "$prefix/.complete" ]]; then
    log "cached: $prefix"
    echo "$prefix"
    exit 0
  fi
  work="$cache_root/work-$key"
  rm -rf "$work" "$prefix"
  mkdir -p "$work" "$prefix"
  trap 'rm -rf "$work"' EXIT
}

# The exact version the Linux build uses when the archive still has it; otherwise the newest it
# has of the same upstream release (a Debian mirror may keep only some of the security updates'
# source files). What was fetched is written to the prefix's manifest.
deps_fetch() {
  local src=$1 want=$2 upstream v up
  upstream=${want#*:}
  upstream=${upstream%-*}
  local candidates=("$want")
  while read -r v; do
    [[ "$v" != "$want" ]] && candidates+=("$v")
  done < <(apt-cache showsrc "$src" | sed -n 's/^Version: //p' | sort -rV | uniq)
  for v in "${candidates[@]}"; do
    up=${v#*:}
    [[ "${up%-*}" == "$upstream" ]] || continue
    rm -rf "${work:?}/$src"
    mkdir -p "$work/$src"
    if (cd "$work/$src" && apt-get source -q "$src=$v" >"$work/$src.log" 2>&1); then
      echo "$src $v" >>"$prefix/manifest.txt"
      [[ "$v" == "$want" ]] || log "$src: $want is not on the mirror; building $v"
      return 0
    fi
  done
  log "cannot fetch the source of $src $upstream:"
  grep -E '^E:' "$work/$src.log" >&2 || true
  return 1
}

deps_fetch_all() {
  local entry
  for entry in "${wanted[@]}"; do
    log "fetching ${entry%%=*}"
    deps_fetch "${entry%%=*}" "${entry#*=}"
  done
}

# deps_cmake NAME SOURCE-DIR CMAKE-ARGS...: one library configured with the caller's
# deps_configure command (its cmake with its toolchain), built with $jobs jobs and installed into
# the prefix; the log's end is shown on failure.
deps_cmake() {
  local name=$1 dir=$2
  shift 2
  "${deps_configure[@]}" -S "$dir" -B "$work/build-$name" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" "$@" >"$work/$name-configure.log" 2>&1 ||
    { tail -60 "$work/$name-configure.log" >&2; return 1; }
  cmake --build "$work/build-$name" -j "$jobs" >"$work/$name-build.log" 2>&1 ||
    { tail -60 "$work/$name-build.log" >&2; return 1; }
  cmake --install "$work/build-$name" >"$work/$name-install.log" 2>&1
}

# The prefix is complete: builds for other keys are out of date now.
deps_close() {
  touch "$prefix/.complete"
  find "$cache_root" -mindepth 1 -maxdepth 1 -type d ! -name "$key" -exec rm -rf {} +
  log "built into $prefix"
  echo "$prefix"
}
