#!/usr/bin/env python3
"""chromium.py: drives headless Chromium through its DevTools protocol for the web checks, with
Debian's python3-websocket and python3-pil, each command bounded in time (it never waits longer than
its --timeout, and Chromium is always killed at the end).

  chromium.py shot URL OUT.png [--wait S] [--step X,Y|move:X,Y|space|esc ...] [--page WxH]
      loads the page, waits (counted from the game's start), then for each step clicks that
      canvas pixel, moves the pointer there, or presses that key, and waits again, and saves the
      canvas (or with --page the whole page at that size) as a PNG; prints "WIDTHxHEIGHT COLOURS audio=STATE
      errors=N before=STATE" (the canvas's drawing buffer, the picture's distinct colours, the state of SDL's AudioContext,
      page errors, and the AudioContext's state before the first step).
  Sound may play without a gesture, unless --gesture (before the command) keeps the browser's
  own rule: sound only after the first click or key.
  chromium.py console URL OUT.txt [--until TEXT] [--shots DIR]
      loads the page and writes every console line to OUT.txt until a line starts with TEXT
      (default "velmo-replay: done"); exit code 0 only when it came (and said 0). With --shots,
      the frames the replay page writes to the console are saved there as PNG files.

Chromium is found on PATH (chromium, chromium-browser) or in $VELMO_CHROMIUM."""
import argparse
import atexit
import base64
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import urllib.request

import websocket  # Debian's python3-websocket
from PIL import Image  # Debian's python3-pil

FLAGS = [
    "--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
    # This machine's network is closed: no background connections, no first-run work.
    "--disable-quic", "--no-first-run", "--disable-background-networking", "--disable-component-update",
    "--disable-sync", "--no-default-browser-check",
    # A page that is not looked at still gets its frames and timers at full rate.
    "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
    "--disable-backgrounding-occluded-windows", "--window-size=1600,1600",
    # Containers often give /dev/shm only a few megabytes.
    "--disable-dev-shm-usage",
]

# The browsers not yet closed. A check ended from outside (`timeout` sends SIGTERM) or by an
# exception nobody caught closes them on its way out, instead of leaving headless Chromiums
# spinning on the machine's cores after it.
_live = set()
atexit.register(lambda: [b.close() for b in list(_live)])
signal.signal(signal.SIGTERM, lambda signum, frame: sys.exit(128 + signum))


class Connection:
    """The page's DevTools WebSocket (Debian's python3-websocket), each read bounded by the
    deadline. A read that runs out of time in the middle of a message keeps what it read: the
    next read goes on from there, so a large message (a frame of the replay page) split across a
    time-out still arrives whole."""

    def __init__(self, url, deadline):
        self.deadline = deadline
        # Without an Origin header: Chromium refuses WebSocket clients from origins it was not told of.
        self.ws = websocket.create_connection(url, timeout=5, suppress_origin=True)

    def send(self, text):
        self.ws.send(text)

    def receive(self):
        while True:
            left = self.deadline - time.monotonic()
            if left <= 0:
                raise TimeoutError("the browser did not answer in time")
            self.ws.settimeout(min(left, 5))
            try:
                opcode, data = self.ws.recv_data()
            except websocket.WebSocketTimeoutException:
                continue
            except (websocket.WebSocketConnectionClosedException, OSError) as e:
                raise ConnectionError(f"the browser closed the connection ({e})")
            if opcode == websocket.ABNF.OPCODE_CLOSE:
                raise ConnectionError("the browser closed the connection")
            return data.decode()


