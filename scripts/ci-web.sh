#!/usr/bin/env bash
# The web build in headless Chromium: builds it (scripts/web.sh, which installs emscripten as
# root), serves build-web/ on 127.0.0.1 and, with Chromium driven through its DevTools protocol
# (tests/web/chromium.py, every step bounded in time, its connection checked first by
# tests/web/connection_checks.py),
#  - loads the game's page and looks at its frames: the language menu, the intro after a click
#    on a language, the scene, the Esc menu, a page whose query string sets the language and
#    the size, one with a bad size and one with a language that is not there (its texts and
#    font are missing files, as on the desktop); each must be painted (thousands of colours,
#    the menu dozens), at the size the options give, with no page error and its audio running;
#    under the browser's own autoplay rule the sound waits for the first click, then runs;
#  - checks the page as players and hosts meet it (tests/web/page_checks.py): it fits and is
#    sharp at every window size, fullscreen, touch, the browser's keys, the loading screen, the
#    offline reload, the zip for hosts;
#  - plays the story scripts through replay.html and through the Linux velmo-replay at the same
#    seed and compares their state lines (tests/compare/story.py: the same story at every line
#    and the same ending) and the frames they saved (tests/compare/frames.py, SwiftShader's rule);
#  - gives replay.html a malformed script, which must end with exit code 2, as on Linux, and
#    the inputs it must refuse or take as Linux does (tests/web/replay-page.sh);
#  - hides the game's page for a minute, loses and restores its WebGL context, and starts it
#    without WebGL, without its data or its program: it pauses, comes back, or says why;
#  - runs the bench page briefly: no heap allocation per loop pass in the page.
# Pictures of what the browser showed are left in build-wasm/browser/ to look at.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
linux="${VELMO_BUILD_DIR:-$here/build}"
wasm="${VELMO_WASM_BUILD_DIR:-$here/build-wasm}"
site="${VELMO_WEB_DIR:-$here/build-web}"
source "$here/scripts/lib/common.sh"
source "$here/scripts/lib/web.sh"

velmo_packages $(velmo_list "$here/scripts/packages.txt" "$here/scripts/packages-web.txt" \
  "$here/scripts/packages-web-checks.txt")
VELMO_BUILD_DIR="$linux" VELMO_WASM_BUILD_DIR="$wasm" VELMO_WEB_DIR="$site" bash "$here/scripts/web.sh"

