#!/usr/bin/env bash
# Renders the README's pictures with velmo-replay from the scripts kept in the repository:
#   bash scripts/readme-pictures.sh [BUILD_DIR]
# The build folder (default ./build) must hold velmo-replay and its runtime folder. The moving
# picture is assembled with img2webp from Debian's webp package (installed here as root).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-${VELMO_BUILD_DIR:-$here/build}}"
replay="$build/velmo-replay"
source "$here/scripts/lib/common.sh"
[[ -x "$replay" ]] || { echo "no $replay: build first (bash scripts/velmo.sh test)" >&2; exit 1; }
velmo_packages webp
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

# The moving picture: the good story's liveliest stretches (rain over the meadow as the flowers
# come up, the searchlight in the storm, night with lanterns and stars), 20 frames a second,
# cut one after another. The story's own clicks are kept and a shot is added every 50 ms.
stretches=("6000 10000" "11500 15500" "54000 58500") # ms of the story, from and to
{
  {
    grep -E '^at [0-9]+ ' "$here/tests/scripts/story_good.txt" | grep -v ' shot '
    for stretch in "${stretches[@]}"; do
      read -r from to <<<"$stretch"
      for ((t = from; t < to; t += 50)); do printf 'at %d shot moving-%06d.png\n' "$t" "$t"; done
    done
  } | sort -s -n -k2 # the replay driver takes its events in time order
  echo "end $((${stretches[-1]##* } + 100))"
} >"$work/moving.txt"
run '[Video]\nScreen=100\n[Advanced]\nLocal=en\nLogo=0\n' "$work/moving.txt"
frames=()
for f in "$work/shots/moving-"*.png; do frames+=(-d 50 "$f"); done
img2webp -loop 0 -lossy -q 70 -m 6 "${frames[@]}" -o "$out/good-story.webp" >/dev/null
echo "pictures written to $out ($(( ${#frames[@]} / 3 )) frames in good-story.webp, $(stat -c %s "$out/good-story.webp") bytes)"