class Browser:
    def __init__(self, timeout, gesture=False, flags=()):
        self.deadline = time.monotonic() + timeout
        exe = os.environ.get("VELMO_CHROMIUM") or shutil.which("chromium") or shutil.which("chromium-browser")
        if not exe:
            raise SystemExit("chromium.py: no chromium on PATH (Debian package chromium)")
        self.profile = tempfile.mkdtemp(prefix="velmo-chromium-")
        flags = FLAGS + list(flags) + [f"--user-data-dir={self.profile}", "--remote-debugging-port=0"]
        if not gesture:
            flags.append("--autoplay-policy=no-user-gesture-required")
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            flags.append("--no-sandbox")  # Chromium will not start as root otherwise
        self.log = open(os.path.join(self.profile, "chromium.log"), "w")
        self.proc = subprocess.Popen([exe] + flags + ["about:blank"], stdout=self.log, stderr=self.log,
                                     stdin=subprocess.DEVNULL, start_new_session=True)
        _live.add(self)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        while not os.path.exists(port_file) or not open(port_file).read().strip():
            if self.proc.poll() is not None or time.monotonic() > self.deadline:
                raise SystemExit("chromium.py: Chromium did not start:\n" + self.log_text())
            time.sleep(0.1)
        port = int(open(port_file).read().split()[0])
        targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list", timeout=10))
        page = next(t for t in targets if t.get("type") == "page")
        self.ws = Connection(page["webSocketDebuggerUrl"], self.deadline)
        self.next_id = 0
        self.events = []
        for domain in ("Page", "Runtime", "Inspector"):
            self.call(f"{domain}.enable")

    def log_text(self):
        self.log.flush()
        return open(os.path.join(self.profile, "chromium.log"), errors="replace").read()[-3000:]

    def call(self, method, **params):
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            m = json.loads(self.ws.receive())
            if m.get("id") == self.next_id:
                if "error" in m:
                    raise RuntimeError(f"{method}: {m['error']}")
                return m.get("result", {})
            self.events.append(m)

    def wait_event(self, seconds):
        """The next protocol event, or None when none came within the time (or the deadline)."""
        if self.events:
            return self.events.pop(0)
        until = min(self.deadline, time.monotonic() + seconds)
        saved, self.ws.deadline = self.ws.deadline, until
        try:
            event = json.loads(self.ws.receive())
            if event.get("method") == "Inspector.targetCrashed":
                raise ConnectionError("the page crashed")
            return event
        except TimeoutError:
            if time.monotonic() >= self.deadline:
                raise
            return None
        finally:
            self.ws.deadline = saved

    def pause(self, seconds):
        """Lets the page run for this long, keeping the events that came meanwhile."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            e = self.wait_event(end - time.monotonic())
            if e:
                self.events.append(e)
                if len(self.events) > 10000:
                    del self.events[:5000]

    def evaluate(self, expression):
        r = self.call("Runtime.evaluate", expression=expression, returnByValue=True)
        return r.get("result", {}).get("value")

    def wait_for(self, expression, seconds, what):
        """Evaluates EXPRESSION until it is true and returns its value; after SECONDS, a
        TimeoutError that says WHAT did not happen."""
        deadline = time.monotonic() + seconds
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                raise TimeoutError(f"{what} (waited {seconds:.0f} s)")
            self.pause(0.1)

    def close(self):
        _live.discard(self)
        try:
            os.killpg(self.proc.pid, signal.SIGKILL)
        except (ProcessLookupError, PermissionError):
            pass
        self.proc.wait()
        shutil.rmtree(self.profile, ignore_errors=True)


def console_text(event):
    args = event["params"].get("args", [])
    return " ".join(str(a.get("value", a.get("description", ""))) for a in args)


def canvas_rect(b):
    return b.evaluate("(() => { const r = document.getElementById('canvas').getBoundingClientRect();"
                      " return [r.left, r.top, r.width, r.height]; })()")


def audio_state(b):
    """The state of the AudioContext SDL plays through: running, suspended, or none."""
    return b.evaluate("(typeof Module !== 'undefined' && Module.SDL2 && Module.SDL2.audioContext)"
                      " ? Module.SDL2.audioContext.state : 'none'")


KEYS = {"space": (" ", "Space", 32), "esc": ("Escape", "Escape", 27)}


def shot(b, args):
    if args.page:
        b.call("Emulation.setDeviceMetricsOverride", width=args.page[0], height=args.page[1],
               deviceScaleFactor=1, mobile=False)
    b.call("Page.navigate", url=args.url)
    steps = list(args.steps or [])
    # The waits count from the game's start: a slow machine may take seconds to load the page.
    while not b.evaluate("typeof Module !== 'undefined' && !!Module.calledRun"):
        b.pause(0.2)
    b.pause(args.wait)
    before = audio_state(b)
    for step in steps:
        left, top, _, _ = canvas_rect(b)
        if step.startswith("move:"):
            x, y = (float(v) for v in step[5:].split(","))
            b.call("Input.dispatchMouseEvent", type="mouseMoved", x=left + x, y=top + y)
        elif step in KEYS:
            key, code, vk = KEYS[step]
            for kind in ("keyDown", "keyUp"):
                b.call("Input.dispatchKeyEvent", type=kind, key=key, code=code, windowsVirtualKeyCode=vk)
        else:
            x, y = (float(v) for v in step.split(","))
            for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
                b.call("Input.dispatchMouseEvent", type=kind, x=left + x, y=top + y, button="left", clickCount=1)
        b.pause(args.wait)
    left, top, width, height = canvas_rect(b)
    clip = {"x": left, "y": top, "width": width, "height": height, "scale": 1}
    if args.page:  # the whole page as a visitor sees it, the canvas on it
        clip = {"x": 0, "y": 0, "width": args.page[0], "height": args.page[1], "scale": 1}
    png = b.call("Page.captureScreenshot", format="png", clip=clip)
    with open(args.out, "wb") as f:
        f.write(base64.b64decode(png["data"]))
    audio = audio_state(b)
    errors = [e for e in b.events if e.get("method") == "Runtime.exceptionThrown"]
    with Image.open(args.out) as picture:
        colours = len(picture.convert("RGB").getcolors(1 << 24))
    # The drawing buffer's size, which the options set; the page lays the canvas out to fit.
    width, height = b.evaluate("(c => [c.width, c.height])(document.getElementById('canvas'))")
    print(f"{width}x{height} {colours} audio={audio} errors={len(errors)} before={before}")
    for e in errors[:5]:
        print("  " + json.dumps(e["params"]["exceptionDetails"])[:400])
    return 1 if errors else 0


SHOT = "velmo-replay: shot "


def console(b, args):
    b.call("Page.navigate", url=args.url)
    with open(args.out, "w") as out:
        while True:
            e = b.wait_event(5)
            if not e:
                continue
            if e.get("method") == "Runtime.exceptionThrown":
                out.write("page error: " + json.dumps(e["params"]["exceptionDetails"])[:1000] + "\n")
                continue
            if e.get("method") != "Runtime.consoleAPICalled":
                continue
            line = console_text(e)
            if line.startswith(SHOT) and args.shots:
                name, data = line[len(SHOT):].split(" ", 1)
                with open(os.path.join(args.shots, os.path.basename(name)), "wb") as f:
                    f.write(base64.b64decode(data))
                continue
            out.write(line + "\n")
            if line.startswith(args.until):
                out.flush()
                tail = line[len(args.until):].split()
                return 0 if not tail or tail[-1] == "0" else 1


def main():
    p = argparse.ArgumentParser()
    sub = p.add_subparsers(dest="command", required=True)
    s = sub.add_parser("shot")
    s.add_argument("url")
    s.add_argument("out")
    s.add_argument("--wait", type=float, default=3)
    s.add_argument("--step", dest="steps", action="append", help="X,Y to click, move:X,Y, space or esc")
    s.add_argument("--page", type=lambda v: [int(n) for n in v.split("x")], help="WIDTHxHEIGHT: the whole page")
    c = sub.add_parser("console")
    c.add_argument("url")
    c.add_argument("out")
    c.add_argument("--until", default="velmo-replay: done")
    c.add_argument("--shots", help="folder for the frames the page writes to the console")
    p.add_argument("--timeout", type=float, default=300)
    p.add_argument("--gesture", action="store_true",
                   help="browser's own autoplay policy: sound only after a click or key")
    args = p.parse_args()
    b = Browser(args.timeout, args.gesture)
    try:
        return shot(b, args) if args.command == "shot" else console(b, args)
    except (TimeoutError, ConnectionError) as e:
        print(f"chromium.py: {e}", file=sys.stderr)
        print(b.log_text()[-1500:], file=sys.stderr)
        return 1
    finally:
        b.close()


if __name__ == "__main__":
    sys.exit(main())
