#!/usr/bin/env python3
"""lifecycle_checks.py BASE_URL OUT_DIR [--hidden SECONDS]: the game's page through the things
that happen to every page, in headless Chromium (tests/web/chromium.py, every wait bounded):

  hidden      another tab is put in front for a while (the page is really hidden: no display
              frames, document.hidden): its sound is suspended meanwhile and runs after, the
              first frame after it equals the last one before (the game stood still), and no
              loop pass after it takes longer than a few frames;
  context     the WebGL context is lost and restored (WEBGL_lose_context): the page takes the
              loss, the frame after the restore equals the one before the loss, the game goes on;
  no-webgl    a browser without WebGL (--disable-3d-apis),
  no-data     the data package's download fails (no answer, or HTTP 404),
  no-code     the program's download fails (no answer, or HTTP 404),
  bad-code    the program is not WebAssembly: each says why on the page.

Frames are compared with the web build's rule of tests/compare/; pictures are left in OUT_DIR. Prints a
line per check; exit code 1 when one fails."""
import argparse
import base64
import contextlib
import io
import os
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
sys.path.insert(0, os.path.dirname(here))
import chromium  # noqa: E402
import compare.frames  # noqa: E402

# A pass after the page comes back may take a few frames' time: the longest of the ordinary passes
# before it, three times over, and at least this (a minute played back in one pass took 0.8 s).
LONGEST_PASS_MS = 250
GAME = "index.html?Local=en&Logo=0"

# Watches the page's display frames: how long the longest callback took, a picture of the canvas
# right after the next one when asked (after a restored context: the next one after that), and one
# as the page is hidden.
HOOK = """
(function () {
  var raf = window.requestAnimationFrame.bind(window);
  var life = window.__life = { longest: 0, frames: 0, grab: false, shot: null, restored: false };
  var pixels = null, width = 0, height = 0;
  function canvas() { return document.getElementById('canvas'); }
  // The frame just drawn, read before the browser takes it to the screen (and clears it).
  function read() {
    var c = canvas(), gl = c.getContext('webgl');
    if (!pixels || width !== c.width || height !== c.height) {
      width = c.width; height = c.height; pixels = new Uint8Array(width * height * 4);
    }
    gl.readPixels(0, 0, width, height, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
  }
  function picture() {
    var out = document.createElement('canvas');
    out.width = width; out.height = height;
    var g = out.getContext('2d'), image = g.createImageData(width, height);
    for (var y = 0; y < height; ++y)
      image.data.set(pixels.subarray((height - 1 - y) * width * 4, (height - y) * width * 4), y * width * 4);
    g.putImageData(image, 0, 0);
    return out.toDataURL('image/png');
  }
  window.requestAnimationFrame = function (callback) {
    return raf(function (t) {
      var start = performance.now();
      callback(t);
      var spent = performance.now() - start;
      life.frames++;
      if (spent > life.longest) life.longest = spent;
      if (life.keepLast) read();
      if (life.loseNext) {
        life.loseNext = false;
        read();
        life.before = picture();
        life.lose.loseContext();
      }
      if (life.grab && (!life.afterRestore || life.restored)) {
        life.grab = false;
        read();
        life.shot = picture();
      }
    });
  };
  document.addEventListener('visibilitychange', function () {
    if (document.hidden && pixels) { life.hiddenShot = picture(); life.framesAtHide = life.frames; }
  });
  document.addEventListener('webglcontextrestored', function () { life.restored = true; }, true);
})();
"""


class Failure(Exception):
    pass


def open_game(b, url):
    b.call("Page.addScriptToEvaluateOnNewDocument", source=HOOK)
    b.call("Page.navigate", url=url)
    b.wait_for("typeof Module !== 'undefined' && !!Module.calledRun", 60, "the game did not start")
    b.pause(3)


def save(data_url, folder, name):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(base64.b64decode(data_url.split(",", 1)[1]))


def same_frame(out, name, before, after):
    """Saves both pictures as OUT/NAME-before/NAME.png and OUT/NAME-after/NAME.png and holds them
    against each other with the frame check's tolerance."""
    a, b = os.path.join(out, name + "-before"), os.path.join(out, name + "-after")
    save(before, a, name + ".png")
    save(after, b, name + ".png")
    said = io.StringIO()
    with contextlib.redirect_stdout(said):
        code = compare.frames.swiftshader([a, b])
    return code == 0, said.getvalue().strip()


def check_hidden(b, base, out, seconds):
    open_game(b, base + "/" + GAME)
    b.evaluate("__life.keepLast = true; __life.longest = 0")
    b.pause(3)
    ordinary = b.evaluate("__life.longest")
    before = chromium.audio_state(b)
    if before != "running":
        raise Failure(f"the sound is {before} before the page is hidden")
    tab = b.call("Target.createTarget", url="about:blank")["targetId"]
    b.wait_for("document.hidden", 10, "the page was not hidden by another tab")
    b.pause(2)
    away = chromium.audio_state(b)
    frames = b.evaluate("__life.frames - __life.framesAtHide")
    b.pause(max(seconds - 2, 0))
    b.evaluate("__life.longest = 0; __life.grab = true")
    b.call("Target.closeTarget", targetId=tab)
    b.call("Page.bringToFront")
    b.wait_for("!document.hidden && __life.shot", 20, "no frame after the page was shown again")
    b.pause(2)
    after = chromium.audio_state(b)
    longest = b.evaluate("__life.longest")
    same, how = same_frame(out, "hidden", b.evaluate("__life.hiddenShot"), b.evaluate("__life.shot"))
    print(f"hidden {seconds:.0f} s: sound {before} / {away} / {after}; display frames while hidden {frames}; "
          f"longest pass after {longest:.0f} ms (before {ordinary:.0f} ms); first frame against the last: {how}")
    if away != "suspended":
        raise Failure(f"the sound went on while the page was hidden ({away})")
    if after != "running":
        raise Failure(f"the sound did not come back ({after})")
    if longest > max(LONGEST_PASS_MS, 3 * ordinary):
        raise Failure(f"a pass of {longest:.0f} ms after the page came back")
    if not same:
        raise Failure("the game did not go on from where it was: the frame after is another moment")


