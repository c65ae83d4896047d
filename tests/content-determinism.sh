#!/usr/bin/env bash
# The content generator is deterministic: two runs write the same files, byte for byte.
set -euo pipefail
gen="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/a/runtime" "$work/b/runtime"
"$gen" "$work/a/runtime" >/dev/null
"$gen" "$work/b/runtime" >/dev/null
count=$(find "$work/a/runtime" -type f | wc -l)
[[ $count -gt 80 ]] || { echo "only $count files written"; exit 1; }
diff -r "$work/a" "$work/b" >/dev/null || { diff -rq "$work/a" "$work/b" | head; exit 1; }
echo "$count files, identical in both runs"
