#!/usr/bin/env bash
# Runs a command under a virtual X server of its own, with a screen of SIZE pixels (such as
# 1280x1024), and ends with the command's exit code.
# -noreset: by default the server resets when its last client leaves, and a client that connects
# during the reset is hung up at once. The window polls (xwininfo) come and go beside the program
# they watch, so without it about one start in 30 found no display and the game quit at once.
# A program rather than a function, since CMake's tests start it too.
#   bash scripts/lib/virtual-x.sh SIZE COMMAND [ARG...]
set -u
size="$1"
shift
exec xvfb-run -a -s "-screen 0 ${size}x24 -noreset" "$@"
