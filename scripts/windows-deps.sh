#!/usr/bin/env bash
# Builds the third-party libraries of the Windows build (zlib, libpng, SDL2) for
# i686-w64-mingw32 from Debian's own source packages, the versions the Linux build uses, as
# static libraries, and prints the prefix they were installed into. The result is cached under
# ${XDG_CACHE_HOME:-~/.cache}/velmo/windows-deps/, keyed by this script, the toolchain file and
# the versions, so a rebuild (or a fresh clone on the same machine) takes seconds.
#   prefix=$(bash scripts/windows-deps.sh)
# Needs deb-src entries for bookworm; as root it adds them when they are missing
# (scripts/lib/deps.sh, shared with the web build's libraries).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
toolchain="$here/cmake/mingw-i686.cmake"
triple=i686-w64-mingw32
cache_root="${VELMO_WINDOWS_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velmo/windows-deps}"
source "$here/scripts/lib/common.sh"
jobs=$(velmo_jobs)

deps_configure=(cmake -DCMAKE_TOOLCHAIN_FILE="$toolchain")
source "$here/scripts/lib/deps.sh"
deps_open "$(cat "$toolchain")" "$($triple-gcc --version | head -1)"

deps_fetch_all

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
deps_cmake libpng "$(echo "$work"/libpng1.6/libpng1.6-*/)" \
  -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"

log "building SDL2"
deps_cmake sdl2 "$(echo "$work"/libsdl2/libsdl2-*/)" \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=OFF

deps_close
