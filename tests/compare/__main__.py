"""python3 -m compare KIND ARGS...: one comparison (see the package's page); its exit code."""
import sys

from . import frames, mix, story

KINDS = {"frames": frames.llvmpipe, "web-frames": frames.swiftshader, "story": story.main, "mix": mix.main}

if len(sys.argv) < 2 or sys.argv[1] not in KINDS:
    print(f"usage: python3 -m compare {'|'.join(KINDS)} ARGS...", file=sys.stderr)
    sys.exit(2)
sys.exit(KINDS[sys.argv[1]](sys.argv[2:]))
