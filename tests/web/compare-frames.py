#!/usr/bin/env python3
"""compare-frames.py LINUX_DIR WEB_DIR: compares the frames the Linux velmo-replay saved with
the ones the replay page wrote for the same script and seed. The page draws through our GL layer
on WebGL, rasterised by SwiftShader, whose texture filtering rounds differently from llvmpipe's:
most pixels differ by a level, a few edge pixels more. A frame passes when at least 99% of its
pixels are within 4 levels in every channel and the mean of the largest channel difference is
below 2 levels. Prints a line per frame; exit code 1 on a failure or a missing frame."""
import importlib.util
import os
import sys

shared = importlib.util.spec_from_file_location(
    "compare_frames", os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "windows", "compare-frames.py"))
frames = importlib.util.module_from_spec(shared)
shared.loader.exec_module(frames)


def main():
    pairs = frames.frame_pairs(sys.argv[1], sys.argv[2])
    if pairs is None:
        return 1
    ok = True
    for name, (w, h, ch, a), (w2, h2, ch2, b) in pairs:
        if (w, h) != (w2, h2):
            print(f"{name}: {w}x{h} against {w2}x{h2}  FAIL")
            ok = False
            continue
        near, total, worst = 0, 0, 0
        for ra, rb in zip(a, b):
            for x in range(w):
                d = max(abs(ra[x * ch + i] - rb[x * ch2 + i]) for i in range(3))
                near += d <= 4
                total += d
                worst = max(worst, d)
        share, mean = 100.0 * near / (w * h), total / (w * h)
        good = share >= 99.0 and mean < 2
        ok = ok and good
        print(f"{name}: {share:.2f}% of pixels within 4 levels, mean difference {mean:.2f}, "
              f"largest {worst}{'' if good else '  FAIL'}")
    return 0 if ok else 1


sys.exit(main())
