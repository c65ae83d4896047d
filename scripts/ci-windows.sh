#!/usr/bin/env bash
# The Windows package under Wine: builds it (scripts/windows.sh, which installs the cross
# toolchain and Wine as root), checks what the zip holds, then under a virtual X server
#  - reads crafted INI files through Windows' own private-profile functions and through the
#    game's reader and requires the same values (tests/windows/IniCompare.cpp);
#  - starts velmo.exe, waits for its 500 x 500 window, checks that it shows a painted frame,
#    closes the window (WM_CLOSE, as the title bar's close button does) and expects exit code 0,
#    no output and no file written;
#  - opens the game's sound output (SDL's Windows audio, ALSA's null device underneath);
#  - plays the story scripts with velmo-replay.exe and with the Linux velmo-replay at the same
#    seed and compares their state lines (tests/compare/story.py: the same story at every line
#    and the same ending, other differences counted), the sound they rendered
#    (tests/compare/mix.py) and the frames they saved (tests/compare/frames.py).
# Pictures of what Wine showed are left in build-windows/wine/ to look at.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
linux="${VELMO_BUILD_DIR:-$here/build}"
build="${VELMO_WINDOWS_BUILD_DIR:-$here/build-windows}"
source "$here/scripts/lib/common.sh"

if [[ "${1:-}" != --in-x ]]; then
  velmo_packages $(velmo_list "$here/scripts/packages.txt" "$here/scripts/packages-windows.txt")
  VELMO_BUILD_DIR="$linux" VELMO_WINDOWS_BUILD_DIR="$build" bash "$here/scripts/windows.sh"
  unset DISPLAY WAYLAND_DISPLAY
  # A screen larger than the replay driver's 1500 x 1500 drawing surface.
  exec bash "$here/scripts/lib/virtual-x.sh" 1600x1600 bash "${BASH_SOURCE[0]}" --in-x
fi

winpath() { local p="${1//\//\\}"; echo "Z:$p"; }
work="$(mktemp -d)"
shown="$build/wine"
rm -rf "$shown"
mkdir -p "$shown"
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A Wine of its own: a fresh prefix, no debug channels, no Mono or Gecko installers, no
# PulseAudio driver, and for Wine's ALSA driver a sound card that takes everything and plays
# nothing (ALSA's null device), so the game opens its sound output through SDL's Windows audio
# as on a machine with a card, and ALSA has no missing card to complain about.
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEARCH=win32
export WINEDLLOVERRIDES="mscoree,mshtml=;winepulse.drv="
mkdir -p "$work/home"
printf 'pcm.!default { type null }\n' >"$work/home/.asoundrc"
export HOME="$work/home"
wineboot -i >/dev/null 2>&1 || fail "wineboot could not make a Wine prefix"

echo "== the INI reader beside Windows' own"
# Crafted files through GetPrivateProfileStringA/IntA and through the game's reader, built with it.
cmake --build "$build" --target velmo-ini-compare >/dev/null || fail "velmo-ini-compare.exe does not build"
mkdir -p "$work/ini"
wine "$build/velmo-ini-compare.exe" "$(winpath "$work/ini")" || fail "the INI reader reads files otherwise than Windows"

echo "== the package"
unzip -q "$build/velmo-windows-x86.zip" -d "$work/zip"
pkg="$work/zip/velmo"
for f in velmo.exe velmo-replay.exe options.ini README.txt LICENSE.txt COPYRIGHT.txt icons/velmo.ico textures/sky.png \
  sound/music/beat1.wav local/languages.txt local/en/main.ini; do
  [[ -f "$pkg/$f" ]] || fail "the zip has no velmo/$f"
done
while read -r lang; do # every language of the menu, whole
  for f in main.ini game.ini font.png font.txt title.png; do
    [[ -f "$pkg/local/$lang/$f" ]] || fail "the zip has no velmo/local/$lang/$f"
  done
done <"$pkg/local/languages.txt"
dump=$(i686-w64-mingw32-objdump -p "$pkg/velmo.exe")
grep -q 'Subsystem.*(Windows GUI)' <<<"$dump" || fail "velmo.exe is not a GUI program"
grep -q 'Subsystem.*(Windows CUI)' <<<"$(i686-w64-mingw32-objdump -p "$pkg/velmo-replay.exe")" ||
  fail "velmo-replay.exe is not a console program"
