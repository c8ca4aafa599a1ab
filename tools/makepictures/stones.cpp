#include "stones.h"

#include "numeric.h"

#include <cmath>

namespace pictures {

namespace {

constexpr int stoneColours = 64;      // index 0 is black, the rest a ramp
constexpr int samples = 4;            // per pixel and axis, for the edge
constexpr double previewDensity = 0.6;

struct stoneStyle {
    rgb shadow;
    rgb highlight;
};

const stoneStyle blackStyle{{6, 7, 9}, {168, 172, 180}};
const stoneStyle whiteStyle{{120, 117, 108}, {255, 255, 252}};

// Brightness 0..1 of the stone's surface at (dx, dy), both relative to the
// radius. The stone is a flattened lens lit from the upper left.
double brightness(bool white, double dx, double dy)
{
    const double r2 = dx * dx + dy * dy;
    const double q = std::sqrt(std::max(0.0025, 1 - r2));
    const double flatten = white ? 0.55 : 0.50;
    double nx = flatten * dx / q, ny = flatten * dy / q, nz = 1;
    const double norm = std::sqrt(nx * nx + ny * ny + nz * nz);
    nx /= norm;
    ny /= norm;
    nz /= norm;
    // Light from the upper left, the eye straight above.
    const double lx = -0.42, ly = -0.55, lz = 0.72;
    const double ln = std::sqrt(lx * lx + ly * ly + lz * lz);
    const double diffuse = std::max(0.0, (nx * lx + ny * ly + nz * lz) / ln);
    const double hx = lx / ln, hy = ly / ln, hz = lz / ln + 1;
    const double hn = std::sqrt(hx * hx + hy * hy + hz * hz);
    const double nh = std::max(0.0, (nx * hx + ny * hy + nz * hz) / hn);
    if (white) {
        // Shell: bright, a crisp highlight and faint curved growth stripes.
        const double stripes = dsin(46 * (dy + 0.18 * dx * dx + 0.6)) * 0.012 * (1 - r2);
        // A slightly darker edge keeps the stone apart from light wood.
        const double edge = 0.10 * smoothstep(0.86, 1.0, std::sqrt(r2));
        return clamp01(0.55 + 0.40 * diffuse + 0.22 * ipow(nh, 40) + stripes - edge);
    }
    // Slate: matte, one broad soft sheen, a little light reflected from below.
    const double rim = smoothstep(0.75, 1.0, std::sqrt(r2)) * clamp01(0.5 + 0.7 * (dx + dy) / 1.4);
    return clamp01(0.05 + 0.10 * diffuse + 0.40 * ipow(nh, 9) + 0.18 * ipow(nh, 60) + 0.05 * rim);
}

rgb ramp(const stoneStyle& style, double t)
{
    return {channel(mix(style.shadow.r, style.highlight.r, t) / 255), channel(mix(style.shadow.g, style.highlight.g, t) / 255),
            channel(mix(style.shadow.b, style.highlight.b, t) / 255)};
}

std::vector<rgb> stonePalette(const stoneStyle& style)
{
    std::vector<rgb> palette{{0, 0, 0}};
    for (int i = 1; i < stoneColours; ++i) {
        palette.push_back(ramp(style, (i - 1) / double(stoneColours - 2)));
    }
    return palette;
}

// Marks `fraction` of a size x size grid, spread as evenly as possible
// (blue noise): each mark goes where the marks so far are farthest, measured
// with a Gaussian, ties broken by a fixed jitter. Unlike a regular pattern it
// keeps its density when the view samples it at any scale; unlike plain
// random marks it forms no clumps.
std::vector<bool> spreadMarks(int size, double fraction, int seed)
{
    constexpr int reach = 5;
    constexpr double sigma = 1.5;
    std::vector<double> kernel;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            kernel.push_back(dexp(-(dx * dx + dy * dy) / (2 * sigma * sigma)));
    std::vector<double> energy(static_cast<std::size_t>(size) * size);
    for (int i = 0; i < size * size; ++i)
        energy[i] = 1e-3 * unit(hash3(i, seed, 17));
    std::vector<bool> marked(energy.size(), false);
    const int count = static_cast<int>(fraction * size * size + 0.5);
    for (int n = 0; n < count; ++n) {
        int best = -1;
        for (int i = 0; i < size * size; ++i)
            if (!marked[i] && (best < 0 || energy[i] < energy[best]))
                best = i;
        marked[best] = true;
        const int bx = best % size, by = best / size;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const int x = bx + dx, y = by + dy;
                if (x >= 0 && y >= 0 && x < size && y < size)
                    energy[static_cast<std::size_t>(y) * size + x] += kernel[(dy + reach) * (2 * reach + 1) + dx + reach];
            }
    }
    return marked;
}

const std::vector<rgb> maskPalette{{0, 0, 0}, {255, 255, 255}};
constexpr std::uint8_t maskStone = 0, maskWood = 1;

} // namespace

void stoneColour(bool white, double dx, double dy, double& r, double& g, double& b)
{
    const stoneStyle& style = white ? whiteStyle : blackStyle;
    const double t = brightness(white, dx, dy);
    r = mix(style.shadow.r, style.highlight.r, t) / 255;
    g = mix(style.shadow.g, style.highlight.g, t) / 255;
    b = mix(style.shadow.b, style.highlight.b, t) / 255;
}

stonePictures makeStone(bool white, int size)
{
    const auto palette = stonePalette(white ? whiteStyle : blackStyle);
    stonePictures p{indexed(size, size, palette), indexed(size, size, maskPalette),
                    indexed(size, size, palette), indexed(size, size, maskPalette)};
    const double centre = size / 2.0, radius = size / 2.0 - 0.75;
    const std::vector<bool> holes = spreadMarks(size, 1 - previewDensity, white ? 2 : 1);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int covered = 0;
            double sum = 0;
            for (int j = 0; j < samples; ++j)
                for (int i = 0; i < samples; ++i) {
                    const double dx = (x + (i + 0.5) / samples - centre) / radius;
                    const double dy = (y + (j + 0.5) / samples - centre) / radius;
                    if (dx * dx + dy * dy <= 1) {
                        ++covered;
                        sum += brightness(white, dx, dy);
                    }
                }
            const bool inside = 2 * covered >= samples * samples;
            std::uint8_t colour = 0;
            if (inside) {
                colour = static_cast<std::uint8_t>(1 + std::floor(sum / covered * (stoneColours - 2) + 0.5));
            }
            p.image.at(x, y) = colour;
            p.mask.at(x, y) = inside ? maskStone : maskWood;

            // The preview keeps a solid rim, so its outline reads at once, and
            // lets the wood show through evenly spread holes inside.
            const double dx = (x + 0.5 - centre) / radius, dy = (y + 0.5 - centre) / radius;
            const double r = std::sqrt(dx * dx + dy * dy);
            const bool rim = r > 1 - 3.0 / radius;
            const bool shown = inside && (rim || !holes[static_cast<std::size_t>(y) * size + x]);
            p.previewImage.at(x, y) = shown ? colour : 0;
            p.previewMask.at(x, y) = shown ? maskStone : maskWood;
        }
    return p;
}

} // namespace pictures