work="$(mktemp -d)"
shown="$wasm/browser"
rm -rf "$shown"
mkdir -p "$shown"
server=""
cleanup() {
  [[ -n "$server" ]] && kill "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The site as it was built, with the story scripts beside it for the replay page.
mkdir -p "$work/www"
for f in "$site"/*; do ln -s "$f" "$work/www/"; done
ln -s "$here/tests/scripts" "$work/www/scripts"
printf 'every 1000 state\nat 500 move here\n' >"$work/www/malformed.txt"
serve_folder "$work/www" "$work/http.log" || fail "the web server did not start: $(cat "$work/http.log")"
server=$web_server
base=$web_base
chrome() { web_chromium 300 "$@"; }

# The Linux replays of the story scripts run meanwhile, as the story tests play them: seed 1,
# 20 passes a second, the sound rendered alongside. They are done before the browser plays the
# same scripts, so the two do not share a small machine's cores.
options='[Video]\nScreen=100\n[Advanced]\nLocal=en\nLogo=0\nDeveloper=0\n'
pids=()
for story in story_good story_bad story_mixed; do
  rt="$work/$story-linux"
  cp -r "$linux/runtime" "$rt"
  rm -f "$rt/velmo"
  printf "$options" >"$rt/options.ini"
  mkdir -p "$rt/out" "$work/$story-web"
  SDL_VIDEODRIVER=offscreen "$linux/velmo-replay" --dir "$rt" --out "$rt/out" --seed 1 --fps 20 \
    --audio "$work/$story-linux.wav" "$here/tests/scripts/$story.txt" >"$work/$story-linux.jsonl" \
    2>"$work/$story-linux.err" &
  pids+=($!)
done
echo "== the browser's connection across a time-out (tests/web/connection_checks.py)"
"$velmo_python" "$here/tests/web/connection_checks.py" || fail "the DevTools connection loses messages"
echo "== the game's page"
# name, query string, steps, canvas size, least colours, and "gesture" for the browser's own
# autoplay rule (the page's sound waits for the first click, then runs).
checks=(
  "language-menu|||500x500|20|"
  "intro||250,233|500x500|100|"
  "scene|?Local=en&Logo=0||500x500|1000|"
  "esc-menu|?Local=en&Logo=0|esc|500x500|1000|"
  "ru-150|?local=ru&SCREEN=150&Logo=0||750x750|1000|"
  "uk-intro|?Local=uk&Logo=1||500x500|50|"
  "bad-size|?Local=en&Logo=0&Screen=abc||500x500|1000|"
  "first-click|?Local=en&Logo=0|250,250|500x500|1000|gesture"
  "no-such-language|?Local=zz&Logo=0||500x500|1000|"
)
for check in "${checks[@]}"; do
  IFS='|' read -r name query steps size least gesture <<<"$check"
  args=()
  [[ -n "$steps" ]] && args+=(--step "$steps")
  flags=()
  [[ -n "$gesture" ]] && flags+=(--gesture)
  # In a window of 500 x 500, where the page's own choice of scale is 100 as the options' default.
  result=$(chrome "${flags[@]}" shot "$base/index.html$query" "$shown/$name.png" --page 500x500 --wait 4 "${args[@]}") ||
    fail "$name: the page did not load: $result"
  echo "$name: $result"
  read -r got colours audio errors before <<<"$result"
  [[ "$got" == "$size" ]] || fail "$name: the canvas is $got, not $size"
  ((colours >= least)) || fail "$name: $colours colours: the canvas is not painted"
  [[ "$errors" == errors=0 ]] || fail "$name: the page threw"
  [[ "$audio" == audio=running ]] || fail "$name: the page's sound is not running ($audio)"
  [[ -z "$gesture" || "$before" == before=suspended ]] || fail "$name: sound ran before the first click ($before)"
done

echo "== the page hidden, its GL context lost, a start that fails (tests/web/lifecycle_checks.py)"
timeout 900 "$velmo_python" "$here/tests/web/lifecycle_checks.py" "$base" "$shown/lifecycle" ||
  fail "the page does not live through a hidden minute, a lost context or a failed start"
echo "== the page as players and hosts meet it"
timeout 1500 "$velmo_python" "$here/tests/web/page_checks.py" "$site" "$shown" "${VELMO_WEB_ZIP:-$site.zip}" ||
  fail "the game's page (tests/web/page_checks.py)"

for p in "${pids[@]}"; do wait "$p" || fail "a Linux replay ended with an error"; done
echo "== the story scripts in the browser"
for story in story_good story_bad story_mixed; do
  start=$(date +%s)
  url="$base/replay.html?script=scripts/$story.txt&seed=1&fps=20&Screen=100&Local=en&Logo=0&Developer=0"
  chrome console "$url" "$work/$story-web.jsonl" --shots "$work/$story-web" ||
    { tail -5 "$work/$story-web.jsonl" | cut -c1-300; fail "$story: the replay page did not end with velmo-replay: done 0"; }
  echo "$story played in the browser in $(($(date +%s) - start)) s"
done
declare -A ending=([story_good]=good [story_bad]=bad [story_mixed]="")
for story in story_good story_bad story_mixed; do
  echo "-- $story"
  velmo_compare story "$work/$story-linux.jsonl" "$work/$story-web.jsonl" \
    ${ending[$story]} || fail "$story: the browser tells another story"
  velmo_compare web-frames "$work/$story-linux/out" "$work/$story-web" ||
    fail "$story: the browser draws other frames"
  cp "$work/$story-web/"*.png "$shown/"
done

echo "== a malformed script"
chrome console "$base/replay.html?script=malformed.txt&Local=en&Logo=0" "$work/malformed.txt" || true
grep -q 'script line 2 is malformed' "$work/malformed.txt" || fail "the malformed line was not reported"
[[ "$(tail -1 "$work/malformed.txt")" == "velmo-replay: done 2" ]] ||
  fail "a malformed script ended with: $(tail -1 "$work/malformed.txt")"
echo "reported, exit code 2"
echo "== the replay page's inputs"
bash "$here/tests/web/replay-page.sh" "$base" "$work/www" "$linux"
echo "== the bench page"
# Short counts (the README's figures come from scripts/web-bench.sh); the scene must run without a
# heap allocation per loop pass in the page as natively.
cmake --build "$wasm" -j "$(velmo_jobs 8)" --target velmo-web-bench >/dev/null
ln -sf "$site/bench.html" "$site/velmo-web-bench.js" "$site/velmo-web-bench.wasm" "$work/www/"
chrome console "$base/bench.html?passes=20" "$work/bench.txt" --until "velmo-web-bench: done" ||
  { cat "$work/bench.txt"; fail "the bench page did not run"; }
cat "$work/bench.txt"
grep -q 'counter check: 2 seen' "$work/bench.txt" || fail "the page's allocation counter does not count"
grep -q 'per loop pass: 0.000 ' "$work/bench.txt" || fail "heap allocations per loop pass in the page"
echo "the web build plays in Chromium (pictures in $shown)"
