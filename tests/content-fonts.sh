#!/usr/bin/env bash
# The generator letters only with the faces it names: with them missing (and another face there
# that fontconfig would gladly offer instead) it must fail, say which font and package it needs,
# and leave no lettered picture behind.
set -euo pipefail
gen="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/fonts" "$work/runtime"
other=""
for dir in /usr/share/fonts/truetype/dejavu /usr/share/fonts/opentype/comic-neue; do
  [[ -d "$dir" ]] && other+="<dir>$dir</dir>"
done
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>$work/fonts</dir>$other<cachedir>$work/cache</cachedir></fontconfig>
CONF
rc=0
FONTCONFIG_FILE="$work/fonts.conf" "$gen" "$work/runtime" >"$work/out" 2>&1 || rc=$?
fail() { echo "FAIL: $*"; cat "$work/out"; exit 1; }
((rc != 0)) || fail "velmo-gen succeeded without its fonts"
grep -q '"Humor Sans", which is not installed (Debian package fonts-humor-sans)' "$work/out" ||
  fail "no word of Humor Sans"
grep -q '"SetoFont", which is not installed (Debian package fonts-seto)' "$work/out" || fail "no word of SetoFont"
lettered=$(find "$work/runtime/local" -name 'font.png' -o -name 'title.png' | wc -l)
((lettered == 0)) || fail "$lettered lettered pictures were written with other faces"
echo "velmo-gen stops with: $(grep -c 'is not installed' "$work/out") missing-font messages"
