"""The frames two builds of velmo-replay saved for the same script and seed, read with Pillow
(Debian's python3-pil), and the two rules they are held to."""
import os

from PIL import Image, ImageChops


def open_rgb(path):
    """The picture at PATH (a path or a file object) and its channel count: 8-bit RGB or RGBA,
    as the replay driver and the browser write them; anything else is a ValueError."""
    with Image.open(path) as picture:
        if picture.mode not in ("RGB", "RGBA"):
            raise ValueError(f"{path}: only 8-bit RGB or RGBA, not {picture.mode}")
        picture.load()
        return picture.copy()


def load(path):
    """(width, height, channels, rows): each row the bytes of one line, top first."""
    picture = open_rgb(path)
    width, height = picture.size
    channels = len(picture.mode)
    data = picture.tobytes()
    stride = width * channels
    return width, height, channels, [data[y * stride:(y + 1) * stride] for y in range(height)]


def frame_pairs(left, right):
    """The frames of two folders, name by name, opened; None (said why) when the names differ."""
    names = sorted(f for f in os.listdir(left) if f.endswith(".png"))
    if not names or names != sorted(f for f in os.listdir(right) if f.endswith(".png")):
        print(f"the frames differ in number or name: {names}")
        return None
    return [(name, open_rgb(os.path.join(left, name)), open_rgb(os.path.join(right, name))) for name in names]


def largest_differences(a, b):
    """How many pixels have each largest channel difference 0 ... 255, over red, green and blue."""
    red, green, blue = ImageChops.difference(a.convert("RGB"), b.convert("RGB")).split()
    return ImageChops.lighter(ImageChops.lighter(red, green), blue).histogram()


def compare_folders(argv, same_shape, mismatch, judge):
    """Every frame pair of the folders argv[0] and argv[1]: a line each, with judge(counts,
    pixels) -> (good, text) given largest_differences' counts; exit code 1 when any fails, or
    when a pair is not of the same_shape (said with the mismatch suffix)."""
    pairs = frame_pairs(argv[0], argv[1])
    if pairs is None:
        return 1
    ok = True
    for name, a, b in pairs:
        if not same_shape(a, b):
            print(f"{name}: {a.size[0]}x{a.size[1]} against {b.size[0]}x{b.size[1]}{mismatch}")
            ok = False
            continue
        good, text = judge(largest_differences(a, b), a.size[0] * a.size[1])
        ok = ok and good
        print(f"{name}: {text}{'' if good else '  FAIL'}")
    return 0 if ok else 1


def worst(counts):
    return max(d for d, n in enumerate(counts) if n)


def llvmpipe(argv):
    """LINUX_DIR OTHER_DIR: both builds draw with Mesa's llvmpipe, through different GL and GLU
    front ends, so a colour may differ by a level where rounding differs; a frame passes when at
    least 99% of its pixels are equal and none differs by more than 8 levels in a channel. Prints
    a line per frame; exit code 1 on a failure or when a frame is missing on one side."""

    def judge(counts, pixels):
        share = 100.0 * counts[0] / pixels
        return share >= 99.0 and worst(counts) <= 8, f"{share:.2f}% of pixels equal, largest difference {worst(counts)}"

    return compare_folders(argv, lambda a, b: (a.size, a.mode) == (b.size, b.mode), "", judge)


def swiftshader(argv):
    """LINUX_DIR WEB_DIR: the page draws through our GL layer on WebGL, rasterised by
    SwiftShader, whose texture filtering rounds differently from llvmpipe's: most pixels differ
    by a level, a few edge pixels more. A frame passes when at least 99% of its pixels are within
    4 levels in every channel and the mean of the largest channel difference is below 2 levels.
    Prints a line per frame; exit code 1 on a failure or a missing frame."""

    def judge(counts, pixels):
        share = 100.0 * sum(counts[:5]) / pixels
        mean = sum(d * n for d, n in enumerate(counts)) / pixels
        return share >= 99.0 and mean < 2, (f"{share:.2f}% of pixels within 4 levels, mean difference {mean:.2f}, "
                                            f"largest {worst(counts)}")

    return compare_folders(argv, lambda a, b: a.size == b.size, "  FAIL", judge)
