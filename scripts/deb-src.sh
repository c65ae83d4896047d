#!/usr/bin/env bash
# Makes sure apt knows Debian 12's source packages, which the web build's libraries are built
# from: as root it adds the deb-src entries when they are missing; otherwise it says what to add
# and fails.
set -euo pipefail
apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx Sources && exit 0
if [[ $(id -u) -ne 0 ]]; then
  echo "apt has no deb-src entries; add 'Types: deb-src' for bookworm to /etc/apt/sources.list.d/ and run apt-get update" >&2
  exit 1
fi
echo "adding deb-src entries for bookworm" >&2
cat >/etc/apt/sources.list.d/velmo-deb-src.sources <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
apt-get update -qq >&2
