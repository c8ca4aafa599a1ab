/*
 * Draws the program and document icons from scenes, functions that give a colour with alpha for a
 * point of the unit square. A scene is averaged into pixels by render; quantise then maps these to
 * the 16 colours of iconPalette, while the true-colour icon keeps its alpha. A document icon of 16
 * pixels or less skips all this and is read from a table of letters.
 */
#include "icons.h"

#include "numeric.h"
#include "stones.h"

#include <cmath>
#include <functional>
#include <string_view>

namespace pictures {

namespace {

struct colour {
    double r = 0, g = 0, b = 0, a = 0;
};

colour over(colour top, colour below)
{
    // Half-transparent black over opaque white gives a = 1 and a channel of (0 * 0.5 + 1 * 1 *
    // 0.5) / 1 = 0.5.
    const double a = top.a + below.a * (1 - top.a);
    if (a <= 0)
        return {};
    auto c = [&](double t, double u) { return (t * top.a + u * below.a * (1 - top.a)) / a; };
    return {c(top.r, below.r), c(top.g, below.g), c(top.b, below.b), a};
}

using scene = std::function<colour(double x, double y)>; // x, y in 0..1

// Average of 8 x 8 samples per pixel.
std::vector<colour> render(const scene& draw, int size)
{
    constexpr int n = 8;
    std::vector<colour> out;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            colour sum;
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) {
                    const colour c = draw((x + (i + 0.5) / n) / size, (y + (j + 0.5) / n) / size);
                    // Weighted by alpha, so clear samples do not darken an edge: 32 opaque white
                    // samples out of 64 give white with alpha 0.5.
                    sum.r += c.r * c.a;
                    sum.g += c.g * c.a;
                    sum.b += c.b * c.a;
                    sum.a += c.a;
                }
            if (sum.a > 0)
                out.push_back({sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / (n * n)});
            else
                out.push_back({});
        }
    return out;
}

// The order matters: entry 0 is the clear one, and the letters in makeDocumentIcon are positions
// in this list.
const std::vector<rgb> iconPalette{
    {192, 192, 192}, // transparent
    {0, 0, 0},       {34, 34, 38},    {70, 70, 76},    {120, 120, 126}, {176, 176, 180},
    {220, 220, 218}, {255, 255, 255}, {250, 220, 160}, {234, 194, 124}, {214, 166, 96},
    {180, 126, 62},  {128, 80, 36},   {72, 42, 18},    {246, 246, 240}, {150, 150, 150},
};

indexed quantise(const std::vector<colour>& pixels, int size)
{
    indexed out(size, size, iconPalette);
    // Entry 0 is left out of the search, so an opaque pixel cannot turn clear by its colour; the 1
    // added below restores the index.
    const std::vector<rgb> opaque(iconPalette.begin() + 1, iconPalette.end());
    for (int i = 0; i < size * size; ++i) {
        const colour& c = pixels[i];
        out.pixels[i] = c.a < 0.5 ? iconTransparent : static_cast<std::uint8_t>(1 + nearest(opaque, c.r, c.g, c.b));
    }
    return out;
}

colour stoneAt(double x, double y, double cx, double cy, double radius, bool white)
{
    const double dx = (x - cx) / radius, dy = (y - cy) / radius;
    if (dx * dx + dy * dy > 1)
        return {};
    colour c{0, 0, 0, 1};
    stoneColour(white, dx, dy, c.r, c.g, c.b);
    return c;
}

// A soft shadow below and right of a stone.
colour shadowAt(double x, double y, double cx, double cy, double radius)
{
    const double dx = x - cx - 0.12 * radius, dy = y - cy - 0.16 * radius;
    const double d = std::sqrt(dx * dx + dy * dy) / radius;
    return {0, 0, 0, 0.45 * (1 - smoothstep(0.85, 1.15, d))};
}

bool insideRounded(double x, double y, double lo, double hi, double corner)
{
    // Clamps to the rectangle between the corner centres and measures from there. With lo 0.04 and
    // corner 0.08, (0.05, 0.05) clamps to (0.12, 0.12); 2 * 0.07 * 0.07 = 0.0098 exceeds 0.0064,
    // so the point is outside.
    const double cx = std::min(std::max(x, lo + corner), hi - corner);
    const double cy = std::min(std::max(y, lo + corner), hi - corner);
    const double dx = x - cx, dy = y - cy;
    return x >= lo && x <= hi && y >= lo && y <= hi && dx * dx + dy * dy <= corner * corner;
}

colour woodAt(double x, double y)
{
    const double grain = 0.5 + 0.5 * dsin(2 * pi * (x * 9 + 0.6 * periodicNoise(x * 3, y * 2, 3, 2, 5)));
    // The sixth power is near 0 for most of the wave (0.5 gives 1 / 64), which keeps the dark
    // streaks narrow.
    const double t = 0.25 + 0.35 * ipow(grain, 6);
    return {mix(242, 176, t) / 255, mix(204, 122, t) / 255, mix(138, 58, t) / 255, 1};
}