def check_context(b, base, out):
    open_game(b, base + "/" + GAME)
    # Lost right after a frame was drawn and read, so that frame is the last before the loss.
    b.evaluate("__life.lose = document.getElementById('canvas').getContext('webgl')"
               ".getExtension('WEBGL_lose_context'); __life.loseNext = true")
    before = b.wait_for("__life.before", 10, "the context was not lost")
    b.pause(2)
    lost = b.evaluate("document.getElementById('canvas').getContext('webgl').isContextLost()")
    b.evaluate("__life.afterRestore = true; __life.grab = true; __life.lose.restoreContext()")
    after = b.wait_for("__life.shot", 20, "no frame after the context was restored")
    same, how = same_frame(out, "context", before, after)
    b.pause(2)
    b.evaluate("__life.afterRestore = false; __life.shot = null; __life.grab = true")
    later = b.wait_for("__life.shot", 10, "no frame later on")
    save(later, out, "context-later.png")
    goes_on, _ = same_frame(out, "context-goes-on", after, later)
    errors = [e for e in b.events if e.get("method") == "Runtime.exceptionThrown"]
    print(f"context lost and restored: lost meanwhile {lost}; frame after against before: {how}; "
          f"the game went on {not goes_on}; page errors {len(errors)}")
    if not lost:
        raise Failure("the context was not lost")
    if not same:
        raise Failure("the frame after the restore is not the frame before the loss")
    if goes_on:
        raise Failure("the game stands still after the restore")
    if errors:
        raise Failure("the page threw: " + str(errors[0]["params"]["exceptionDetails"])[:300])


def message(b, url, pattern=None, answer=None):
    """Loads the page with its requests for pattern failed (no answer from the server), or
    answered with (HTTP status, body), and returns what the page then says."""
    if pattern:
        b.call("Fetch.enable", patterns=[{"urlPattern": pattern}])
    b.call("Page.navigate", url=url)
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        e = b.wait_event(0.2)
        if e and e.get("method") == "Fetch.requestPaused":
            rid = e["params"]["requestId"]
            if answer is None:
                b.call("Fetch.failRequest", requestId=rid, errorReason="Failed")
            else:
                b.call("Fetch.fulfillRequest", requestId=rid, responseCode=answer[0],
                       body=base64.b64encode(answer[1]).decode())
            continue
        text = b.evaluate("(() => { const m = document.getElementById('cannot-start');"
                          " return m && m.offsetWidth > 0 ? m.textContent : ''; })()")
        if text:
            return text
    raise Failure("the page said nothing within 60 s")


MESSAGES = [
    # name, Chromium flags, requests to fail (and the answer given instead), words the message must have
    ("no-webgl", ["--disable-3d-apis"], None, None, ["WebGL"]),
    ("no-data", [], "*velmo.data", None, ["velmo.data", "downloaded"]),
    ("data-404", [], "*velmo.data", (404, b"not here"), ["velmo.data", "downloaded"]),
    ("no-code", [], "*velmo.wasm", None, ["velmo.wasm", "downloaded"]),
    ("code-404", [], "*velmo.wasm", (404, b"not here"), ["velmo.wasm", "HTTP 404"]),
    ("bad-code", [], "*velmo.wasm", (200, b"not a program"), ["could not start"]),
]


def main():
    p = argparse.ArgumentParser()
    p.add_argument("base")
    p.add_argument("out")
    p.add_argument("--hidden", type=float, default=60, help="seconds the page stays hidden")
    p.add_argument("--only", help="run only this check")
    args = p.parse_args()
    os.makedirs(args.out, exist_ok=True)
    checks = [("hidden", [], lambda b: check_hidden(b, args.base, args.out, args.hidden)),
              ("context", [], lambda b: check_context(b, args.base, args.out))]
    for name, flags, pattern, answer, words in MESSAGES:
        def check(b, pattern=pattern, answer=answer, words=words, name=name):
            text = message(b, args.base + "/" + GAME, pattern, answer)
            shot = b.call("Page.captureScreenshot", format="png")
            save("data:," + shot["data"], args.out, name + ".png")
            print(f"{name}: \"{text}\"")
            missing = [w for w in words if w not in text]
            if missing:
                raise Failure(f"the message does not say {missing}")
        checks.append((name, flags, check))
    ok = True
    for name, flags, check in checks:
        if args.only and name != args.only:
            continue
        b = chromium.Browser(args.hidden + 120, flags=flags)
        try:
            check(b)
        except (Failure, TimeoutError, ConnectionError, RuntimeError) as e:
            print(f"FAIL {name}: {e}")
            ok = False
        finally:
            b.close()
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
