#!/usr/bin/env bash
# The game over a runtime folder whose files are missing, empty, truncated or random bytes: each
# variant is played through a script by velmo-replay, which must exit 0 without printing anything
# on standard error and keep writing state lines until the script's end. Each spoiled folder is
# run twice: once as it is (options.ini spoiled too: the language menu), once with a good
# options.ini so that the game itself loads the spoiled pictures, sounds and texts.
#   bad-files.sh VELMO-REPLAY RUNTIME-DIR VELMO-CORRUPT VELMO-STATE-CHECK SOURCE-DIR
set -euo pipefail
replay="$1" runtime="$2" corrupt="$3" check="$4" source="$5"
wander="$source/tests/robustness/wander.txt"
stories=("$source"/tests/scripts/story_*.txt)
[[ -f "${stories[0]}" ]] || stories=("$wander")
work="$(mktemp -d "${TMPDIR:-/tmp}/velmo-bad-files.XXXXXX")"
trap 'rm -rf "$work"' EXIT
good_options=$'[Advanced]\nLocal=en\nLogo=0\n'
seed=20240611
failures=0
run=0

# play NAME DIR SCRIPT: one run of the replay driver, checked.
play() {
  local name="$1" dir="$2" script="$3"
  local until
  until="$(awk '$1 == "end" { t = $2 } END { print t + 0 }' "$script")"
  mkdir -p "$dir/out"
  local rc=0
  "$replay" --dir "$dir" --seed "$((seed + run))" --fps 20 --out "$dir/out" "$script" \
    >"$work/$name.out" 2>"$work/$name.err" || rc=$?
  run=$((run + 1))
  local verdict
  if [[ $rc -ne 0 ]]; then
    verdict="exit code $rc"
  elif [[ -s "$work/$name.err" ]]; then
    verdict="printed on standard error"
  elif ! verdict="$("$check" --until "$until" <"$work/$name.out")"; then
    :
  else
    echo "ok   $name ($(basename "$script")): $verdict"
    return 0
  fi
  echo "FAIL $name ($(basename "$script")): $verdict"
  head -c 2000 "$work/$name.err" | sed 's/^/     /'
  failures=$((failures + 1))
}

# fresh NAME: a copy of the runtime folder without the game's executable.
fresh() {
  local dir="$work/$1"
  rm -rf "$dir"
  cp -r "$runtime" "$dir"
  rm -f "$dir/velmo"
  echo "$dir"
}

# The stories take turns (by the number of runs so far: this runs in a subshell).
next_story() { echo "${stories[$((run / 2 % ${#stories[@]}))]}"; }

# Every file missing: an empty folder, then one with only a good options.ini.
dir="$work/missing"
mkdir -p "$dir"
play missing "$dir" "$wander"
dir="$work/missing-options-kept"
mkdir -p "$dir"
printf '%s' "$good_options" >"$dir/options.ini"
play missing-options-kept "$dir" "$(next_story)"

for mode in empty truncate random; do
  dir="$(fresh "$mode")"
  "$corrupt" "$mode" "$seed" "$dir" >/dev/null
  play "$mode" "$dir" "$wander"
  dir="$(fresh "$mode-options-kept")"
  "$corrupt" "$mode" "$seed" "$dir" >/dev/null
  printf '%s' "$good_options" >"$dir/options.ini"
  play "$mode-options-kept" "$dir" "$(next_story)"
done

if ((failures)); then
  echo "$failures of $run runs failed"
  exit 1
fi
echo "all $run runs exited 0 and printed nothing"