scene programScene(int size)
{
    // Small icons show fewer lines and larger stones, so that they stay legible.
    const bool small = size < 32;
    const double lo = 0.04, hi = 0.96;
    const double spacing = small ? 0.40 : 0.27;
    // Large icons get lines at least one pixel wide; 0.012 takes over from size 84.
    const double line = small ? 1.2 / size : std::max(1.0 / size, 0.012);
    const double radius = spacing * 0.49;
    const double a = 0.5 - spacing / 2, b = 0.5 + spacing / 2;
    struct placed {
        double x, y;
        bool white;
    };
    const placed stones[4] = {{a, a, false}, {b, a, true}, {a, b, true}, {b, b, false}};
    // Captured by value, since the scene is called after this function has returned.
    return [=](double x, double y) {
        if (!insideRounded(x, y, lo, hi, 0.08))
            return colour{};
        colour c = woodAt(x, y);
        // Edge of the board, a little darker.
        const double edge = std::min(std::min(x - lo, hi - x), std::min(y - lo, hi - y));
        if (edge < 0.035)
            c = over({0.35, 0.2, 0.08, 0.35}, c);
        for (int k = -4; k <= 3; ++k) {
            // k = -1 and k = 0 give a and b, the lines under the stones: 0.365 and 0.635 at
            // spacing 0.27.
            const double p = 0.5 + (k + 0.5) * spacing;
            const bool onLine = std::abs(x - p) < line / 2 || std::abs(y - p) < line / 2;
            if (onLine && edge > 0.08)
                c = over({0.1, 0.06, 0.02, 0.9}, c);
        }
        // All shadows are laid before the first stone, so none falls on a neighbouring stone.
        for (const placed& s : stones)
            c = over(shadowAt(x, y, s.x, s.y, radius), c);
        for (const placed& s : stones) {
            const colour stone = stoneAt(x, y, s.x, s.y, radius, s.white);
            if (stone.a > 0)
                c = over(stone, c);
        }
        return c;
    };
}

// A sheet with its top right corner folded over, a black and a white stone on it.
scene documentScene(int size)
{
    const double left = 0.14, right = 0.86, top = 0.04, bottom = 0.96, fold = 0.28;
    const double line = std::max(1.0 / size, 0.03);
    const colour ink{0.2, 0.2, 0.2, 1}, paper{0.97, 0.97, 0.95, 1}, flap{0.80, 0.80, 0.78, 1};
    return [=](double x, double y) {
        if (x < left || x > right || y < top || y > bottom)
            return colour{};
        const double fx = x - (right - fold), fy = y - top;
        const bool corner = fx > 0 && fy < fold;
        // (0.80, 0.10) has fx 0.22 and fy 0.06 and is cut away; (0.65, 0.25) has 0.07 and 0.21 and
        // lies on the flap.
        if (corner && fx > fy)
            return colour{}; // cut away above the fold
        const bool sheetEdge = x < left + line || x > right - line || y < top + line || y > bottom - line;
        // The fold runs diagonally, so 1.4 * line measured along fx is about one line width across
        // it.
        const bool flapEdge = corner && (fx > fy - 1.4 * line || fx < line || fy > fold - line);
        colour c = sheetEdge || flapEdge ? ink : corner ? flap : paper;
        const double r = 0.155;
        // The centres are 0.31 apart and the radius is 0.155, so the stones just touch.
        for (auto [sx, sy, white] : {std::tuple{0.345, 0.64, false}, std::tuple{0.655, 0.64, true}}) {
            const colour s = stoneAt(x, y, sx, sy, r, white);
            if (s.a > 0) {
                // An outline keeps the white stone apart from the paper.
                const double d = std::sqrt((x - sx) * (x - sx) + (y - sy) * (y - sy)) / r;
                // Since d is in radii, 1.2 / (r * size) is 1.2 pixels; at size 32 the outline
                // starts near d = 0.76.
                c = white && d > 1 - 1.2 / (r * size) ? colour{0.35, 0.35, 0.35, 1} : s;
            }
        }
        return c;
    };
}

} // namespace

indexed makeProgramIcon(int size)
{
    return quantise(render(programScene(size), size), size);
}

truecolour makeProgramIconTrueColour(int size)
{
    const auto pixels = render(programScene(size), size);
    truecolour out(size, size);
    for (int i = 0; i < size * size; ++i) {
        const colour& c = pixels[i];
        out.pixels[i] = {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
    }
    return out;
}

indexed makeDocumentIcon(int size)
{
    if (size > 16)
        return quantise(render(documentScene(size), size), size);
    // Drawn by hand: at 16 pixels a rendered page and stones turn to mush.
    constexpr std::string_view letters = ".kcdglLw......pG";
    static const char* const art[16] = {
        "................", "..kkkkkkkk......", "..kppppppkk.....", "..kppppppkLk....",
        "..kppppppkLLk...", "..kppppppkkkkk..", "..kppppppppppk..", "..kppppppppppk..",
        "..kppccppggppk..", "..kpcdccgwwgpk..", "..kpccccgwLgpk..", "..kppccppggppk..",
        "..kppppppppppk..", "..kppppppppppk..", "..kkkkkkkkkkkk..", "................",
    };
    // Sizes below 16 get this 16 by 16 picture too. Each letter in art must occur in letters,
    // where its position is the palette index, 14 for p; a missing one would become 255.
    indexed out(16, 16, iconPalette);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            out.at(x, y) = static_cast<std::uint8_t>(letters.find(art[y][x]));
    return out;
}

} // namespace pictures
