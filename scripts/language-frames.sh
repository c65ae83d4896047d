#!/usr/bin/env bash
# Renders what a translator checks with velmo-replay, for every language at Screen 100 and 160:
#   bash scripts/language-frames.sh [BUILD_DIR [OUT_DIR [LANG...]]]
# OUT_DIR/menu-<screen>.png is the language menu (the first title lit); OUT_DIR/<lang>-<screen>-
# intro.png the intro with its text typed; -hint-tree.png and -hint-sky.png a tooltip near the
# right edge and a long one from the left; -good-ending.png and -bad-ending.png the closing texts.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-${VELMO_BUILD_DIR:-$here/build}}"
out="${2:-$here/build/language-frames}"
shift $(($# > 2 ? 2 : $#))
replay="$build/velmo-replay"
[[ -x "$replay" ]] || { echo "no $replay: build first (bash scripts/velmo.sh test)" >&2; exit 1; }
mapfile -t languages < "$build/runtime/local/languages.txt"
(($#)) && languages=("$@")
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
export SDL_VIDEODRIVER=offscreen

play() { # name, options.ini text, script text, shots to keep as name-<shot>
  local rt="$work/$1"
  cp -r "$build/runtime" "$rt"
  rm -f "$rt/velmo"
  printf '%b' "$2" >"$rt/options.ini"
  printf '%b' "$3" >"$rt/script.txt"
  mkdir -p "$rt/out"
  "$replay" --dir "$rt" --out "$rt/out" --fps 10 "$rt/script.txt" >/dev/null ||
    { echo "language-frames: $1 did not play" >&2; return 1; }
  for shot in "$rt/out/"*.png; do cp "$shot" "$out/$1-$(basename "$shot")"; done
  rm -rf "$rt"
}

ending() { # the story script's own moves and clicks, with only its closing shot
  grep -v ' shot ' "$here/tests/scripts/$1.txt" | grep -v '^end '
  echo "at $2 shot ending.png"
  echo "end $(($2 + 100))"
}

pids=()
finish() { # waits for the replays started so far; any that failed fails the script
  local pid failed=0
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  pids=()
  ((failed == 0)) || exit 1
}

for screen in 100 160; do
  play menu "[Video]\nScreen=$screen\n[Advanced]\nLocal=\nLogo=1\n" \
    "at 100 move 250 355\nat 300 shot $screen.png\nend 400\n" &
  pids+=($!)
  for lang in "${languages[@]}"; do
    name="$lang-$screen"
    options="[Video]\nScreen=$screen\n[Advanced]\nLocal=$lang\nLogo=LOGO\nDeveloper=0\n"
    play "$name" "${options/LOGO/1}" "at 6000 shot intro.png\nend 6100\n" &
    pids+=($!)
    play "$name-hint" "${options/LOGO/0}" \
      "at 1000 move 362 300\nat 3000 shot tree.png\nat 3100 move 200 470\nat 5000 shot sky.png\nend 5100\n" &
    pids+=($!)
    play "$name-good" "${options/LOGO/0}" "$(ending story_good 90000)\n" &
    pids+=($!)
    play "$name-bad" "${options/LOGO/0}" "$(ending story_bad 64000)\n" &
    pids+=($!)
    finish
  done
done
echo "language frames in $out: $(ls "$out" | wc -l) pictures"
