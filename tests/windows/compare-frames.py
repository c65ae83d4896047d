#!/usr/bin/env python3
"""compare-frames.py LINUX_DIR WINDOWS_DIR: compares the frames two builds of velmo-replay saved
for the same script and seed (8-bit RGBA PNGs as the replay driver writes them). Both draw with
Mesa's llvmpipe, through different GL and GLU front ends, so a colour may differ by a level
where rounding differs; a frame passes when at least 99% of its pixels are equal and none
differs by more than 8 levels in a channel. Prints a line per frame; exit code 1 on a failure
or when a frame is missing on one side."""
import os
import struct
import sys
import zlib


def load(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    at, idat = 8, b""
    width = height = channels = 0
    while at < len(data):
        (n,) = struct.unpack(">I", data[at:at + 4])
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + n]
        at += 12 + n
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError("only 8-bit RGB or RGBA, not interlaced")
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    stride, rows, prev, k = width * channels, [], bytearray(width * channels), 0
    for _ in range(height):
        kind, line = raw[k], bytearray(raw[k + 1:k + 1 + stride])
        k += 1 + stride
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = prev[x]
            c = prev[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, channels, rows


def frame_pairs(left, right):
    """The frames of two folders, name by name, loaded; None (said why) when the names differ."""
    names = sorted(f for f in os.listdir(left) if f.endswith(".png"))
    if not names or names != sorted(f for f in os.listdir(right) if f.endswith(".png")):
        print(f"the frames differ in number or name: {names}")
        return None
    return [(name, load(os.path.join(left, name)), load(os.path.join(right, name))) for name in names]


def main():
    pairs = frame_pairs(sys.argv[1], sys.argv[2])
    if pairs is None:
        return 1
    ok = True
    for name, (w, h, ch, a), (w2, h2, ch2, b) in pairs:
        if (w, h, ch) != (w2, h2, ch2):
            print(f"{name}: {w}x{h} against {w2}x{h2}")
            ok = False
            continue
        same, worst = 0, 0
        for ra, rb in zip(a, b):
            for x in range(0, w * ch, ch):
                pa, pb = ra[x:x + 3], rb[x:x + 3]
                if pa == pb:
                    same += 1
                else:
                    worst = max(worst, max(abs(p - q) for p, q in zip(pa, pb)))
        share = 100.0 * same / (w * h)
        good = share >= 99.0 and worst <= 8
        ok = ok and good
        print(f"{name}: {share:.2f}% of pixels equal, largest difference {worst}{'' if good else '  FAIL'}")
    return 0 if ok else 1


if __name__ == "__main__":  # the web checks import load()
    sys.exit(main())
