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
    # The suite's temporary files go to a folder of its own, which must be empty at the end: a
    # test that leaves its files behind fills the machine's disk run after run. PulseAudio's
    # client folders (pulse-*) are the sound library's own. The folder is open to every user, as
    # /tmp is, since one test runs the replay as nobody.
    scratch=$(mktemp -d)
    chmod 1777 "$scratch"
    status=0
    TMPDIR="$scratch" SDL_VIDEODRIVER=offscreen ctest --output-on-failure -j "$jobs" --timeout 600 ||
      status=$?
    left=$(find "$scratch" -mindepth 1 -maxdepth 1 ! -name 'pulse-*' -printf '%f ')
    rm -rf "$scratch"
    [[ -z "$left" ]] || fail "the tests left files in their temporary folder: ${left:0:300}"
    exit "$status"
    ;;
  *)
    echo "usage: bash scripts/velmo.sh play|test" >&2
    exit 2
    ;;
esac
