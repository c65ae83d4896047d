#!/usr/bin/env bash
# Prints, one per line, the Debian packages of the given lists (one package per line, "#"
# comments and blank lines allowed) that are not installed. Used by the set-up scripts.
#   bash scripts/missing-packages.sh scripts/packages.txt [more lists...]
set -euo pipefail
grep -hvE '^\s*(#|$)' "$@" | while read -r pkg; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == *"install ok installed"* ]] || echo "$pkg"
done
