#!/usr/bin/env bash
# Renders the README's pictures with velmo-replay from the scripts kept in the repository:
#   bash scripts/readme-pictures.sh [BUILD_DIR]
# The build folder (default ./build) must hold velmo-replay and its runtime folder.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-${VELMO_BUILD_DIR:-$here/build}}"
replay="$build/velmo-replay"
[[ -x "$replay" ]] || { echo "no $replay: build first (bash scripts/velmo.sh test)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
out="$here/docs/pictures"
mkdir -p "$out" "$work/shots"
export SDL_VIDEODRIVER=offscreen

run() { # options.ini text, script
  rm -rf "$work/rt"
  cp -r "$build/runtime" "$work/rt"
  rm -f "$work/rt/velmo"
  printf '%b' "$1" > "$work/rt/options.ini"
  "$replay" --dir "$work/rt" --out "$work/shots" "$2" > /dev/null
}

run '[Advanced]\nLocal=\nLogo=1\n' "$here/docs/first-start.txt"
run '[Advanced]\nLocal=en\nLogo=0\n' "$here/tests/scripts/story_good.txt"
run '[Advanced]\nLocal=en\nLogo=0\n' "$here/tests/scripts/story_bad.txt"

for name in language-menu intro good-rain good-lamp good-night good-ending bad-storm bad-ending; do
  cp "$work/shots/$name.png" "$out/$name.png"
done
echo "pictures written to $out"
