#!/usr/bin/env python3
"""xwd-frame.py DUMP.xwd [OUT.png]: reads a 24/32-bit TrueColor window dump made by `xwd`,
prints "WIDTHxHEIGHT COLOURS" (the number of distinct colours: a painted game frame has
thousands, an empty or black window one), and writes the picture as PNG when asked."""
import struct
import sys

from PIL import Image  # Debian's python3-pil


def read_xwd(path):
    data = open(path, "rb").read()
    header = struct.unpack(">25I", data[:100])
    size, version = header[0], header[1]
    if version != 7:
        raise SystemExit("not an X11 window dump")
    width, height = header[4], header[5]
    bits_per_pixel, bytes_per_line = header[11], header[12]
    byte_order = header[7]  # 0 LSBFirst, 1 MSBFirst
    ncolors = header[19]
    red_mask, green_mask, blue_mask = header[14], header[15], header[16]
    if bits_per_pixel not in (24, 32):
        raise SystemExit("only 24- and 32-bit dumps are read")
    pixels = data[size + 12 * ncolors:]
    step = bits_per_pixel // 8

    def shift(mask):
        s = 0
        while mask and not mask & 1:
            mask >>= 1
            s += 1
        return s

    shifts = [(m, shift(m)) for m in (red_mask, green_mask, blue_mask)]
    rows = []
    for y in range(height):
        line = pixels[y * bytes_per_line:y * bytes_per_line + width * step]
        out = bytearray()
        for x in range(width):
            raw = line[x * step:(x + 1) * step]
            v = int.from_bytes(raw, "little" if byte_order == 0 else "big")
            for mask, s in shifts:
                out.append((v & mask) >> s)
        rows.append(bytes(out))
    return width, height, rows


def write_png(path, width, height, rows):
    Image.frombytes("RGB", (width, height), b"".join(rows)).save(path)


def main():
    width, height, rows = read_xwd(sys.argv[1])
    colours = set()
    for r in rows:
        for i in range(0, len(r), 3):
            colours.add(r[i:i + 3])
    print(f"{width}x{height} {len(colours)}")
    if len(sys.argv) > 2:
        write_png(sys.argv[2], width, height, rows)


main()
