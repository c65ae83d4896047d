#!/usr/bin/env python3
"""page_checks.py SITE OUT-DIR [ZIP]: the game's page as players and hosts meet it, in headless
Chromium (tests/web/chromium.py), every wait bounded:

  fit       a desktop window at 1366 x 768 and at 800 x 1000 with devicePixelRatio 2, a phone of
            390 x 844 at ratio 3 with touch: the canvas is the largest square the window holds,
            never cut off, its drawing buffer at the device's pixels (within Screen 50 ... 300);
            it fits again when the window changes; Screen in the query string still sets the
            drawing scale; at each size the pointer on the tree shows the tree's hint;
  fullscreen the page's control (whose click the game does not get) fills the screen with the
            square, letterboxed, and the pointer on the tree still shows its hint;
  touch     on the phone a tap ends the intro and starts the sound; a touch held on the house
            shows its hint and its release does not click (the house stays dark); a tap on it
            does (it is lit: its chimney smokes);
  keys      the browser's keys (reload, the address bar, zoom, fullscreen, developer tools, Tab,
            the arrows) are not cancelled by the page; Esc, which is no gesture to the browser,
            leaves the sound waiting, and the next key starts it;
  loading   under a slow network the loading screen shows the title, a progress bar that moves
            and a line on how to play, then the game; the favicon is the game's icon;
  offline   the manifest names the game and its icons (from the game's own icon), the service
            worker keeps every file the page needs under the build's version (a new build's
            worker replaces that store with its own), and with the server stopped the page
            reloads and plays;
  zip       ZIP has index.html at its root and every file the page needs.

SITE is served here, on 127.0.0.1, by a server of this script's own (the offline check stops
it). Screenshots are left in OUT-DIR. Exit code 0 when every check passed."""
import base64
import http.server
import io
import json
import os
import re
import shutil
import sys
import tempfile
import threading
import time
import zipfile

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(here))
import compare  # noqa: E402
import chromium  # noqa: E402
from PIL import Image  # noqa: E402  Debian's python3-pil

# Scene units (0 ... 500, y up) of what the checks point at, and where their hints appear.
TREE = (364, 270)                  # inside the tree's hit box
TREE_HINT = (436, 484, 352, 368)   # x0, x1, y0, y1: the right half of the tree's tooltip
SKY = (150, 440)                   # empty sky, whose tooltip is far from the tree's
HOUSE = (298, 228)                 # house 1
HOUSE_HINT = (262, 330, 268, 284)  # the middle of house 1's tooltip
SMOKE = (279, 293, 249, 259)       # over house 1's chimney, which smokes once the house is lit
PHONE = dict(width=390, height=844, deviceScaleFactor=3, mobile=True)

failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)
    return ok


class Site:
    """The site folder on a free port of 127.0.0.1, in a thread of this process; serve() puts
    another folder at the same address, as a new build deployed."""

    def __init__(self, folder):
        self.folder = folder
        handler = lambda *args, **kw: Quiet(*args, directory=self.folder, **kw)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.base = f"http://127.0.0.1:{self.server.server_address[1]}"
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def stop(self):
        self.server.shutdown()
        self.server.server_close()


