#!/usr/bin/env python3
"""stop-continue.py: the desktop game stopped and continued, as a suspended laptop or a stopped
process is, draws again at once and goes on from where it was, not from where the clock says.

  stop-continue.py VELMO WAIT_FOR_WINDOW SECONDS   (on an X display)

Starts the game from its folder (a player's options.ini of its own: English, the intro on), waits until the intro is
drawing, stops the process with SIGSTOP for SECONDS, continues it with SIGCONT and watches the
window through Xlib: the first new frame must come within a bound, and it and the frames of the
next moment must still show the intro (the eight-second intro would be long over if the stopped
time were played back); a few seconds later the scene's meadow must be there (the game went on).
Prints the figures; exit code 0 when all hold."""
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# s from SIGCONT to a new frame: a pass of at most a second of steps takes milliseconds, with room
# for a busy machine's scheduling; the played-back intro is what tells the fault apart.
FIRST_FRAME_BOUND = 2.0
MEADOW_DEADLINE = 12.0   # s after SIGCONT for the intro to end and the scene to show


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


class Window:
    """The pixels of one X window, read with XGetImage (32 bits a pixel, blue first)."""

    def __init__(self, window_id):
        self.x = ctypes.CDLL("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XGetImage.restype = ctypes.POINTER(XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                     ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        self.display = self.x.XOpenDisplay(None)
        if not self.display:
            raise SystemExit("stop-continue: no X display")
        self.id = window_id

    def grab(self, width=500, height=500):
        image = self.x.XGetImage(self.display, self.id, 0, 0, width, height, ~0 & 0xFFFFFFFF, 2)
        if not image:
            raise SystemExit("stop-continue: the window's pixels cannot be read")
        i = image.contents
        if i.bits_per_pixel != 32:
            raise SystemExit(f"stop-continue: {i.bits_per_pixel} bits a pixel, not 32")
        data = ctypes.string_at(i.data, i.bytes_per_line * i.height)
        stride = i.bytes_per_line
        self.x.XDestroyImage(image)
        return data, stride


def meadow(frame):
    """The share of the meadow's band (below the title picture, above the intro's text) that is
    green: 0 on the intro's white page, most of it once the scene is there."""
    data, stride = frame
    green = total = 0
    for y in range(300, 345, 3):
        for x in range(60, 440, 4):
            b, g, r = data[y * stride + x * 4], data[y * stride + x * 4 + 1], data[y * stride + x * 4 + 2]
            total += 1
            green += g > b + 20 and g > r
    return green / total


def main():
    velmo, wait_for_window, seconds = sys.argv[1], sys.argv[2], float(sys.argv[3])
    config = tempfile.mkdtemp(prefix="velmo-stop-")
    os.makedirs(os.path.join(config, "velmo"))
    with open(os.path.join(config, "velmo", "options.ini"), "w") as f:
        f.write("[Advanced]\nLocal=en\nLogo=1\n")
    env = dict(os.environ, XDG_CONFIG_HOME=config)
    env.pop("SDL_VIDEODRIVER", None)  # the suite's offscreen driver; the game needs the display
    game = subprocess.Popen([os.path.abspath(velmo)], cwd=os.path.dirname(os.path.abspath(velmo)), env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        line = subprocess.run(["bash", wait_for_window, "Velmo", "10", "500x500"], capture_output=True,
                              text=True).stdout
        if not line:
            print("stop-continue: no 500x500 window appeared")
            return 1
        window = Window(int(line.split()[0], 16))
        # The intro is drawing once the window's pixels change from one moment to the next.
        first, deadline = window.grab(), time.monotonic() + 10
        while window.grab() == first:
            if time.monotonic() > deadline:
                print("stop-continue: the window shows no moving intro")
                return 1
            time.sleep(0.05)
        time.sleep(0.3)
        game.send_signal(signal.SIGSTOP)
        time.sleep(seconds)
        stopped = window.grab()
        game.send_signal(signal.SIGCONT)
        resumed = time.monotonic()
        while True:
            frame = window.grab()
            if frame != stopped:
                break
            if time.monotonic() - resumed > MEADOW_DEADLINE:
                print("stop-continue: the window never changed after SIGCONT")
                return 1
        first_frame = time.monotonic() - resumed
        time.sleep(0.3)
        soon = window.grab()
        shown = max(meadow(frame), meadow(soon))
        while meadow(window.grab()) < 0.5 and time.monotonic() - resumed < MEADOW_DEADLINE:
            time.sleep(0.1)
        later = meadow(window.grab())
        print(f"stopped {seconds:.0f} s; first new frame {first_frame * 1000:.0f} ms after SIGCONT; "
              f"meadow at once {shown:.2f}, later {later:.2f}")
        ok = True
        if first_frame > FIRST_FRAME_BOUND:
            print(f"stop-continue: nothing drawn for {first_frame:.2f} s after SIGCONT")
            ok = False
        if shown > 0.1:
            print("stop-continue: the intro was over at once: the stopped time was played back")
            ok = False
        if later < 0.5:
            print("stop-continue: the scene did not follow the intro")
            ok = False
        game.send_signal(signal.SIGTERM)
        rc = game.wait(10)
        if rc != 0:
            print(f"stop-continue: the game ended with {rc}")
            ok = False
        return 0 if ok else 1
    finally:
        if game.poll() is None:
            game.send_signal(signal.SIGCONT)
            game.kill()
            game.wait()
        shutil.rmtree(config, ignore_errors=True)


sys.exit(main())
