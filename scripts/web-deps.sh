#!/usr/bin/env bash
# Builds the third-party libraries of the web build (zlib, libpng, SDL2) for wasm32 with
# Debian's emscripten, from Debian's own source packages (the versions the Linux build uses), as
# static libraries, and prints the prefix they were installed into. Emscripten's ports would be
# downloaded, which this build never does. The result is cached under
# ${XDG_CACHE_HOME:-~/.cache}/velmo/web-deps/, keyed by this script, the versions and emcc's, so
# a rebuild (or a fresh clone on the same machine) takes seconds.
#   prefix=$(bash scripts/web-deps.sh)
# Needs emscripten, and deb-src entries for bookworm (added as root by scripts/lib/deps.sh).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/scripts/lib/common.sh"
source "$here/scripts/lib/web.sh"
cache_root="${VELMO_WEB_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velmo/web-deps}"
jobs=$(velmo_jobs 8)

command -v emcc >/dev/null || { log "emcc is missing (Debian package emscripten)"; exit 1; }
deps_configure=(emcmake cmake)
source "$here/scripts/lib/deps.sh"
deps_open "$(emcc --version | head -1)"

deps_fetch_all

log "building zlib"
# Its CMake file wants the Windows resource script Debian's source leaves out; the library is a
# handful of C files.
zdir=$(echo "$work"/zlib/zlib-*/)
mkdir -p "$work/build-zlib" "$prefix/lib" "$prefix/include"
(cd "$work/build-zlib" && for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback \
  inffast inflate inftrees trees uncompr zutil; do emcc -O2 -DHAVE_UNISTD_H -c "$zdir/$c.c" -o "$c.o" || exit 1; done &&
  emar rcs libz.a ./*.o) >"$work/zlib-build.log" 2>&1 || { tail -40 "$work/zlib-build.log" >&2; exit 1; }
cp "$work/build-zlib/libz.a" "$prefix/lib/libz.a"
cp "$zdir/zconf.h" "$zdir/zlib.h" "$prefix/include/"

log "building libpng"
deps_cmake libpng "$(echo "$work"/libpng1.6/libpng1.6-*/)" \
  -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"

log "building SDL2"
# One thread (the page's), audio and video through the browser; no subsystem the game does not use.
deps_cmake sdl2 "$(echo "$work"/libsdl2/libsdl2-*/)" \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF \
  -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_HIDAPI=OFF -DSDL_POWER=OFF \
  -DSDL_OFFSCREEN=OFF -DSDL_DUMMYAUDIO=OFF -DSDL_DISKAUDIO=OFF

deps_close
