/*
 * Paints a 5 by 5 sample board in memory: wood tiles first, then the grid, then stones from a
 * fixed layout. Each stone is stretched over its cell twice, its mask with AND and then its image
 * with OR; previews take the same path with their own pair of pictures.
 */
#include "compose.h"

namespace pictures {

namespace {

void stretchCombine(truecolour& target, int left, int top, int side, const indexed& picture, bool andOp)
{
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Samples at pixel centres: 4 columns stretched to 8 give column 2 for x = 5 (5.5 * 4
            // / 8 = 2.75), and the last x stays below the width.
            const int sx = static_cast<int>((x + 0.5) * picture.width / side);
            const int sy = static_cast<int>((y + 0.5) * picture.height / side);
            const rgb c = picture.palette[picture.at(sx, sy)];
            if (left + x < 0 || top + y < 0 || left + x >= target.width || top + y >= target.height)
                continue;
            rgba& d = target.at(left + x, top + y);
            if (andOp) {
                d.r &= c.r;
                d.g &= c.g;
                d.b &= c.b;
            } else {
                d.r |= c.r;
                d.g |= c.g;
                d.b |= c.b;
            }
        }
}

} // namespace

truecolour composeBoard(const indexed& wood, const stonePictures& black, const stonePictures& white, int s)
{
    constexpr int n = 5;
    const int side = 40 + n * s;
    truecolour out(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const rgb c = wood.palette[wood.at(x % wood.width, y % wood.height)];
            out.at(x, y) = {c.r, c.g, c.b, 255};
        }
    // With s = 40 the side is 240 and the origin 40, half a cell inside a 20-pixel border.
    const int origin = (side - (n - 1) * s) / 2;
    for (int i = 0; i < n; ++i)
        for (int t = 0; t < (n - 1) * s; ++t)
            for (int w = -1; w <= 1; ++w) {
                out.at(origin + i * s + w, origin + t) = {0, 0, 0, 255};
                out.at(origin + t, origin + i * s + w) = {0, 0, 0, 255};
            }
    // 'b' black, 'w' white, 'B' and 'W' previews.
    const char* layout[n] = {"bw..B", "wbw..", ".b...", "..W.b", "w..wb"};
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            const char c = layout[y][x];
            if (c == '.')
                continue;
            const stonePictures& p = (c == 'b' || c == 'B') ? black : white;
            const bool preview = c == 'B' || c == 'W';
            const int left = origin + x * s - s / 2, top = origin + y * s - s / 2;
            // The mask must go first: AND clears the bits that OR then fills, and an AND
            // afterwards would cut into the image. The size s - 1 leaves a pixel free between
            // neighbours.
            stretchCombine(out, left, top, s - 1, preview ? p.previewMask : p.mask, true);
            stretchCombine(out, left, top, s - 1, preview ? p.previewImage : p.image, false);
        }
    return out;
}

} // namespace pictures
