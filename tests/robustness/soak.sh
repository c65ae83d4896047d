#!/usr/bin/env bash
# A long run: the good story, then HOURS of simulated play with the pointer going round the
# field and clicking every five minutes, audio rendered headless, at 2 loop passes a second
# (each pass makes 20 steps of 25 ms). Checks every state line (no not-a-number, emitters within
# their particle arrays) and that memory stays flat: the resident size sampled against the
# simulated clock may not grow after the first simulated hour (half of a short run) beyond a
# small margin.
#   soak.sh VELMO-REPLAY RUNTIME-DIR VELMO-STATE-CHECK SOURCE-DIR HOURS
set -euo pipefail
replay="$1" runtime="$2" check="$3" source="$4" hours="$5"
margin_kb="${VELMO_SOAK_RSS_MARGIN_KB:-16384}"
work="$(mktemp -d "${TMPDIR:-/tmp}/velmo-soak.XXXXXX")"
trap '((pid > 0)) && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
pid=0

dir="$work/runtime"
cp -r "$runtime" "$dir"
rm -f "$dir/velmo"
printf '[Advanced]\nLocal=en\nLogo=0\n' >"$dir/options.ini"
mkdir -p "$dir/out"

story="$source/tests/scripts/story_good.txt"
story_end=100000
[[ -f "$story" ]] && story_end="$(awk '$1 == "end" { print $2 }' "$story")"
end=$((story_end + hours * 3600000))
# State lines every simulated minute in a long run, every ten seconds in a short one.
every=$((hours >= 4 ? 60000 : 10000))
# Memory is compared from here on: after the first simulated hour, or half of a short run (the
# first half hour still sees allocations: the night, the storm and their pictures come later).
warm=$((story_end + (hours >= 4 ? 3600000 : hours * 1800000)))
{
  [[ -f "$story" ]] && grep -v '^end ' "$story"
  echo "every $every state"
  # Things to point at and click: lanterns, sky, cloud, ground, pit, lever, houses, tree, tap.
  points=("50 250" "250 430" "300 383" "250 200" "102 210" "200 200" "295 230" "400 240" "380 300"
    "150 120" "450 250" "250 60")
  awk -v from="$story_end" -v to="$end" -v n="${#points[@]}" -v list="${points[*]}" 'BEGIN {
    split(list, xy, " ")
    k = 0
    for (t = from + 300000; t < to; t += 300000) {
      i = (k % n) * 2
      printf "at %d move %s %s\nat %d click\n", t, xy[i + 1], xy[i + 2], t + 200
      k++
    }
  }'
  echo "at $end state"
  echo "end $end"
} >"$work/script.txt"

start=$SECONDS
"$replay" --dir "$dir" --seed 7 --fps 2 --out "$dir/out" --audio /dev/null "$work/script.txt" \
  >"$work/states" 2>"$work/err" &
pid=$!
# The resident size against the simulated clock of the newest state line.
: >"$work/rss"
interval=$((hours >= 4 ? 5 : 1))
while kill -0 "$pid" 2>/dev/null; do
  rss="$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)"
  t="$(tail -c 20000 "$work/states" 2>/dev/null | grep -o '^{"t":[0-9]*' | tail -n 1 | cut -d: -f2 || true)"
  [[ -n "$rss" && -n "$t" ]] && echo "$t $rss" >>"$work/rss"
  sleep "$interval"
done
rc=0
wait "$pid" || rc=$?
pid=0
wall=$((SECONDS - start))

fail=0
if [[ $rc -ne 0 ]]; then
  echo "FAIL velmo-replay exit code $rc"
  fail=1
fi
if [[ -s "$work/err" ]]; then
  echo "FAIL printed on standard error:"
  head -c 2000 "$work/err"
  fail=1
fi
if ! "$check" --until "$end" <"$work/states"; then fail=1; fi
read -r rss_warm rss_end rss_max samples < <(awk -v warm="$warm" '
  $1 >= warm && !w { w = $2 }
  { last = $2; if ($2 > max) max = $2; n++ }
  END { print (w ? w : last) + 0, last + 0, max + 0, n + 0 }' "$work/rss")
echo "resident size: $((rss_warm / 1024)) MiB at t $warm ms, $((rss_end / 1024)) MiB at the end," \
  "$((rss_max / 1024)) MiB at most ($samples samples); $hours simulated hours in $wall s"
if ((samples < 3)); then
  echo "FAIL too few memory samples"
  fail=1
elif ((rss_end > rss_warm + margin_kb)); then
  echo "FAIL memory grew by $(((rss_end - rss_warm) / 1024)) MiB after t $warm ms"
  fail=1
fi
[[ -n "${VELMO_SOAK_KEEP:-}" ]] && cp "$work/rss" "$VELMO_SOAK_KEEP.rss" && cp "$work/states" "$VELMO_SOAK_KEEP.states"
exit "$fail"
