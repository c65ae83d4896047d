#!/usr/bin/env bash
# The installed game: `cmake --install` into a temporary prefix must give the layout the game
# expects (the executable beside options.ini and local/, the pictures and sounds in the data
# folder), and the launcher on the PATH must start the game from any folder so that it finds
# them, with the player's own options.ini read over the installed one. The game runs under a virtual X server and strace: every file it opens of its own must
# be there, and it must open them all; then SIGTERM asks it to quit, which it does silently
# with exit code 0.
#   install-test.sh CMAKE BUILD_DIR STRACE
set -u
cmake="$1"
build="$2"
strace="$3"
runtime="$build/runtime"
lib="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/scripts/lib"
wait_for_window="$lib/wait-for-window.sh"
virtual_x="$lib/virtual-x.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/usr"
fail() { echo "FAIL: $*"; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "cmake --install"; }

game="$prefix/lib/games/velmo"
data="$prefix/share/games/velmo"
launcher="$prefix/games/velmo"
[[ -x "$launcher" && -x "$game/velmo" && ! -L "$game/velmo" ]] || fail "launcher or executable missing"

# Every picture, sound and text the build made, unchanged, in the read-only data folder.
(cd "$runtime" && find textures sound local -type f) >"$work/content"
[[ $(wc -l <"$work/content") -gt 40 ]] || fail "the build's runtime folder looks empty"
while read -r f; do
  cmp -s "$runtime/$f" "$data/$f" || fail "$f not installed as built"
done <"$work/content"

# What must sit beside the executable: links that resolve into the data and the configuration.
for link in options.ini local icons/velmo16.png icons/velmo32.png icons/velmo48.png; do
  [[ -L "$game/$link" && -e "$game/$link" ]] || fail "$game/$link is not a working link"
done
[[ "$(readlink -f "$game/options.ini")" == "$prefix/etc/velmo/options.ini" ]] ||
  fail "options.ini does not lead to the configuration folder"
[[ "$(readlink -f "$game/local")" == "$data/local" ]] || fail "local does not lead to the data"
for px in 16 32 48; do
  cmp -s "$runtime/icons/velmo$px.png" "$prefix/share/icons/hicolor/${px}x$px/apps/velmo.png" ||
    fail "the $px px icon"
done
for f in share/applications/io.github.velmo.Velmo.desktop \
  share/metainfo/io.github.velmo.Velmo.metainfo.xml share/man/man6/velmo.6.gz \
  share/doc/velmo/copyright share/doc/velmo/changelog.gz; do
  [[ -s "$prefix/$f" ]] || fail "$f missing"
done
grep -q '^Exec=velmo$' "$prefix/share/applications/io.github.velmo.Velmo.desktop" ||
  fail "the desktop entry does not start the launcher"

# Straight into the game in English: the settings an administrator would edit. The player's own
# file (the XDG one, here in the work folder rather than the runner's) sets only the scale, so
# the window shows both files read key by key.
sed -i 's/^Local=.*/Local=en/; s/^Logo=.*/Logo=0/' "$prefix/etc/velmo/options.ini"
mkdir -p "$work/config/velmo"
printf '[Video]\nScreen=120\n' >"$work/config/velmo/options.ini"
export XDG_CONFIG_HOME="$work/config"

mkdir "$work/elsewhere"
cd "$work/elsewhere" || fail "no folder to start from"
export STRACE="$strace" LAUNCHER="$launcher" WORK="$work" WAIT_FOR_WINDOW="$wait_for_window"
result=$(env -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER ALSOFT_DRIVERS=null \
  bash "$virtual_x" 1280x1024 bash -c '
  # One trace file per thread (-ff): the game decodes on worker threads, and in one shared file
  # an open interrupted by another thread is split into "unfinished" and "resumed" lines.
  # In a process group of its own, so that a game which does not quit can be stopped together
  # with anything it started.
  setsid "$STRACE" -ff -qq -e trace=open,openat -e signal=none -o "$WORK/trace" "$LAUNCHER" \
    >"$WORK/velmo.out" 2>&1 &
  tracer=$!
  bash "$WAIT_FOR_WINDOW" Velmo 10 >/dev/null
  sleep 2
  info=$(bash "$WAIT_FOR_WINDOW" Velmo 0)
  # The launcher execs the game, so the tracer'"'"'s child is the game by now.
  pid=$(pgrep -o -P $tracer)
  where="$(readlink /proc/$pid/exe) in $(readlink /proc/$pid/cwd)"
  kill -TERM $pid 2>/dev/null
  # A game that does not quit fails here, named, rather than by the test'"'"'s time-out, and
  # leaves nothing of its own running.
  for ((try = 0; try < 100; try++)); do
    kill -0 $tracer 2>/dev/null || break
    sleep 0.2
  done
  if kill -0 $tracer 2>/dev/null; then
    echo "the game did not quit within 20 s of SIGTERM" >>"$WORK/velmo.out"
    kill -KILL -- -$tracer
  fi
  wait $tracer
  rc=$?
  cat "$WORK"/trace.* >"$WORK/trace"
  echo "$info|$where|$rc|$(cat "$WORK/velmo.out")"')
[[ "$result" == *'"Velmo"'*'600x600'*"|$game/velmo in $data|0|" ]] ||
  fail "unexpected window, program, folder, exit or output: $result"

# The game's own files: paths relative to the launcher's folder, and those beside the executable
# (OpenAL's own look-up of alsoft.conf there is not the game's).
grep -E 'open(at)?\(' "$work/trace" | grep -v 'alsoft\.conf' |
  grep -E "\"([a-z]|${game//./\\.}/)" >"$work/opens"
if grep -q ' = -1 ' "$work/opens"; then
  grep ' = -1 ' "$work/opens"
  fail "the game looked for files the install does not have"
fi
opened() { grep -qF "\"$1\", O_RDONLY) = " "$work/opens"; }
grep -qF "\"$XDG_CONFIG_HOME/velmo/options.ini\", O_RDONLY) = " "$work/trace" ||
  fail "the game did not open the player's options.ini"
for f in "$game/options.ini" "$game/local/en/main.ini" "$game/local/en/game.ini" \
  "$game/icons/velmo48.png" local/en/font.png local/en/font.txt; do
  opened "$f" || fail "the game did not open $f"
done
while read -r f; do
  [[ "$f" == local/* ]] && continue
  opened "$f" || fail "the game did not open $f"
done <"$work/content"
exit 0
