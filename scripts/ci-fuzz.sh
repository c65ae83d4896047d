#!/usr/bin/env bash
# CI: builds the libFuzzer targets with clang (ASan + UBSan) and runs each for a fixed budget,
# seeded from the files the build generates, the PNG suite and the story scripts. A crash, a
# sanitizer report or a failed check stops the script with the input that caused it. The
# generated files are the Linux build's ($VELMO_BUILD_DIR or ./build, brought up to date here).
# The targets run side by side, one a core (at most $VELMO_JOBS), each for its whole budget.
#   bash scripts/ci-fuzz.sh            # 20 s per target
#   VELMO_FUZZ_SECONDS=300 bash scripts/ci-fuzz.sh
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
linux="${VELMO_BUILD_DIR:-$here/build}"
build="${VELMO_FUZZ_BUILD_DIR:-$here/build-fuzz}"
seconds="${VELMO_FUZZ_SECONDS:-20}"
source "$here/scripts/lib/common.sh"
jobs=$(velmo_jobs)
velmo_packages clang libclang-rt-dev

VELMO_BUILD_DIR="$linux" bash "$here/scripts/linux-build.sh" velmo_content >/dev/null
CC=clang CXX=clang++ cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELMO_FUZZ=ON -DVELMO_TESTS=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target velmo-fuzz

runtime="$linux/runtime"
seeds="$here/tests/fuzz/seeds"
work="$build/fuzz-run"
rm -rf "$work"
mkdir -p "$work/artifacts"

# corpus NAME FILES...: a fresh corpus folder holding copies of the files that exist.
corpus() {
  local dir="$work/corpus-$1"
  shift
  mkdir -p "$dir"
  local f
  for f in "$@"; do [[ -f "$f" ]] && cp "$f" "$dir/$(basename "$(dirname "$f")")-$(basename "$f")"; done
  return 0
}
# The smallest files of a folder: large inputs only slow the fuzzer down.
smallest() { ls -S "$1"/*."$2" 2>/dev/null | tail -n "$3"; }

corpus ini "$runtime"/options.ini "$runtime"/local/*/*.ini "$seeds"/ini/*
corpus png $(smallest "$runtime/textures" png 24) $(smallest "$runtime/local/en" png 2) \
  "$here"/tests/pngsuite/png/*.png
corpus wav $(smallest "$runtime/sound" wav 4) $(smallest "$runtime/sound/music" wav 1) "$seeds"/wav/*
corpus glyph-order "$runtime"/local/*/font.txt "$runtime"/local/languages.txt "$seeds"/glyph-order/*
corpus script "$here"/tests/scripts/*.txt "$seeds"/script/*

# The largest INI files read (4 MiB), of distinct sections and of one section's numbered keys,
# each run once through the INI target: each must stay within the time-out.
mkdir -p "$work/largest-ini"
python3 - "$work/largest-ini" <<'EOF'
import sys
for name, head, line in (("sections", "", "[s{0}]\nk={0}\n"), ("keys", "[tree]\n", "{0}=h\n")):
    lines, size, i = [head], len(head), 1
    while size + len(line.format(i)) <= 4 << 20:
        lines.append(line.format(i))
        size, i = size + len(lines[-1]), i + 1
    open(f"{sys.argv[1]}/{name}.ini", "w").write("".join(lines))
EOF

status=0
echo "== fuzz-ini on the largest files"
if ! (cd "$work" && "$build/tests/fuzz/fuzz-ini" -timeout=10 -rss_limit_mb=2048 "$work"/largest-ini/*.ini \
      >"$work/largest-ini.log" 2>&1); then
  status=1
  tail -n 20 "$work/largest-ini.log" >&2
  echo "ci-fuzz: fuzz-ini failed on the largest INI files in $work/largest-ini/" >&2
fi

# fuzz TARGET: one target for its budget; its log and verdict stay in the work folder.
fuzz() {
  local target=$1 dict=()
  [[ -f "$here/tests/fuzz/$target.dict" ]] && dict=(-dict="$here/tests/fuzz/$target.dict")
  (cd "$work" && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
    "$build/tests/fuzz/fuzz-$target" "${dict[@]}" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/artifacts/$target-" \
    "$work/corpus-$target" >"$work/$target.log" 2>&1)
}

targets=(ini png wav glyph-order script)
pids=()
for target in "${targets[@]}"; do
  while (($(jobs -pr | wc -l) >= jobs)); do wait -n || true; done
  echo "== fuzz-$target: $(ls "$work/corpus-$target" | wc -l) seeds, ${seconds} s"
  fuzz "$target" &
  pids+=($!)
done
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if ! wait "${pids[$i]}"; then
    status=1
    tail -n 60 "$work/$target.log" >&2
    echo "ci-fuzz: fuzz-$target failed; the input is in $work/artifacts/" >&2
  else
    echo "fuzz-$target: $(grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "$work/$target.log" | tail -n 2 | tr '\n' ' ')"
  fi
done
exit "$status"
