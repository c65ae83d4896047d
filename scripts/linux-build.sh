#!/usr/bin/env bash
# The Linux build ($VELMO_BUILD_DIR or ./build) configured and brought up to date for the given
# targets (all without any): the other builds take their pictures, sounds and texts from its
# runtime folder, and the checks compare with its velmo-replay. CI builds it once, first, and
# then sets VELMO_BUILD_READY=1, so that checks running side by side leave it as it is.
#   bash scripts/linux-build.sh [TARGET...]
set -euo pipefail
[[ "${VELMO_BUILD_READY:-}" != 1 ]] || exit 0
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
linux="${VELMO_BUILD_DIR:-$here/build}"
source "$here/scripts/lib/common.sh"
targets=()
(($#)) && targets=(--target "$@")
cmake -S "$here" -B "$linux" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$linux" -j "$(velmo_jobs)" "${targets[@]}"
