#!/usr/bin/env python3
"""compare-scene.py DESKTOP WEBGL: runs both builds of the primitive scene and compares their
RGBA frames pixel by pixel; they are to be equal. Exit 77 when either has no context here."""
import subprocess
import sys


def frame(program):
    run = subprocess.run([program], capture_output=True, timeout=30)
    if run.returncode == 77:
        print(f"skipped: {program} has no GL context of its kind here")
        sys.exit(77)
    if run.returncode != 0:
        print(f"{program} failed with exit code {run.returncode}")
        sys.exit(1)
    return run.stdout


desktop, webgl = frame(sys.argv[1]), frame(sys.argv[2])
side = 160
if len(desktop) != side * side * 4 or len(webgl) != len(desktop):
    print(f"frame sizes {len(desktop)} and {len(webgl)}, not {side * side * 4}")
    sys.exit(1)
differ = [i for i in range(0, len(desktop), 4) if desktop[i:i + 3] != webgl[i:i + 3]]
if differ:
    i = differ[0]
    print(f"{len(differ)} of {side * side} pixels differ; the first at ({i // 4 % side}, {i // 4 // side}): "
          f"{tuple(desktop[i:i + 3])} against {tuple(webgl[i:i + 3])}")
    sys.exit(1)
print(f"all {side * side} pixels equal")
