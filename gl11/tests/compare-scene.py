#!/usr/bin/env python3
"""compare-scene.py DESKTOP WEBGL: runs both builds of the primitive scene and compares their
RGBA frames pixel by pixel; they are to be equal, and so is the web GL's frame drawn again after
its context was thrown away and what it held rebuilt (--restore). A build without a context of
its kind here (it exits 77) fails the check, saying so: nothing was compared."""
import subprocess
import sys


def frame(*program):
    run = subprocess.run(program, capture_output=True, timeout=30)
    if run.returncode == 77:
        print(f"cannot run: {program} has no GL context of its kind here")
        sys.exit(1)
    if run.returncode != 0:
        print(f"{program} failed with exit code {run.returncode}")
        sys.exit(1)
    return run.stdout


side = 160
desktop = frame(sys.argv[1])
failed = False
for name, webgl in (("web GL", frame(sys.argv[2])), ("web GL after a restore", frame(sys.argv[2], "--restore"))):
    if len(desktop) != side * side * 4 or len(webgl) != len(desktop):
        print(f"{name}: frame sizes {len(desktop)} and {len(webgl)}, not {side * side * 4}")
        failed = True
        continue
    differ = [i for i in range(0, len(desktop), 4) if desktop[i:i + 3] != webgl[i:i + 3]]
    if differ:
        i = differ[0]
        print(f"{name}: {len(differ)} of {side * side} pixels differ; the first at ({i // 4 % side}, "
              f"{i // 4 // side}): {tuple(desktop[i:i + 3])} against {tuple(webgl[i:i + 3])}")
        failed = True
        continue
    print(f"{name}: all {side * side} pixels equal")
sys.exit(1 if failed else 0)
