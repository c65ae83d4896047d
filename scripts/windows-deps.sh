#!/usr/bin/env bash
# Builds the third-party libraries of the Windows build (zlib, libpng, SDL2) for
# i686-w64-mingw32 from Debian's own source packages, the versions the Linux build uses, as
# static libraries, and prints the prefix they were installed into. The result is cached under
# ${XDG_CACHE_HOME:-~/.cache}/velmo/windows-deps/, keyed by this script, the toolchain file and
# the versions, so a rebuild (or a fresh clone on the same machine) takes seconds.
#   prefix=$(bash scripts/windows-deps.sh)
# Needs deb-src entries for bookworm; as root it adds them when they are missing.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
toolchain="$here/cmake/mingw-i686.cmake"
triple=i686-w64-mingw32
cache_root="${VELMO_WINDOWS_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velmo/windows-deps}"
jobs="$(nproc 2>/dev/null || echo 2)"
log() { echo "windows-deps: $*" >&2; }

# Source package, and the Linux -dev package whose version the Windows build should match.
sources=(zlib libpng1.6 libsdl2)
declare -A matches=([zlib]=zlib1g-dev [libpng1.6]=libpng-dev [libsdl2]=libsdl2-dev)

have_deb_src() { apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx Sources; }
if ! have_deb_src; then
  if [[ $(id -u) -ne 0 ]]; then
    log "apt has no deb-src entries; add 'Types: deb-src' for bookworm to /etc/apt/sources.list.d/ and run apt-get update"
    exit 1
  fi
  log "adding deb-src entries for bookworm"
  cat >/etc/apt/sources.list.d/velmo-deb-src.sources <<'EOF'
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
EOF
  apt-get update -qq >&2
fi

wanted=()
for src in "${sources[@]}"; do
  v=$(dpkg-query -W -f='${source:Version}' "${matches[$src]}" 2>/dev/null || true)
  [[ -n "$v" ]] || { log "${matches[$src]} is not installed"; exit 1; }
  wanted+=("$src=$v")
done
key=$( (cat "${BASH_SOURCE[0]}" "$toolchain"; printf '%s\n' "${wanted[@]}"; $triple-gcc --version | head -1) |
  sha256sum | cut -c1-16)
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

# The exact version the Linux build uses when the archive still has it; otherwise the closest
# one it has of the same upstream release (a Debian mirror may keep only some of the security
# updates' source files). What was built is written to the prefix's manifest.
fetch() {
  local src=$1 want=$2 upstream v
  upstream=${want#*:}
  upstream=${upstream%-*}
  local candidates=("$want")
  while read -r v; do
    [[ "$v" != "$want" ]] && candidates+=("$v")
  done < <(apt-cache showsrc "$src" | sed -n 's/^Version: //p' | sort -rV | uniq)
  for v in "${candidates[@]}"; do
    local up=${v#*:}
    [[ "${up%-*}" == "$upstream" ]] || continue
    rm -rf "$work/$src"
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

cmake_build() {
  local name=$1 dir=$2
  shift 2
  cmake -S "$dir" -B "$work/build-$name" -G "Unix Makefiles" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" "$@" >"$work/$name-configure.log" 2>&1 ||
    { cat "$work/$name-configure.log" >&2; return 1; }
  cmake --build "$work/build-$name" -j "$jobs" >"$work/$name-build.log" 2>&1 ||
    { tail -40 "$work/$name-build.log" >&2; return 1; }
  cmake --install "$work/build-$name" >"$work/$name-install.log" 2>&1
}

for entry in "${wanted[@]}"; do
  src=${entry%%=*}
  log "fetching $src"
  fetch "$src" "${entry#*=}"
done

log "building zlib"
# Only the static library: the game links everything into its executables (and Debian's source
# leaves out the DLL's resource script).
zdir=$(echo "$work"/zlib/zlib-*/)
cmake -S "$zdir" -B "$work/build-zlib" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  >"$work/zlib-configure.log" 2>&1 || { cat "$work/zlib-configure.log" >&2; exit 1; }
cmake --build "$work/build-zlib" --target zlibstatic -j "$jobs" >"$work/zlib-build.log" 2>&1 ||
  { tail -40 "$work/zlib-build.log" >&2; exit 1; }
mkdir -p "$prefix/lib" "$prefix/include"
cp "$work/build-zlib/libzlibstatic.a" "$prefix/lib/libz.a"
cp "$work/build-zlib/zconf.h" "$zdir/zlib.h" "$prefix/include/"

log "building libpng"
cmake_build libpng "$(echo "$work"/libpng1.6/libpng1.6-*/)" \
  -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"

log "building SDL2"
cmake_build sdl2 "$(echo "$work"/libsdl2/libsdl2-*/)" \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=OFF

touch "$prefix/.complete"
# Builds for other keys are out of date now.
find "$cache_root" -mindepth 1 -maxdepth 1 -type d ! -name "$key" -exec rm -rf {} +
log "built into $prefix"
echo "$prefix"
