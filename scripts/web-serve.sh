# Sourced by the web checks and the web bench. serve_folder DIR LOG starts Python's web server
# for DIR on 127.0.0.1 at a free port, in the background, and sets web_server (its process id,
# for the caller to end) and web_base (its address); false when it did not start.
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
