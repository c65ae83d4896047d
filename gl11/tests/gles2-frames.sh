#!/usr/bin/env bash
# gles2-frames.sh REPLAY REPLAY_GLES2 PROBE RUNTIME_DIR SOURCE_DIR [KEEP_DIR]
# Plays the story scripts (with a shot every 6 s besides their own), the frames script, the intro
# with the Esc menu and the language menu through the desktop build of velmo-replay and through velmo-replay-gles2 (the same game drawn by the web GL layer on an
# ES 2.0 context), and compares every frame pair with tests/compare/ (llvmpipe's rule). Fails, saying
# why, when no ES 2.0 context can be had here: nothing was compared.
set -u
replay=$1 gles2=$2 probe=$3 runtime=$4 src=$5 keep=${6:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
source "$src/scripts/lib/common.sh"

if ! "$probe"; then
  echo "cannot run: SDL's offscreen driver gives no OpenGL ES 2.0 context here"
  exit 1
fi

status=0
# Five frames a second: only the shots are compared, and the game takes its fixed 25 ms steps at
# any frame rate, so both builds still show the same moments, in a quarter of the time.
fps=5
story_options='[Video]\nScreen=100\n[Advanced]\nLocal=en\nLogo=0\n'
# Besides the stories: the intro (logo, title, typed text) with the Esc menu after it, and the
# language menu of a first start.
printf 'at 1500 shot intro-logo.png\nat 4000 shot intro-title.png\nat 7000 shot intro-text.png\nat 10000 key 27\nat 10500 shot intro-menu.png\nend 10600\n' > "$work/intro.txt"
printf 'at 300 shot languages.png\nend 400\n' > "$work/languages.txt"
cases="story_good story_bad story_mixed frames intro languages"
for name in $cases; do
  script="$work/$name.txt"
  options=$story_options
  case $name in
  intro) options='[Video]\nScreen=100\n[Advanced]\nLocal=en\nLogo=1\n' ;;
  languages) options='[Video]\nScreen=100\n' ;;
  *)
    { grep -v '^end' "$src/tests/scripts/$name.txt"
      [ "$name" = frames ] || for t in $(seq 3000 6000 75000); do echo "at $t shot $name-$t.png"; done
      grep '^end' "$src/tests/scripts/$name.txt"; } > "$script" ;;
  esac
  for build in desktop gles2; do
    dir="$work/$name-$build"
    mkdir -p "$dir/out"
    cp -r "$runtime/." "$dir/"
    printf "$options" > "$dir/options.ini"
    bin=$replay
    [ "$build" = gles2 ] && bin=$gles2
    "$bin" --dir "$dir" --out "$dir/out" --seed 1 --fps "$fps" "$script" > "$dir/states" 2> "$dir/errors" &
  done
  for job in $(jobs -p); do
    if ! wait "$job"; then
      echo "$name: a replay failed"
      status=1
    fi
  done
  cat "$work/$name-desktop/errors" "$work/$name-gles2/errors"
  if ! cmp -s "$work/$name-desktop/states" "$work/$name-gles2/states"; then
    echo "$name: the state lines differ"
    status=1
  fi
  echo "== $name"
  velmo_compare frames "$work/$name-desktop/out" "$work/$name-gles2/out" || status=1
  if [ -n "$keep" ]; then
    mkdir -p "$keep"
    cp -r "$work/$name-desktop/out" "$keep/$name-desktop"
    cp -r "$work/$name-gles2/out" "$keep/$name-gles2"
  fi
done
exit $status