# Everything but Windows' own libraries is linked in: no DLL of ours to ship.
dlls=$(sed -n 's/^\s*DLL Name: //p' <<<"$dump" | tr 'a-z' 'A-Z' | sort -u | tr '\n' ' ')
for d in $dlls; do
  case "$d" in
    KERNEL32.DLL | USER32.DLL | GDI32.DLL | OPENGL32.DLL | GLU32.DLL | WINMM.DLL | IMM32.DLL | \
      OLE32.DLL | OLEAUT32.DLL | VERSION.DLL | ADVAPI32.DLL | SETUPAPI.DLL | SHELL32.DLL | \
      MSVCRT.DLL | CFGMGR32.DLL) ;;
    *) fail "velmo.exe needs $d, which Windows does not have" ;;
  esac
done
echo "velmo.exe imports only Windows' own: $dlls"
grep -q "type=14 --name='MAINICON'" <<<"$(wrestool -l "$pkg/velmo.exe")" || fail "velmo.exe has no MAINICON icon"
wrestool -x -t 14 -n MAINICON "$pkg/velmo.exe" >"$work/mainicon.ico"
# The resource holds the generator's three pictures, pixel for pixel.
mkdir -p "$work/icon-exe" "$work/icon-gen"
icotool -x -o "$work/icon-exe" "$work/mainicon.ico"
icotool -x -o "$work/icon-gen" "$pkg/icons/velmo.ico"
for px in 48 32 16; do
  cmp -s "$work"/icon-exe/*_${px}x${px}x32.png "$work"/icon-gen/*_${px}x${px}x32.png ||
    fail "MAINICON's $px-pixel picture is not the generator's"
done
sizes=$(icotool -l "$work/mainicon.ico" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | sort -n | tr '\n' ' ')
echo "MAINICON: 32-bit pictures of $sizes pixels"
[[ "$sizes" == "16 32 48 " ]] || fail "MAINICON holds sizes $sizes"

echo "== velmo.exe in a window"
game="$work/game"
cp -r "$pkg" "$game"
rm -f "$game/velmo-replay.exe"
printf '[Video]\nScreen=100\n[Advanced]\nLocal=en\nLogo=0\n' >"$game/options.ini"
(cd "$game" && find . -type f -exec md5sum {} + | sort) >"$work/before.txt"
(cd "$game" && exec wine velmo.exe >"$work/velmo.out" 2>&1) &
pid=$!
window=$(bash "$here/scripts/lib/wait-for-window.sh" Velmo 30 500x500) ||
  { kill $pid 2>/dev/null || true; fail "no 500 x 500 window titled Velmo appeared"; }
echo "window:$window"
# The window shows MAINICON: Wine hands the window class's large and small icons to X.
icons=$(xprop -id "$(awk '{print $1}' <<<"$window")" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
echo "window icons: $icons"
[[ "$icons" == *"(32 x 32)"* && "$icons" == *"(16 x 16)"* ]] || fail "the window does not show MAINICON's pictures"
sleep 4 # the game's first seconds: the scene fades in
xwd -id "$(awk '{print $1}' <<<"$window")" -silent >"$work/window.xwd"
read -r size colours < <("$velmo_python" "$here/tests/windows/xwd-frame.py" "$work/window.xwd" "$shown/velmo-window.png")
echo "frame: $size with $colours colours ($shown/velmo-window.png)"
[[ "$size" == 500x500 && "$colours" -gt 1000 ]] || fail "the window shows no painted frame"
wine taskkill /IM velmo.exe >/dev/null 2>&1 || fail "taskkill found no velmo.exe"
rc=0
for _ in $(seq 100); do
  kill -0 $pid 2>/dev/null || break
  sleep 0.2
done
kill -0 $pid 2>/dev/null && { kill $pid; fail "velmo.exe did not end when its window was closed"; }
wait $pid || rc=$?
[[ $rc -eq 0 ]] || fail "velmo.exe ended with exit code $rc"
[[ ! -s "$work/velmo.out" ]] || { cat "$work/velmo.out"; fail "velmo.exe printed something"; }
(cd "$game" && find . -type f -exec md5sum {} + | sort) >"$work/after.txt"
diff "$work/before.txt" "$work/after.txt" || fail "velmo.exe changed its folder"
echo "closed: exit code 0, nothing printed, nothing written"

echo "== sound output"
# The replay driver without --audio opens the default device, as the game does.
sound="$work/sound"
cp -r "$pkg" "$sound"
printf '[Advanced]\nLocal=en\nLogo=0\n' >"$sound/options.ini"
printf 'at 3000 state\nend 3100\n' >"$work/sound.txt"
wine "$sound/velmo-replay.exe" --dir "$sound" "$work/sound.txt" >"$work/sound.jsonl" 2>"$work/sound.err" ||
  fail "the replay with sound output ended with an error"
[[ ! -s "$work/sound.err" ]] || { cat "$work/sound.err"; fail "opening the sound output printed something"; }
python3 -c '
import json, sys
line = json.loads(open(sys.argv[1]).readline())
sounds = line.get("Sounds", [])
playing = [s["name"] for s in sounds if s.get("Playing")]
print(f"{len(sounds)} sounds loaded on the device, playing at 3 s: {playing}")
sys.exit(0 if len(sounds) == 24 and playing else 1)' "$work/sound.jsonl" ||
  fail "the game has no sound output through SDL's Windows audio"

echo "== the story scripts, Linux and Windows"
# As the story tests play them: seed 1, 20 passes a second, the sound rendered alongside.
options='[Video]\nScreen=100\n[Advanced]\nLocal=en\nLogo=0\nDeveloper=0\n'
pids=()
for story in story_good story_bad story_mixed; do
  for side in linux windows; do
    rt="$work/$story-$side"
    if [[ $side == linux ]]; then
      cp -r "$linux/runtime" "$rt"
      rm -f "$rt/velmo"
    else
      cp -r "$pkg" "$rt"
    fi
    printf "$options" >"$rt/options.ini"
    mkdir -p "$rt/out"
  done
  args=(--seed 1 --fps 20)
  SDL_VIDEODRIVER=offscreen "$linux/velmo-replay" --dir "$work/$story-linux" --out "$work/$story-linux/out" \
    "${args[@]}" --audio "$work/$story-linux.wav" "$here/tests/scripts/$story.txt" \
    >"$work/$story-linux.jsonl" 2>"$work/$story-linux.err" &
  pids+=($!)
  # One story is given Windows paths (Wine's drive Z: is the root folder): drive letters and
  # backslashes must work as well as the forward slashes Wine also accepts.
  win=(--dir "$work/$story-windows" --out "$work/$story-windows/out" --audio "$work/$story-windows.wav")
  [[ $story == story_mixed ]] && win=(--dir "$(winpath "$work/$story-windows")" --out "$(winpath "$work/$story-windows/out")"
    --audio "$(winpath "$work/$story-windows.wav")")
  wine "$work/$story-windows/velmo-replay.exe" "${win[@]}" "${args[@]}" "$here/tests/scripts/$story.txt" \
    >"$work/$story-windows.jsonl" 2>"$work/$story-windows.err" &
  pids+=($!)
done
for p in "${pids[@]}"; do wait "$p" || fail "a replay ended with an error"; done
declare -A ending=([story_good]=good [story_bad]=bad [story_mixed]="")
for story in story_good story_bad story_mixed; do
  echo "-- $story"
  velmo_compare story "$work/$story-linux.jsonl" "$work/$story-windows.jsonl" \
    ${ending[$story]} || fail "$story: the Windows build tells another story"
  velmo_compare mix "$work/$story-linux.wav" "$work/$story-windows.wav" ||
    fail "$story: the Windows build's sound differs from the Linux build's"
  velmo_compare frames "$work/$story-linux/out" "$work/$story-windows/out" ||
    fail "$story: the Windows build draws other frames"
  cp "$work/$story-windows/out/"*.png "$shown/" 2>/dev/null || true
done
echo "the Windows package works under Wine"
