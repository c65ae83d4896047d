// The sky picture and the two cirrus bands of clouds.
#include <algorithm>
#include <cmath>

#include "tools/gen/pictures/LandscapeParts.h"

namespace gen::pictures::landscape {

void Sky(Album& album) {
    // The sky object is never drawn (the clear colour is the sky); a soft gradient for completeness.
    Canvas& c = album.Add("textures/sky.png", 256, 256, 0, 0, 1, 1);
    PixelPaint(c, [](double u, double v, double* o) {
        const double n = Fbm(u * 6, v * 6, 77, 3) * 0.06;
        o[0] = 0.93 - v * 0.12 + n;
        o[1] = 0.93 - v * 0.08 + n;
        o[2] = 0.9 + v * 0.02 + n;
        o[3] = 1;
    });
}

// A wispy cirrus band: the clouds are 512 x 16 units, drawn at half opacity at most, and drift
// sideways. Both ends thin out into threads long before the picture's edge, a few soft puffs
// swell the band's top, and a slightly darker underside lets it read against a white sky.
void CloudBand(Album& album, const std::string& file, uint32_t seed) {
    Canvas& c = album.Add(file, 1024, 32, 0, 0, 512, 16);
    Rng rng(seed);
    struct Puff {
        double u, width, height;
    };
    std::vector<Puff> puffs;
    for (int i = 0; i < 5; ++i)
        puffs.push_back({rng.Range(0.22, 0.78), rng.Range(0.025, 0.06), rng.Range(0.14, 0.3)});
    const double lean = rng.Sym() * 0.05; // the band climbs or sinks a little along its length
    PixelPaint(c, [=](double u, double v, double* o) {
        const double x = (u - 0.5) * 2;
        // Feathered ends: nothing beyond |x| 0.9, full body only in the middle half.
        const double ends = std::pow(std::clamp((0.9 - std::fabs(x)) / 0.55, 0.0, 1.0), 1.6);
        double swell = 0;
        for (const Puff& p : puffs)
            swell += p.height * Gauss(u - p.u, p.width);
        const double centre = 0.63 + lean * x + 0.06 * (Fbm(u * 4, 7.3, seed + 3, 3) - 0.5);
        const double body = (0.14 + 0.1 * Fbm(u * 7, 1.7, seed + 5, 3)) * (0.35 + 0.65 * ends);
        const double up = std::min(0.54, body + swell * ends), down = std::min(0.3, body * 0.85);
        const double d = v - centre;
        const double s = d < 0 ? -d / up : d / down;
        const double density = std::exp(-s * s * s * 0.9);
        // Streaks along the band; near the ends they break the band into separate threads.
        const double streak = Fbm(u * 10, v * 9, seed + 7, 4);
        const double threads = std::clamp((streak - 0.42) * 4.0, 0.0, 1.0);
        const double texture = (0.78 + 0.35 * streak) * (threads + (1 - threads) * ends);
        // Colour: pale blue-white on top, a soft grey-blue underside.
        const double under = std::clamp((d + up) / (up + down), 0.0, 1.0);
        const double k = std::pow(under, 1.4);
        const double tone = 0.03 * (streak - 0.5);
        o[0] = 0.95 - 0.37 * k + tone;
        o[1] = 0.96 - 0.34 * k + tone;
        o[2] = 1.0 - 0.24 * k + tone;
        o[3] = std::clamp(density * ends * texture, 0.0, 1.0);
    });
    Grain(c, seed, 0.04);
}

} // namespace gen::pictures::landscape
