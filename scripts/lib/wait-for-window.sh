#!/usr/bin/env bash
# Waits for a window of the given title on the X display and prints its line of
# `xwininfo -root -tree` (id, title, geometry). A window of 1 x 1 pixels (made but not sized yet)
# does not count; with SIZE (such as 500x500) only a window of that size does. Ends with exit code
# 1, printing nothing, when none has appeared within SECONDS.
# A program rather than a function, since the tests start it from Python and under xvfb-run.
#   bash scripts/lib/wait-for-window.sh TITLE SECONDS [SIZE]
set -uo pipefail
title="$1"
tries=$(($2 * 5))
size="${3:-}"
for ((try = 0; ; try++)); do
  line=$(xwininfo -root -tree 2>/dev/null | grep -F "\"$title\"" | grep -v ' 1x1+' |
    grep -F " ${size:+$size+}" || true)
  [[ -n "$line" ]] && { echo "$line"; exit 0; }
  ((try < tries)) || exit 1
  sleep 0.2
done
