#!/usr/bin/env bash
# The web build's benchmark: the frame of the busiest scene at Screen 100 and 300 in headless
# Chromium (bench.html, our GL layer on WebGL, SwiftShader) beside native velmo-bench's figure
# for the same scene on the same machine (Mesa's llvmpipe on one thread and on all), in one run:
#   bash scripts/web-bench.sh [PASSES]     (default 300 frames per figure)
# Builds what it needs: the web build (scripts/web.sh) and a Release build of velmo-bench in
# build-bench/.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bench="${VELMO_BENCH_BUILD_DIR:-$here/build-bench}"
wasm="${VELMO_WASM_BUILD_DIR:-$here/build-wasm}"
site="${VELMO_WEB_DIR:-$here/build-web}"
passes="${1:-300}"
source "$here/scripts/lib/common.sh"
source "$here/scripts/lib/web.sh"
jobs=$(velmo_jobs 8)

VELMO_WASM_BUILD_DIR="$wasm" VELMO_WEB_DIR="$site" bash "$here/scripts/web.sh" >/dev/null
cmake --build "$wasm" -j "$jobs" --target velmo-web-bench >/dev/null
cmake -S "$here" -B "$bench" -DCMAKE_BUILD_TYPE=Release -DVELMO_TESTS=OFF >/dev/null
cmake --build "$bench" -j "$jobs" --target velmo-bench >/dev/null

work="$(mktemp -d)"
server=""
cleanup() {
  [[ -n "$server" ]] && kill "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
serve_folder "$site" "$work/http.log" || { echo "the web server did not start" >&2; exit 1; }
server=$web_server

# Native first, then the browser, one after the other so they do not share the cores.
native() {
  SDL_VIDEODRIVER=offscreen "$@" "$bench/tools/bench/velmo-bench" --passes "$passes" --steps 100 |
    sed -n 's/.*frame (GameRender+glFinish): median \/ p99, wall *\([0-9.]*\) \/ \([0-9.]*\) ms/\1 \2/p'
}
mapfile -t one < <(native env LP_NUM_THREADS=0)
mapfile -t all < <(native env)
web_chromium 870 console "$web_base/bench.html?passes=$passes" \
  "$work/web.txt" --until "velmo-web-bench: done"
mapfile -t web < <(sed -n 's/^web frame at .*: median \([0-9.]*\) ms, p99 \([0-9.]*\) ms, \([0-9]*\) draw calls.*/\1 \2 \3/p' "$work/web.txt")
((${#one[@]} == 2 && ${#all[@]} == 2 && ${#web[@]} == 2)) || { cat "$work/web.txt" >&2; echo "a figure is missing" >&2; exit 1; }

grep '^web frame' "$work/web.txt"
echo
echo "Busiest scene, frame wall time (median / p99), $passes frames each, $(nproc) cores"
printf '%-11s %-22s %-22s %-30s %s\n' "" "native, llvmpipe 1 th." "native, llvmpipe all" "Chromium, SwiftShader" "web / native all"
for i in 0 1; do
  read -r o1 o99 <<<"${one[$i]}"
  read -r a1 a99 <<<"${all[$i]}"
  read -r w1 w99 calls <<<"${web[$i]}"
  printf '%-11s %-22s %-22s %-30s %s\n' "Screen $((i * 200 + 100))" "$o1 / $o99 ms" "$a1 / $a99 ms" \
    "$w1 / $w99 ms ($calls draw calls)" "$(python3 -c "print(f'{$w1 / $a1:.2f} x')")"
done
