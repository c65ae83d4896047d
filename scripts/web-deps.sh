#!/usr/bin/env bash
# Builds the third-party libraries of the web build (zlib, libpng, SDL2) for wasm32 with
# Debian's emscripten, from Debian's own source packages (the versions the Linux build uses), as
# static libraries, and prints the prefix they were installed into. Emscripten's ports would be
# downloaded, which this build never does. The result is cached under
# ${XDG_CACHE_HOME:-~/.cache}/velmo/web-deps/, keyed by this script, the versions and emcc's, so
# a rebuild (or a fresh clone on the same machine) takes seconds.
#   prefix=$(bash scripts/web-deps.sh)
# Needs emscripten, and deb-src entries for bookworm (added as root by scripts/deb-src.sh).
set -euo pipefail
cache_root="${VELMO_WEB_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velmo/web-deps}"
jobs="$(nproc 2>/dev/null || echo 2)"
((jobs > 8)) && jobs=8
log() { echo "web-deps: $*" >&2; }
# Debian's node does not see Debian's acorn, which emcc's JavaScript optimiser needs.
export NODE_PATH=/usr/share/nodejs

command -v emcc >/dev/null || { log "emcc is missing (Debian package emscripten)"; exit 1; }
bash "$(dirname "${BASH_SOURCE[0]}")/deb-src.sh"

sources=(zlib libpng1.6 libsdl2)
declare -A matches=([zlib]=zlib1g-dev [libpng1.6]=libpng-dev [libsdl2]=libsdl2-dev)
wanted=()
for src in "${sources[@]}"; do
  v=$(dpkg-query -W -f='${source:Version}' "${matches[$src]}" 2>/dev/null || true)
  [[ -n "$v" ]] || { log "${matches[$src]} is not installed"; exit 1; }
  wanted+=("$src=$v")
done
key=$( (cat "${BASH_SOURCE[0]}"; printf '%s\n' "${wanted[@]}"; emcc --version | head -1) | sha256sum | cut -c1-16)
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

# The exact version the Linux build uses when the archive still has it, else the newest the
# archive has of the same upstream release (security updates' source files may be missing).
fetch() {
  local src=$1 want=$2 upstream=${2#*:} v
  upstream=${upstream%-*}
  for v in "$want" $(apt-cache showsrc "$src" | sed -n 's/^Version: //p' | sort -rV | uniq); do
    local up=${v#*:}
    [[ "${up%-*}" == "$upstream" ]] || continue
    rm -rf "$work/$src" && mkdir -p "$work/$src"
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

# One library: configured with emcmake, built, installed into the prefix; logs shown on failure.
em_build() {
  local name=$1 dir=$2
  shift 2
  emcmake cmake -S "$dir" -B "$work/build-$name" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" "$@" >"$work/$name-configure.log" 2>&1 ||
    { tail -60 "$work/$name-configure.log" >&2; return 1; }
  cmake --build "$work/build-$name" -j "$jobs" >"$work/$name-build.log" 2>&1 ||
    { tail -60 "$work/$name-build.log" >&2; return 1; }
  cmake --install "$work/build-$name" >"$work/$name-install.log" 2>&1
}

for entry in "${wanted[@]}"; do
  src=${entry%%=*}
  log "fetching $src"
  fetch "$src" "${entry#*=}"
done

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
em_build libpng "$(echo "$work"/libpng1.6/libpng1.6-*/)" \
  -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"

log "building SDL2"
# One thread (the page's), audio and video through the browser; no subsystem the game does not use.
em_build sdl2 "$(echo "$work"/libsdl2/libsdl2-*/)" \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF \
  -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_HIDAPI=OFF -DSDL_POWER=OFF \
  -DSDL_OFFSCREEN=OFF -DSDL_DUMMYAUDIO=OFF -DSDL_DISKAUDIO=OFF

touch "$prefix/.complete"
# Builds for other keys are out of date now.
find "$cache_root" -mindepth 1 -maxdepth 1 -type d ! -name "$key" -exec rm -rf {} +
log "built into $prefix"
echo "$prefix"
