#!/usr/bin/env bash
# CI: the benchmark program builds and reports, with short counts (figures from a loaded CI
# machine are not the README's figures; those come from a full run by hand), and the scene runs
# without a single heap allocation per step or per frame.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELMO_BUILD_DIR:-$here/build}"
source "$here/scripts/lib/common.sh"
cmake --build "$build" -j "$(velmo_jobs)" --target velmo-bench
report="$(SDL_VIDEODRIVER=offscreen LP_NUM_THREADS=0 "$build/tools/bench/velmo-bench" --steps 300 --passes 20)"
echo "$report"
for what in 'per step' 'per frame' 'per loop pass'; do
  grep -E "^ *$what .* 0\.000 \(0 in all" <<<"$report" >/dev/null || fail "heap allocations $what"
done
