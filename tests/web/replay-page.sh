#!/usr/bin/env bash
# replay-page.sh BASE WWW LINUX_BUILD: the replay page's inputs in headless Chromium, the page
# served at BASE from the folder WWW:
#  - a script only by a relative path on the page's own server: another origin (a second server
#    here, which must never be asked), a protocol-relative or root path and a data: URL are
#    refused with exit code 2 before anything is fetched;
#  - seed and fps accepted and refused exactly as the Linux velmo-replay of LINUX_BUILD takes
#    them on its command line, with the same exit code (32-bit longs in wasm included);
#  - a script of one 50 MB line refused with exit code 2, quoted in a short message.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
base="$1" www="$2" linux="$3"
source "$here/scripts/lib/common.sh"
source "$here/scripts/lib/web.sh"
chrome() { web_chromium 120 "$@"; }
work="$(mktemp -d)"
other=""
cleanup() {
  [[ -n "$other" ]] && kill "$other" 2>/dev/null
  rm -rf "$work" "$www/short.txt" "$www/long.txt"
}
trap cleanup EXIT

mkdir -p "$work/other"
printf 'end 100\n' >"$work/other/x.txt"
serve_folder "$work/other" "$work/other.log" || fail "the second web server did not start"
other=$web_server
elsewhere=$web_base
printf 'end 100\n' >"$www/short.txt"
head -c 50000000 /dev/zero | tr '\0' x >"$www/long.txt"
rt="$work/runtime"
cp -r "$linux/runtime" "$rt"
printf '[Advanced]\nLocal=en\nLogo=0\n' >"$rt/options.ini"

# what | query | exit code; for "linux" the Linux driver's exit code for the same seed and fps.
cases=(
  "another origin|script=$elsewhere/x.txt|2"
  "a protocol-relative path|script=//${elsewhere#http://}/x.txt|2"
  "a blank before another origin|script=%20$elsewhere/x.txt|2"
  "a root path|script=/short.txt|2"
  "a data: URL|script=data:text/plain,end%20100|2"
  "the largest seed|script=short.txt&seed=4294967295&fps=1000|linux"
  "a seed of 2^32|script=short.txt&seed=4294967296|linux"
  "a seed of 20 digits|script=short.txt&seed=99999999999999999999|linux"
  "a negative seed|script=short.txt&seed=-1|linux"
  "fps of a million|script=short.txt&fps=1000000|linux"
  "fps of 2^32 + 1|script=short.txt&fps=4294967297|linux"
  "fps 0|script=short.txt&fps=0|linux"
  "one line of 50 MB|script=long.txt|2"
)
n=0
for c in "${cases[@]}"; do
  IFS='|' read -r what query want <<<"$c"
  n=$((n + 1))
  if [[ $want == linux ]]; then
    seed=$(sed -n 's/.*seed=\([^&]*\).*/\1/p' <<<"$query")
    fps=$(sed -n 's/.*fps=\([^&]*\).*/\1/p' <<<"$query")
    args=()
    [[ -n $seed ]] && args+=(--seed "$seed")
    [[ -n $fps ]] && args+=(--fps "$fps")
    want=0
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout -s KILL 60 "$linux/velmo-replay" --dir "$rt" \
      --out "$work" "${args[@]}" "$www/short.txt" >/dev/null 2>&1 || want=$?
  fi
  start=$(date +%s)
  chrome console "$base/replay.html?$query&Local=en&Logo=0" "$work/$n.txt" >/dev/null 2>&1 || true
  got="$(tail -1 "$work/$n.txt")"
  longest=$(awk '{ if (length($0) > m) m = length($0) } END { print m + 0 }' "$work/$n.txt")
  echo "$what: ${got#velmo-replay: } in $(($(date +%s) - start)) s, longest console line $longest"
  [[ "$got" == "velmo-replay: done $want" ]] || fail "$what: the page did not end with exit code $want"
  ((longest < 300)) || fail "$what: a console line of $longest characters"
done
! grep -q 'GET /x.txt' "$work/other.log" || fail "the page fetched a script from another origin"
echo "the replay page takes only its own scripts and the driver's own inputs"