class Quiet(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json"}

    def log_message(self, *args):
        pass


class Page:
    """One Chromium with the browser's own autoplay rule (sound only after a gesture)."""

    def __init__(self, metrics=None, touch=False, timeout=240):
        self.b = chromium.Browser(timeout, gesture=True)
        self.b.call("Network.enable")
        # Every key event as the page's first listener saw it, read once the event is done.
        self.b.call("Page.addScriptToEvaluateOnNewDocument", source=(
            "window.velmoKeys = []; addEventListener('keydown', e => setTimeout(() =>"
            " velmoKeys.push([e.key, e.defaultPrevented])), true);"))
        if touch:
            self.b.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        if metrics:
            self.metrics(**metrics)

    def metrics(self, width, height, deviceScaleFactor=1, mobile=False):
        self.b.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                    deviceScaleFactor=deviceScaleFactor, mobile=mobile)
        self.b.pause(0.5)

    def open(self, url, wait=3):
        self.b.call("Page.navigate", url=url)
        self.until("typeof Module !== 'undefined' && !!Module.calledRun && document.body.classList.contains('playing')",
                   60, "the game did not start")
        self.b.pause(wait)

    def js(self, expression):
        return self.b.evaluate(expression)

    def js_async(self, expression):
        r = self.b.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        return r.get("result", {}).get("value")

    def until(self, expression, seconds, what):
        self.b.wait_for(expression, seconds, what)

    def canvas(self):
        """The canvas as laid out (left, top, side in CSS pixels) and its drawing buffer."""
        return self.js("(c => { const r = c.getBoundingClientRect();"
                       " return {left: r.left, top: r.top, width: r.width, height: r.height,"
                       " buffer: [c.width, c.height], ratio: devicePixelRatio,"
                       " view: [document.documentElement.clientWidth, document.documentElement.clientHeight]}; })"
                       "(document.getElementById('canvas'))")

    def at(self, point):
        """Page coordinates (CSS pixels) of a point in scene units."""
        c = self.canvas()
        return c["left"] + point[0] / 500 * c["width"], c["top"] + (500 - point[1]) / 500 * c["height"]

    def mouse(self, kind, point, **extra):
        x, y = self.at(point)
        self.b.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, **extra)

    def touch(self, kind, point=None):
        points = []
        if point:
            x, y = self.at(point)
            points = [{"x": x, "y": y, "id": 1}]
        self.b.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def key(self, key, code, vk, modifiers=0):
        for kind in ("keyDown", "keyUp"):
            self.b.call("Input.dispatchKeyEvent", type=kind, key=key, code=code, windowsVirtualKeyCode=vk,
                        modifiers=modifiers)

    def audio(self):
        return chromium.audio_state(self.b)

    def shot(self, path=None, whole=False):
        """The canvas (or the whole view) as rows of pixels at the device's resolution."""
        c = self.canvas()
        clip = ({"x": 0, "y": 0, "width": c["view"][0], "height": c["view"][1], "scale": 1} if whole else
                {"x": c["left"], "y": c["top"], "width": c["width"], "height": c["height"], "scale": 1})
        data = base64.b64decode(self.b.call("Page.captureScreenshot", format="png", clip=clip)["data"])
        if path:
            with open(path, "wb") as f:
                f.write(data)
        return picture(data)

    def errors(self):
        return [e["params"]["exceptionDetails"] for e in self.b.events if e.get("method") == "Runtime.exceptionThrown"]

    def close(self):
        self.b.close()


def picture(png):
    return compare.load(io.BytesIO(png))


def region(pic, box):
    """The pixels of a box in scene units (x0, x1, y0, y1) of a canvas picture, as RGB triples."""
    width, height, channels, rows = pic
    x0, x1 = int(box[0] / 500 * width), int(box[1] / 500 * width)
    y0, y1 = int((500 - box[3]) / 500 * height), int((500 - box[2]) / 500 * height)
    return [rows[y][x * channels:x * channels + 3] for y in range(y0, y1) for x in range(x0, x1)]


def difference(a, b, box):
    """Mean difference per channel (0 ... 255) of two canvas pictures within a box."""
    ra, rb = region(a, box), region(b, box)
    return sum(abs(p - q) for pa, pb in zip(ra, rb) for p, q in zip(pa, pb)) / (3 * max(1, len(ra)))


def colours(pic):
    _, _, channels, rows = pic
    return len({row[i:i + 3] for row in rows for i in range(0, len(row), channels)})


def hint_shown(page, point, hint, away, name):
    """Points away, then at point: the hint's part of the picture changes with its tooltip."""
    page.mouse("mouseMoved", away)
    page.b.pause(1.5)
    before = page.shot()
    page.mouse("mouseMoved", point)
    page.b.pause(1.5)
    after = page.shot(name)
    return difference(before, after, hint)


# A tooltip over sky changes its part of the picture by about 60; the sky's own drift by 2.
HINT_CHANGE = 20


