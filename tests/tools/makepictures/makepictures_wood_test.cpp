// The wood is tiled over the window, so it must continue across its own edges.
#include "wood.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct shiftCase {
    int x, y;
};

void PrintTo(const shiftCase& c, std::ostream* os)
{
    *os << c.x << "," << c.y;
}

class WoodTile : public testing::TestWithParam<shiftCase> {};

TEST_P(WoodTile, ContinuesAcrossItsEdges)
{
    // A tile cut out half a tile further on is the tile rolled by half: the
    // seam of one lies in the middle of the other.
    constexpr int size = 128;
    const auto [dx, dy] = GetParam();
    for (const pictures::woodStyle* style : {&pictures::lightWood, &pictures::darkWood}) {
        const pictures::indexed tile = pictures::makeWood(*style, size);
        const pictures::indexed shifted = pictures::makeWood(*style, size, dx, dy);
        int off = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const int a = shifted.at(x, y), b = tile.at((x + dx) % size, (y + dy) % size);
                ASSERT_LE(std::abs(a - b), 1) << "at " << x << ", " << y;
                off += a != b;
            }
        // Only rounding may differ.
        EXPECT_LT(off, size * size / 1000);
    }
}

INSTANTIATE_TEST_SUITE_P(HalfAndWhole, WoodTile,
                         testing::Values(shiftCase{64, 0}, shiftCase{0, 64}, shiftCase{64, 64}, shiftCase{128, 128}));

} // namespace
