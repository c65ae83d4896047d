# What the web build and its checks share, sourced by scripts/web*.sh, scripts/ci-web.sh and the
# web tests after common.sh (a library, not an entry point).

# Debian's node does not see Debian's acorn, which emcc's JavaScript optimiser needs.
export NODE_PATH=/usr/share/nodejs

# serve_folder DIR LOG starts Python's web server for DIR on 127.0.0.1 at a free port, in the
# background, and sets web_server (its process id, for the caller to end) and web_base (its
# address); false when it did not start.
serve_folder() {
  python3 -u -m http.server 0 --bind 127.0.0.1 -d "$1" >"$2" 2>&1 &
  web_server=$!
  local port="" _
  for _ in $(seq 100); do
    port=$(sed -n 's/^Serving HTTP on .* port \([0-9]*\) .*/\1/p' "$2" 2>/dev/null)
    [[ -n "$port" ]] && break
    sleep 0.1
  done
  web_base="http://127.0.0.1:$port"
  [[ -n "$port" ]]
}

# web_chromium SECONDS ARGS...: tests/web/chromium.py with ARGS, bounded by SECONDS, and its
# process by half a minute more should it hang past its own deadline.
web_chromium() {
  local seconds=$1
  shift
  timeout $((seconds + 30)) "$velmo_python" "$velmo_root/tests/web/chromium.py" --timeout "$seconds" "$@"
}
