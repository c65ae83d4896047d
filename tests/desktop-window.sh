#!/usr/bin/env bash
# The desktop game under a virtual X server: it opens a 500 × 500 window titled "Velmo", placed
# where its client area is centred, prints nothing, and ends with exit code 0 when told to quit.
# Without any display it ends at once, silently, with exit code 0.
set -u
velmo="$1"
lib="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/scripts/lib"
wait_for_window="$lib/wait-for-window.sh"
virtual_x="$lib/virtual-x.sh"
# The suite runs with the offscreen driver; the desktop game must find the real display.
unset SDL_VIDEODRIVER
# The runner's own options.ini must not size the window.
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME="$config"
cd "$(dirname "$velmo")"

out=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$velmo" 2>&1)
rc=$?
[[ $rc -eq 0 && -z "$out" ]] || { echo "without a display: rc=$rc output='$out'"; exit 1; }

result=$(bash "$virtual_x" 1280x1024 bash -c '
  "$0" >velmo.out 2>&1 & pid=$!
  bash "$1" Velmo 10 >/dev/null
  sleep 1
  info=$(bash "$1" Velmo 0)
  kill -TERM $pid; wait $pid; rc=$?
  echo "$info|$rc|$(cat velmo.out)"; rm -f velmo.out' "$velmo" "$wait_for_window")
echo "$result"
[[ "$result" == *'"Velmo"'*'500x500+390+262'*'|0|' ]] || { echo "unexpected window or exit: $result"; exit 1; }
exit 0
