#!/usr/bin/env bash
# One-command set-up for Debian 12: installs the Debian packages that are missing (as root; else
# prints the apt-get line to run), configures and builds, then either starts the game from its
# runtime folder ("play") or runs every test ("test").
#   bash scripts/velmo.sh play
#   bash scripts/velmo.sh test
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mode="${1:-play}"
build="${VELMO_BUILD_DIR:-$here/build}"
source "$here/scripts/lib/common.sh"

velmo_packages $(velmo_list "$here/scripts/packages.txt")
jobs=$(velmo_jobs)
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$jobs"

case "$mode" in
  play)
    cd "$build/runtime"
    exec ./velmo
    ;;
  test)
    cd "$build"
    SDL_VIDEODRIVER=offscreen ctest --output-on-failure -j "$jobs" --timeout 600
    ;;
  *)
    echo "usage: bash scripts/velmo.sh play|test" >&2
    exit 2
    ;;
esac
