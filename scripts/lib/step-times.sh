# CI's steps and their times, sourced by .ci/run. Each step prints its time when it ends, and
# ci_summary prints every step's time. A step started in the background (ci_start: work that
# waits on nothing, such as the other targets' libraries) writes to a log of its own, printed
# when ci_wait collects it, so that steps running side by side do not mix their output.
#   ci_step NAME COMMAND...     runs COMMAND now
#   ci_start NAME COMMAND...    runs COMMAND in the background
#   ci_wait NAME                waits for it, prints its output and time; fails as it did
#   ci_summary                  the table of every step's time

ci_logs=$(mktemp -d)
ci_names=()
ci_seconds=()
ci_results=()
declare -A ci_pids=()
ci_began=$SECONDS

ci_clock() { printf '%d min %02d s' $(($1 / 60)) $(($1 % 60)); }

# ci_record NAME SECONDS EXIT-CODE
ci_record() {
  ci_names+=("$1")
  ci_seconds+=("$2")
  local result=ok
  (($3 == 0)) || result="FAILED (exit code $3)"
  ci_results+=("$result")
  echo "== $1: $result in $(ci_clock "$2")"
}

ci_step() {
  local name=$1 start=$SECONDS rc=0
  shift
  echo "== $name"
  "$@" || rc=$?
  ci_record "$name" $((SECONDS - start)) $rc
  return $rc
}

ci_log() { echo "$ci_logs/${1//[^A-Za-z0-9]/_}"; }

ci_start() {
  local name=$1 log
  shift
  log=$(ci_log "$name")
  echo "== $name: started in the background"
  (
    start=$SECONDS rc=0
    "$@" >"$log" 2>&1 </dev/null || rc=$?
    echo "$rc $((SECONDS - start))" >"$log.end"
  ) &
  ci_pids[$name]=$!
}

ci_wait() {
  local name=$1 log rc=1 took=0 start=$SECONDS
  log=$(ci_log "$name")
  wait "${ci_pids[$name]}" || true
  [[ -f "$log.end" ]] && read -r rc took <"$log.end"
  echo "== $name (background; waited $(ci_clock $((SECONDS - start))) for it)"
  cat "$log"
  ci_record "$name (background)" "$took" "$rc"
  return "$rc"
}

# At the end, also after a failed step: what still runs in the background is stopped.
ci_summary() {
  local i name
  for name in "${!ci_pids[@]}"; do kill "${ci_pids[$name]}" 2>/dev/null || true; done
  echo "== step times"
  for i in "${!ci_names[@]}"; do
    printf '%-36s %12s  %s\n' "${ci_names[$i]}" "$(ci_clock "${ci_seconds[$i]}")" "${ci_results[$i]}"
  done
  printf '%-36s %12s\n' "the whole run, by the clock" "$(ci_clock $((SECONDS - ci_began)))"
  rm -rf "$ci_logs"
}
