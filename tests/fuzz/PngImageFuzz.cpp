// Any bytes as a PNG file: the decoder never crashes, and what it gives back is consistent —
// either a failure with nothing kept, or a size within the limits and exactly that many pixels.
#include <cstdint>
#include <cstdlib>

#include "platform/PngImage.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PngImage image;
    image.Width = 7; // the decoder must not leave anything from before
    image.Rgba.assign(16, 1);
    const bool ok = DecodePngMemory(data, size, &image);
    if (!ok) {
        Check(image.Width == 0 && image.Height == 0 && image.Rgba.empty());
        return 0;
    }
    Check(image.Width >= 1 && image.Width <= kPngMaxSide && image.Height >= 1 && image.Height <= kPngMaxSide);
    if (image.ColorType == 3) {
        Check(image.Rgba.empty());
    } else {
        Check(image.ColorType == 0 || image.ColorType == 2 || image.ColorType == 4 || image.ColorType == 6);
        Check(image.Rgba.size() == size_t(image.Width) * size_t(image.Height) * 4);
        if (!(image.ColorType & 4))
            for (size_t i = 3; i < image.Rgba.size(); i += 4)
                Check(image.Rgba[i] == 255);
    }
    return 0;
}
