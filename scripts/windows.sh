#!/usr/bin/env bash
# The Windows package, one command on Debian 12: installs the cross toolchain (as root; else
# prints the apt-get line), builds the Linux game for its runtime folder (the content generator
# runs on the build machine), builds zlib, libpng and SDL2 for Windows from Debian's sources
# (cached), cross-builds velmo.exe and velmo-replay.exe, and zips them with the runtime folder:
#   bash scripts/windows.sh          -> build-windows/velmo-windows-x86.zip
# scripts/ci-windows.sh builds it this way and then plays it under Wine.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
linux="${VELMO_BUILD_DIR:-$here/build}"
build="${VELMO_WINDOWS_BUILD_DIR:-$here/build-windows}"
source "$here/scripts/lib/common.sh"
jobs=$(velmo_jobs)

velmo_packages $(velmo_list "$here/scripts/packages.txt" "$here/scripts/packages-windows.txt")

# The content comes from the Linux build (it also gives the story check its reference).
VELMO_BUILD_DIR="$linux" bash "$here/scripts/linux-build.sh" velmo velmo-replay

deps="$(bash "$here/scripts/windows-deps.sh")"
# A build folder configured against other libraries keeps their paths in its cache: start it anew.
if [[ -f "$build/CMakeCache.txt" ]] && ! grep -qxF "VELMO_WINDOWS_DEPS:UNINITIALIZED=$deps" "$build/CMakeCache.txt"; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
cmake -S "$here" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-i686.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DVELMO_WINDOWS_DEPS="$deps" -DVELMO_CONTENT_DIR="$linux/runtime" >/dev/null
cmake --build "$build" -j "$jobs"

# The package: a folder named after the game, as players unzip it.
stage="$build/package/velmo"
rm -rf "$build/package" "$build/velmo-windows-x86.zip"
mkdir -p "$stage"
cp -r "$build/runtime/." "$stage/"
rm -f "$stage/.content-stamp"
cp "$here/packaging/windows/README.txt" "$stage/README.txt"
# The licence and where the fonts of the lettered pictures come from travel with the game.
cp "$here/LICENSE" "$stage/LICENSE.txt"
cp "$here/packaging/copyright" "$stage/COPYRIGHT.txt"
# Fixed timestamps and order, so the same source gives the same zip.
find "$stage" -exec touch -h -d '2000-01-01 00:00:00' {} +
(cd "$build/package" && find velmo -print | LC_ALL=C sort | zip -q -X -D -@ "$build/velmo-windows-x86.zip")
echo "windows package: $build/velmo-windows-x86.zip"
