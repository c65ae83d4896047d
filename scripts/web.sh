#!/usr/bin/env bash
# The web build, one command on Debian 12: installs emscripten (as root; else prints the apt-get
# line), builds the Linux game for its runtime folder (the content generator runs on the build
# machine), builds zlib, libpng and SDL2 for wasm32 from Debian's sources (cached), and builds
# the game and the replay driver as pages:
#   bash scripts/web.sh      -> build-web/ (index.html, replay.html, .js, .wasm, velmo.data)
#                               and build-web.zip (the same with index.html at its root)
# Any static web server serves the folder:
#   python3 -m http.server -d build-web --bind 127.0.0.1
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
linux="${VELMO_BUILD_DIR:-$here/build}"
wasm="${VELMO_WASM_BUILD_DIR:-$here/build-wasm}" # emcmake's build tree
site="${VELMO_WEB_DIR:-$here/build-web}"         # the static folder it makes
zip="${VELMO_WEB_ZIP:-$site.zip}"                # the same, as one file to upload
source "$here/scripts/lib/common.sh"
source "$here/scripts/lib/web.sh"
jobs=$(velmo_jobs 8)

velmo_packages $(velmo_list "$here/scripts/packages.txt" "$here/scripts/packages-web.txt")

# The content comes from the Linux build (its replay driver is the web checks' reference).
VELMO_BUILD_DIR="$linux" bash "$here/scripts/linux-build.sh" velmo velmo-replay

deps="$(bash "$here/scripts/web-deps.sh")"
# A build folder configured against other libraries keeps their paths in its cache: start it anew.
if [[ -f "$wasm/CMakeCache.txt" ]] && ! grep -qxF "VELMO_WEB_DEPS:PATH=$deps" "$wasm/CMakeCache.txt"; then
  rm -rf "$wasm/CMakeCache.txt" "$wasm/CMakeFiles"
fi
emcmake cmake -S "$here" -B "$wasm" -DCMAKE_BUILD_TYPE=Release -DVELMO_WEB_DEPS="$deps" \
  -DVELMO_CONTENT_DIR="$linux/runtime" -DVELMO_WEB_SITE_DIR="$site" >/dev/null
cmake --build "$wasm" -j "$jobs"

# One zip of the game's site with index.html at its root, as game-hosting sites take it (the
# replay and bench pages, tools of ours, stay out).
python3 - "$site" "$zip" <<'EOF'
import os, sys, zipfile
site, out = sys.argv[1:]
names = sorted(os.path.relpath(os.path.join(d, f), site) for d, _, fs in os.walk(site) for f in fs
               if f not in ("bench.html", "replay.html") and not f.startswith(("velmo-web-bench.", "velmo-replay.")))
with zipfile.ZipFile(out + ".part", "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
    for name in names:
        z.write(os.path.join(site, name), name)
os.replace(out + ".part", out)
EOF
echo "web build: $site (python3 -m http.server -d $site --bind 127.0.0.1), for hosts: $zip"
