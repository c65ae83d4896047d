"""mix LINUX.wav WINDOWS.wav: compares the mixes two builds of velmo-replay rendered
with --audio for the same script and seed. The Linux build mixes with OpenAL Soft, the Windows
build with our own mixer, so samples may differ a little where sounds are resampled; what must
hold is the same format and length, sound in the same places, and every second's loudness within
0.5 dB wherever there is sound. Prints the figures; exit code 1 when the mixes disagree."""
import array
import math
import sys
import wave


def read(path):
    with wave.open(path, "rb") as w:
        fmt = (w.getnchannels(), w.getsampwidth(), w.getframerate())
        samples = array.array("h", w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        samples.byteswap()
    return fmt, samples


def rms(samples, start, end):
    n = max(1, end - start)
    return math.sqrt(sum(s * s for s in samples[start:end]) / n) / 32768.0


def db(v):
    return 20 * math.log10(v) if v > 0 else -math.inf


def main(argv):
    (fa, a), (fb, b) = read(argv[0]), read(argv[1])
    if fa != fb or len(a) != len(b):
        print(f"format or length differ: {fa} {len(a)} against {fb} {len(b)} samples")
        return 1
    channels, _, rate = fa
    second = rate * channels
    worst, silent, loud = 0.0, 0, 0
    for start in range(0, len(a), second):
        ra, rb = rms(a, start, start + second), rms(b, start, start + second)
        if ra < 1e-4 and rb < 1e-4:
            silent += 1
            continue
        if ra < 1e-4 or rb < 1e-4:
            print(f"second {start // second}: sound on one side only ({db(ra):.1f} / {db(rb):.1f} dBFS)")
            return 1
        loud += 1
        worst = max(worst, abs(db(ra) - db(rb)))
    same = sum(1 for x, y in zip(a, b) if x == y)
    err = math.sqrt(sum((x - y) ** 2 for x, y in zip(a, b)) / len(a)) / 32768.0
    print(f"{len(a) // channels} frames at {rate} Hz: {loud} seconds with sound, {silent} silent; "
          f"loudness within {worst:.2f} dB per second; {100.0 * same / len(a):.1f}% of samples equal; "
          f"difference RMS {db(err):.1f} dBFS against {db(rms(a, 0, len(a))):.1f} dBFS of sound")
    return 0 if worst <= 0.5 else 1

