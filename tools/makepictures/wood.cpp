#include "wood.h"

#include "numeric.h"

namespace pictures {

const woodStyle lightWood{{246, 214, 152}, {226, 182, 110}, {170, 112, 52}, 0.85, 11};
const woodStyle darkWood{{178, 114, 62}, {140, 84, 42}, {78, 40, 18}, 1.0, 23};

namespace {

constexpr int woodColours = 128;

rgb ramp(const woodStyle& s, double t)
{
    // t = 0 light, 0.5 middle, 1 dark
    auto lerp = [](std::uint8_t a, std::uint8_t b, double u) {
        return static_cast<std::uint8_t>(channel(mix(a, b, u) / 255.0));
    };
    if (t < 0.5) {
        const double u = t * 2;
        return {lerp(s.light.r, s.middle.r, u), lerp(s.light.g, s.middle.g, u), lerp(s.light.b, s.middle.b, u)};
    }
    const double u = (t - 0.5) * 2;
    return {lerp(s.middle.r, s.dark.r, u), lerp(s.middle.g, s.dark.g, u), lerp(s.middle.b, s.dark.b, u)};
}

// Darkness in 0..1 at (u, v) in the unit square; periodic in both.
double darkness(const woodStyle& s, double u, double v)
{
    const int seed = s.seed;
    // Straight grain running top to bottom, swaying in long smooth waves
    // (whole waves per tile, so the tile still repeats without a seam).
    const double phase0 = 2 * pi * unit(hash3(seed, 1, 0)), phase1 = 2 * pi * unit(hash3(seed, 2, 0));
    const double phase2 = 2 * pi * unit(hash3(seed, 3, 0));
    const double sway = 0.0030 * dsin(2 * pi * (2 * v + u) + phase0) + 0.0016 * dsin(2 * pi * (3 * v - u) + phase1)
                      + 0.0008 * dsin(2 * pi * (5 * v + 2 * u) + phase2);
    const double w = u + sway;

    constexpr int lines = 44; // late-wood lines across one tile
    // Uneven spacing: the rings crowd together and spread apart.
    const double phase = w * lines + 2.6 * periodicFbm(w * 6, 0.0, 6, 1, 3, seed + 13);
    const double f = fract(phase);
    const int line = static_cast<int>(phase - f);
    const double strength = 0.25 + 0.75 * ipow(unit(hash3(((line % lines) + lines) % lines, seed, 3)), 2);
    // Early wood darkens slowly across the ring; the late wood is a narrow
    // darker band with a soft rise and a sharp end.
    const double late = smoothstep(0.62, 0.93, f) * (1 - smoothstep(0.93, 1.0, f));
    double d = 0.36 + 0.05 * f + s.grain * strength * late * 0.45;

    // Faint lines between the rings.
    const double fine = fract(phase * 3.0);
    d += 0.035 * smoothstep(0.6, 0.9, fine) * (1 - smoothstep(0.9, 1.0, fine));
    // Fibres: narrow across the grain, long along it.
    d += 0.050 * periodicFbm(w * 48, v * 1, 48, 1, 2, seed + 19);
    d += 0.045 * periodicNoise(w * 256, v * 2, 256, 2, seed + 29);
    // Broad changes of tone over the board.
    d += 0.10 * periodicFbm(u * 2, v * 1, 2, 1, 2, seed + 31);
    return clamp01(d);
}

} // namespace

indexed makeWood(const woodStyle& style, int size, int shiftX, int shiftY)
{
    std::vector<rgb> palette;
    for (int i = 0; i < woodColours; ++i)
        palette.push_back(ramp(style, i / double(woodColours - 1)));
    indexed picture(size, size, palette);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double d = darkness(style, (x + shiftX + 0.5) / size, (y + shiftY + 0.5) / size);
            picture.at(x, y) = static_cast<std::uint8_t>(d * (woodColours - 1) + 0.5);
        }
    return picture;
}

} // namespace pictures
