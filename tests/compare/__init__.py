"""The comparisons of one build's output with another's, for the same script and seed: the Linux
velmo-replay against the Windows build under Wine, the web build in Chromium and the GL 1.1
layer on OpenGL ES 2.0. Each compares with its own rule, since each draws or mixes through
other code:

  frames      frames of two llvmpipe builds (Windows under Wine, the ES 2.0 layer)
  web-frames  frames of the web build, rasterised by SwiftShader
  story       state lines: the same story at every line, and optionally its ending
  mix         the rendered sound: the same format, length and loudness per second

Run as `python3 -m compare KIND ARGS...` with tests/ on PYTHONPATH (scripts/lib/common.sh's
velmo_compare does that); the web checks import load() for the browser's pictures."""
from .frames import load  # noqa: F401
