# What the scripts share, sourced by each of them (a library, not an entry point):
#   source "$here/scripts/lib/common.sh"
# The messages are named after the script that runs ($velmo_tool, its file name without .sh).
#   log TEXT...                 a line on stderr: "TOOL: TEXT"
#   fail TEXT...                "FAIL: TEXT" on stdout, exit code 1 (the checks' verdict)
#   velmo_jobs [CAP]            how many jobs to run at once: $VELMO_JOBS, else the cores, at most CAP
#   velmo_list FILE...          the package names of package lists ("#" comments, blank lines)
#   velmo_missing PACKAGE...    those of the packages that are not installed, one a line
#   velmo_packages PACKAGE...   the package step: as root installs what is missing; otherwise,
#                               when anything is missing, prints the apt-get line and fails
#   $velmo_python               Debian's Python, with the modules of the package lists
#   velmo_compare KIND ARGS...  one of the comparisons of tests/compare/ (frames, web-frames,
#                               story, mix) of one build's output with another's

velmo_tool=${velmo_tool:-$(basename "$0" .sh)}
velmo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

log() { echo "$velmo_tool: $*" >&2; }

fail() {
  echo "FAIL: $*"
  exit 1
}

velmo_jobs() {
  local jobs=${VELMO_JOBS:-$(nproc 2>/dev/null || echo 2)}
  if (($#)) && ((jobs > $1)); then jobs=$1; fi
  echo "$jobs"
}

velmo_list() { grep -hvE '^\s*(#|$)' "$@"; }

velmo_missing() {
  local pkg status
  for pkg in "$@"; do
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    [[ "$status" == *"install ok installed"* ]] || echo "$pkg"
  done
}

velmo_packages() {
  local missing
  mapfile -t missing < <(velmo_missing "$@")
  ((${#missing[@]})) || return 0
  local i386=0
  [[ "${missing[*]}" == *:i386* ]] && i386=1
  if [[ $(id -u) -ne 0 ]]; then
    # Wine's 32-bit half and its GL drivers are i386 packages: apt must know that architecture.
    local arch=""
    ((i386)) && arch="sudo dpkg --add-architecture i386 && sudo apt-get update && "
    log "cannot run: Debian packages are missing; install them with: ${arch}sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  if ((i386)); then
    dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
  fi
  apt-get update -qq || true
  apt-get install -y --no-install-recommends "${missing[@]}"
}

# Debian's interpreter, not whichever python3 comes first on PATH (pyenv's, a virtualenv's): the
# checks import Debian's python3-pil and python3-websocket, which only it sees.
velmo_python=/usr/bin/python3

velmo_compare() { PYTHONPATH="$velmo_root/tests${PYTHONPATH:+:$PYTHONPATH}" "$velmo_python" -m compare "$@"; }