def expected_buffer(side, ratio):
    screen = max(50, min(300, int(side * ratio // 5)))
    return 5 * screen


def fit_checks(site, out):
    sizes = [("desktop-1366x768", dict(width=1366, height=768), False),
             ("desktop-800x1000-ratio2", dict(width=800, height=1000, deviceScaleFactor=2), False),
             ("phone-390x844-ratio3", PHONE, True)]
    for name, metrics, touch in sizes:
        page = Page(metrics, touch)
        try:
            page.open(f"{site.base}/index.html?Local=en&Logo=0")
            c = page.canvas()
            side = min(c["view"])
            check(c["left"] >= 0 and c["top"] >= 0 and c["left"] + c["width"] <= c["view"][0] + 0.01 and
                  c["top"] + c["height"] <= c["view"][1] + 0.01, f"{name}: the canvas lies within the window ({c})")
            check(abs(c["width"] - c["height"]) < 0.01 and side - 5 / c["ratio"] <= c["width"] <= side,
                  f"{name}: the canvas is the largest square: {c['width']:.1f} of {side}")
            want = expected_buffer(side, c["ratio"])
            check(c["buffer"] == [want, want],
                  f"{name}: the drawing buffer is {c['buffer']}, the device's {side * c['ratio']:.0f} pixels give {want}")
            pic = page.shot(os.path.join(out, f"page-{name}.png"), whole=True)
            check(colours(pic) >= 1000, f"{name}: the page is painted ({colours(pic)} colours)")
            if touch:  # a held touch points without clicking
                before = page.shot()
                page.touch("touchStart", TREE)
                page.b.pause(1.5)
                change = difference(before, page.shot(os.path.join(out, f"page-{name}-tree.png")), TREE_HINT)
                page.touch("touchEnd")
            else:
                change = hint_shown(page, TREE, TREE_HINT, SKY, os.path.join(out, f"page-{name}-tree.png"))
            check(change > HINT_CHANGE, f"{name}: pointing at the tree shows its hint (change {change:.0f})")
            check(not page.errors(), f"{name}: no page error {page.errors()[:1]}")
        finally:
            page.close()

    # The window changes (a desktop window made smaller, a phone turned): the square fits again.
    page = Page(dict(width=1366, height=768))
    try:
        page.open(f"{site.base}/index.html?Local=en&Logo=0", wait=1)
        buffer = page.canvas()["buffer"]
        for width, height in ((700, 900), (844, 390)):
            page.metrics(width, height)
            c = page.canvas()
            check(abs(c["width"] - min(width, height)) <= 5 and c["top"] >= 0 and c["left"] >= 0 and
                  c["top"] + c["height"] <= height + 0.01 and c["buffer"] == buffer,
                  f"resized to {width}x{height}: the canvas fits again ({c['width']:.0f} at {c['left']:.0f},{c['top']:.0f})")
        change = hint_shown(page, TREE, TREE_HINT, SKY, os.path.join(out, "page-resized-tree.png"))
        check(change > HINT_CHANGE, f"resized: the pointer on the tree shows its hint (change {change:.0f})")
    finally:
        page.close()

    # Screen in the query string sets the drawing scale; the square still fits the window.
    page = Page(dict(width=1366, height=768))
    try:
        page.open(f"{site.base}/index.html?Local=en&Logo=0&Screen=150", wait=1)
        c = page.canvas()
        check(c["buffer"] == [750, 750] and c["top"] >= 0 and c["top"] + c["height"] <= 768.01 and c["height"] >= 763,
              f"Screen=150 in 1366x768: a 750-pixel buffer in a square of {c['height']:.0f} at top {c['top']:.0f}")
        change = hint_shown(page, TREE, TREE_HINT, SKY, os.path.join(out, "page-screen150-tree.png"))
        check(change > HINT_CHANGE, f"Screen=150: the pointer on the tree shows its hint (change {change:.0f})")
    finally:
        page.close()


def fullscreen_checks(site, out):
    page = Page(dict(width=1366, height=768))
    try:
        page.open(f"{site.base}/index.html?Local=en&Logo=0", wait=1)
        r = page.js("(b => { const r = b.getBoundingClientRect(); return b.hidden ? null : [r.left + r.width / 2,"
                    " r.top + r.height / 2]; })(document.getElementById('fullscreen'))")
        if not check(r is not None, "fullscreen: the page has a fullscreen control"):
            return
        # The pointer rests on the house first: the control's click must not reach the game.
        page.mouse("mouseMoved", HOUSE)
        page.b.pause(1)
        before = page.shot()
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            page.b.call("Input.dispatchMouseEvent", type=kind, x=r[0], y=r[1], button="left", clickCount=1)
        page.until("!!document.fullscreenElement", 10, "the page did not go fullscreen")
        page.b.pause(1.5)
        change = difference(before, page.shot(), SMOKE)
        check(change < 3, f"fullscreen: the control's click is not the game's (the house stays dark: {change:.1f})")
        check(page.js("document.fullscreenElement === document.documentElement"),
              "fullscreen: the whole page is fullscreen, the canvas laid out in it")
        # Headless Chromium keeps its window's size: the screen a fullscreen page gets is set here.
        page.metrics(1920, 1080)
        c = page.canvas()
        check(abs(c["width"] - 1080) <= 5 and abs(c["left"] - (1920 - c["width"]) / 2) <= 1 and c["top"] >= 0,
              f"fullscreen: the square fills the screen's height, letterboxed ({c['width']:.0f} at {c['left']:.0f})")
        whole = page.shot(os.path.join(out, "page-fullscreen.png"), whole=True)
        bars = region(whole, (0, 40, 0, 500)) + region(whole, (460, 500, 0, 500))
        check(max(max(p) for p in bars) < 16, "fullscreen: black bars left and right of the square")
        change = hint_shown(page, TREE, TREE_HINT, SKY, os.path.join(out, "page-fullscreen-tree.png"))
        check(change > HINT_CHANGE, f"fullscreen: the pointer on the tree shows the tree's hint (change {change:.0f})")
        check(page.js("getComputedStyle(document.getElementById('stage')).position") == "fixed",
              "fullscreen: the stage stays laid out over the whole view")
    finally:
        page.close()


def touch_checks(site, out):
    page = Page(PHONE, touch=True)
    try:
        page.open(f"{site.base}/index.html?Local=en", wait=1.5)
        intro = page.shot(os.path.join(out, "touch-intro.png"))
        ground = (40, 460, 40, 90)  # white below the intro's text; the machine's earth in the game
        check(page.audio() == "suspended", f"touch: no sound before the first tap ({page.audio()})")
        page.touch("touchStart", SKY)
        page.b.pause(0.1)
        page.touch("touchEnd")
        page.b.pause(2)
        scene = page.shot(os.path.join(out, "touch-after-tap.png"))
        check(difference(intro, scene, ground) > 40, "touch: a tap ends the intro (the scene is shown)")
        check(page.audio() == "running", f"touch: the first tap starts the sound ({page.audio()})")

        before = page.shot()
        page.touch("touchStart", HOUSE)
        page.b.pause(1.5)
        held = page.shot(os.path.join(out, "touch-held-house.png"))
        change = difference(before, held, HOUSE_HINT)
        check(change > HINT_CHANGE, f"touch: a touch held on the house shows its hint (change {change:.0f})")
        page.touch("touchEnd")
        page.b.pause(1.5)
        released = page.shot(os.path.join(out, "touch-released-house.png"))
        change = difference(held, released, SMOKE)
        check(change < 3, f"touch: the release after the hold does not click (no smoke from the house: {change:.1f})")

        page.touch("touchStart", HOUSE)
        page.b.pause(0.08)
        page.touch("touchEnd")
        page.b.pause(1.5)
        tapped = page.shot(os.path.join(out, "touch-tapped-house.png"))
        change = difference(released, tapped, SMOKE)
        check(change > 10, f"touch: a tap on the house clicks it (it is lit, its chimney smokes: {change:.1f})")
        check(not page.errors(), f"touch: no page error {page.errors()[:1]}")
    finally:
        page.close()


# Keys of the browser's own, as DevTools sends them: key, code, virtual key, modifiers (2 is Ctrl,
# 8 Shift).
BROWSER_KEYS = [
    ("F5", "F5", 116, 0), ("r", "KeyR", 82, 2), ("l", "KeyL", 76, 2), ("=", "Equal", 187, 2),
    ("-", "Minus", 189, 2), ("0", "Digit0", 48, 2), ("F11", "F11", 122, 0), ("F12", "F12", 123, 0),
    ("I", "KeyI", 73, 2 | 8), ("Tab", "Tab", 9, 0), ("ArrowLeft", "ArrowLeft", 37, 0),
    ("ArrowDown", "ArrowDown", 40, 0),
]


def key_checks(site, out):
    page = Page(dict(width=1366, height=768))
    try:
        page.open(f"{site.base}/index.html?Local=en&Logo=0", wait=1)
        page.key("Escape", "Escape", 27)
        page.b.pause(0.5)
        check(page.audio() == "suspended", f"keys: Esc, no gesture to the browser, leaves the sound waiting ({page.audio()})")
        page.key("Escape", "Escape", 27)  # the menu closes again
        page.key("a", "KeyA", 65)
        page.b.pause(0.5)
        check(page.audio() == "running", f"keys: the next key starts the sound ({page.audio()})")
        page.js("velmoKeys.length = 0")
        for key, code, vk, modifiers in BROWSER_KEYS:
            page.key(key, code, vk, modifiers)
        page.b.pause(0.5)
        seen = page.js("velmoKeys")
        prevented = [k for k, p in seen if p]
        check(len(seen) == len(BROWSER_KEYS) and not prevented,
              f"keys: the browser's keys reach the browser (cancelled: {prevented or 'none'}, {len(seen)} seen)")
        page.shot(os.path.join(out, "keys.png"))
    finally:
        page.close()


def loading_checks(site, out):
    page = Page(dict(width=1366, height=768))
    try:
        # About 25 Mbit/s: the data package takes a few seconds.
        page.b.call("Network.emulateNetworkConditions", offline=False, latency=40,
                    downloadThroughput=3_000_000, uploadThroughput=1_000_000)
        page.b.call("Page.navigate", url=f"{site.base}/index.html?Local=en&Logo=0")
        seen = []
        shot = False
        end = time.monotonic() + 90
        while not page.js("document.body && document.body.classList.contains('playing')"):
            if time.monotonic() > end:
                raise TimeoutError("the game did not start under a slow network")
            state = page.js("(() => { const l = document.getElementById('loading'), b = document.getElementById('loading-bar');"
                            " return l && b ? [getComputedStyle(l).display, +b.getAttribute('aria-valuenow'),"
                            " l.innerText] : null; })()")
            if state and state[0] != "none":
                seen.append(state[1])
                if not shot and 20 <= state[1] <= 80:
                    page.shot(os.path.join(out, "loading.png"), whole=True)
                    text = state[2]
                    shot = True
            page.b.pause(0.15)
        check(shot, f"loading: the loading screen showed the data package's progress ({sorted(set(seen))[:8]}...)")
        check(len(set(seen)) >= 3 and seen == sorted(seen), "loading: its progress bar moves forward")
        if shot:
            check("velmo" in text.lower() and re.search(r"click|tap", text, re.I) is not None,
                  f"loading: it shows the title and a line on how to play ({text!r})")
        page.b.pause(2)
        pic = page.shot()
        check(colours(pic) >= 1000, "loading: then the game")
        icons = page.js("[...document.querySelectorAll('link[rel~=icon]')].map(l => l.href)")
        ok = bool(icons)
        for href in icons + [f"{site.base}/favicon.ico"]:
            ok = ok and page.js_async(f"fetch({json.dumps(href)}).then(r => r.ok)")
        check(ok, f"loading: the favicon is there ({', '.join(os.path.basename(i) for i in icons)}, favicon.ico)")
    finally:
        page.close()


def png_size(path):
    try:
        with Image.open(path) as picture:
            return picture.size if picture.format == "PNG" else None
    except OSError:
        return None


def offline_checks(site_dir, out):
    manifest = json.load(open(os.path.join(site_dir, "manifest.webmanifest")))
    sizes = {}
    for icon in manifest.get("icons", []):
        sizes[icon["sizes"]] = png_size(os.path.join(site_dir, icon["src"]))
    check(manifest.get("name") == "Velmo" and manifest.get("display") == "fullscreen" and
          sizes.get("192x192") == (192, 192) and sizes.get("512x512") == (512, 512) and
          manifest.get("background_color") and manifest.get("theme_color"),
          f"offline: the manifest names the game, opens fullscreen, has its icons {sorted(sizes)} and colours")
    worker = open(os.path.join(site_dir, "service-worker.js")).read()
    version = re.search(r"VERSION = '([0-9a-f]{16})'", worker)
    files = re.findall(r"'([^']+)'", re.search(r"FILES = \[(.*?)\]", worker).group(1))
    check(version is not None and {"index.html", "velmo.js", "velmo.wasm", "velmo.data", "velmo-data.js"} <= set(files),
          f"offline: the service worker has the build's version and keeps the pages, wasm and data ({len(files)} files)")

    site = Site(site_dir)
    page = Page(dict(width=1366, height=768))
    try:
        page.open(f"{site.base}/index.html?Local=en&Logo=0", wait=1)
        page.until("!!navigator.serviceWorker && !!navigator.serviceWorker.controller", 60,
                   "the service worker did not take the page")
        kept = page.js_async(f"caches.open('velmo-{version.group(1) if version else ''}').then(c => c.keys())"
                             ".then(k => k.map(r => new URL(r.url).pathname))")
        check(kept is not None and len(kept) == len(files), f"offline: every file is kept ({len(kept or [])} of {len(files)})")

        # A new build at the same address: its worker keeps its files under its own version and
        # removes the old one's.
        newer = tempfile.mkdtemp(prefix="velmo-newer-build-")
        for name in os.listdir(site_dir):
            os.symlink(os.path.abspath(os.path.join(site_dir, name)), os.path.join(newer, name))
        os.remove(os.path.join(newer, "service-worker.js"))
        with open(os.path.join(newer, "service-worker.js"), "w") as f:
            f.write(worker.replace(version.group(1), "0123456789abcdef"))
        site.folder = newer
        page.js("navigator.serviceWorker.getRegistration().then(r => r.update())")
        end = time.monotonic() + 60
        while page.js_async("caches.keys()") != ["velmo-0123456789abcdef"] and time.monotonic() < end:
            page.b.pause(0.5)
        stores = page.js_async("caches.keys()")
        check(stores == ["velmo-0123456789abcdef"], f"offline: a new build's worker replaces the old one's store ({stores})")
        site.folder = site_dir
        shutil.rmtree(newer)
        site.stop()
        page.b.call("Page.reload", ignoreCache=False)
        page.until("typeof Module !== 'undefined' && !!Module.calledRun && document.body.classList.contains('playing')",
                   60, "the page did not start again offline")
        page.b.pause(3)
        pic = page.shot(os.path.join(out, "offline-reload.png"))
        check(colours(pic) >= 1000, f"offline: with the server stopped the page reloads and plays ({colours(pic)} colours)")
        page.key("Escape", "Escape", 27)
        page.b.pause(1)
        menu = page.shot(os.path.join(out, "offline-menu.png"))
        check(difference(pic, menu, (0, 500, 0, 500)) > 5, "offline: the game answers its keys (the menu opens)")
        check(not page.errors(), f"offline: no page error {page.errors()[:1]}")
    finally:
        page.close()


def zip_checks(path, site_dir):
    worker = open(os.path.join(site_dir, "service-worker.js")).read()
    files = re.findall(r"'([^']+)'", re.search(r"FILES = \[(.*?)\]", worker).group(1))
    with zipfile.ZipFile(path) as z:
        names = set(z.namelist())
        bad = z.testzip()
    missing = [f for f in files + ["service-worker.js"] if f != "./" and f not in names]
    check("index.html" in names and not missing and bad is None,
          f"zip: index.html at the root of {os.path.basename(path)}, every file of the page ({missing or 'none missing'})")


def main():
    site_dir, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    site = Site(site_dir)
    groups = [("fit", lambda: fit_checks(site, out)), ("fullscreen", lambda: fullscreen_checks(site, out)),
              ("touch", lambda: touch_checks(site, out)), ("keys", lambda: key_checks(site, out)),
              ("loading", lambda: loading_checks(site, out)), ("offline", lambda: offline_checks(site_dir, out))]
    if len(sys.argv) > 3:
        groups.append(("zip", lambda: zip_checks(sys.argv[3], site_dir)))
    only = os.environ.get("VELMO_PAGE_CHECKS", "").split()
    for name, run in groups:
        if only and name not in only:
            continue
        print(f"-- {name}", flush=True)
        try:
            run()
        except (TimeoutError, ConnectionError, RuntimeError) as e:
            check(False, f"{name}: {e}")
    site.stop()
    print(f"{len(failures)} failed" if failures else "every page check passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
