#!/usr/bin/env bash
# The Debian package: built with cpack from the existing build folder ($VELMO_BUILD_DIR or
# ./build), checked with lintian (errors fail, warnings are shown), desktop-file-validate and
# appstreamcli, then installed with apt-get, looked at, started once under a virtual X server
# when one is there, and purged again. Needs root for the install (CI runs as root).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELMO_BUILD_DIR:-$here/build}"
source "$here/scripts/lib/common.sh"

# The checkers; `file` is what cpack uses to find the binaries for dpkg-shlibdeps.
velmo_packages lintian desktop-file-utils appstream file
[[ $(id -u) -eq 0 ]] || { log "cannot run: installing the package needs root"; exit 1; }

work=$(mktemp -d)
installed=0
cleanup() {
  if ((installed)); then
    DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y velmo >/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

cmake --build "$build" -j 2 >/dev/null
[[ -f "$build/CPackConfig.cmake" ]] || fail "no configured build in $build"
(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/velmo_*.deb)
echo "== $(basename "$deb")"
dpkg-deb --field "$deb" Package Version Section Depends

echo "== lintian"
rc=0
lintian --fail-on error --display-info "$deb" >"$work/lintian.log" 2>&1 || rc=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
((rc == 0)) || fail "lintian found errors"

mkdir "$work/tree"
dpkg-deb -x "$deb" "$work/tree"
echo "== desktop-file-validate"
desktop-file-validate "$work/tree/usr/share/applications/io.github.velmo.Velmo.desktop"
echo "== appstreamcli validate"
appstreamcli validate --no-net "$work/tree/usr/share/metainfo/io.github.velmo.Velmo.metainfo.xml"

echo "== apt-get install"
if [[ -z "$(velmo_missing velmo)" ]]; then
  echo "velmo is installed on this machine already; not replacing it" >&2
  exit 1
fi
installed=1
DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; exit 1; }
[[ -x /usr/games/velmo ]] || fail "/usr/games/velmo is missing"
dpkg -L velmo >"$work/files"
for f in /usr/share/icons/hicolor/48x48/apps/velmo.png /usr/share/applications/io.github.velmo.Velmo.desktop \
  /usr/lib/games/velmo/velmo /etc/velmo/options.ini; do
  grep -qx "$f" "$work/files" || fail "dpkg -L velmo does not list $f"
done
for link in options.ini local/en/main.ini icons/velmo48.png; do
  [[ -e "/usr/lib/games/velmo/$link" ]] || fail "/usr/lib/games/velmo/$link does not resolve"
done
dpkg-query -W -f='${Conffiles}\n' velmo | grep -q '/etc/velmo/options.ini' ||
  fail "/etc/velmo/options.ini is not a conffile"

# Started the way the desktop's menu does, from its entry's Exec line with a user's PATH.
command -v xvfb-run >/dev/null && command -v xwininfo >/dev/null ||
  fail "cannot start the installed game: xvfb-run and xwininfo are missing (scripts/packages.txt)"
echo "== start from the menu entry"
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/io.github.velmo.Velmo.desktop)
# With a player's file of its own that sets nothing, so the runner's settings stay out of it.
mkdir -p "$work/config/velmo" && : >"$work/config/velmo/options.ini"
result=$(cd / && env -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER PATH="/usr/games:$PATH" XDG_CONFIG_HOME="$work/config" \
  ALSOFT_DRIVERS=null EXEC_LINE="$exec_line" OUT="$work/velmo.out" \
  WAIT_FOR_WINDOW="$here/scripts/lib/wait-for-window.sh" \
  bash "$here/scripts/lib/virtual-x.sh" 1280x1024 bash -c '
  $EXEC_LINE >"$OUT" 2>&1 & pid=$!
  info=$(bash "$WAIT_FOR_WINDOW" Velmo 10)
  kill -TERM $pid; wait $pid; rc=$?
  echo "$info|$rc|$(cat "$OUT")"')
[[ "$result" == *'"Velmo"'*'500x500'*'|0|' ]] || fail "the installed game did not start: $result"
echo "a 500x500 \"Velmo\" window, exit code 0"

echo "== apt-get remove --purge"
DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y velmo >/dev/null
installed=0
[[ ! -e /usr/games/velmo && ! -e /etc/velmo ]] || fail "the package left files behind"
echo "packaging: ok"
