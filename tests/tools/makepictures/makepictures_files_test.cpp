// Checks the committed pictures for what the board drawing relies on.
#include "bmp_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <ostream>
#include <string>

namespace {

// A file that fails to parse marks the test as failed but still returns f, so the caller goes on
// with whatever parseBmp filled in. The fatal ASSERT macros cannot stand here, because they return
// without a value and this function returns one.
bmpFile load(const std::string& name)
{
    bmpFile f;
    const auto bytes = readBytes(dataDir() + name);
    const std::string error = parseBmp(bytes, f);
    EXPECT_EQ(error, "") << name;
    return f;
}

struct fileCase {
    const char* name;
    int bits;
};

// GoogleTest finds PrintTo through the namespace of its argument, so it must stay beside fileCase.
// Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const fileCase& c, std::ostream* os)
{
    *os << c.name;
}

class BoardPicture : public testing::TestWithParam<fileCase> {};

TEST_P(BoardPicture, IsAnUncompressedPalettePictureTheReaderAccepts)
{
    const bmpFile f = load(GetParam().name);
    EXPECT_EQ(f.bitCount, GetParam().bits);
    EXPECT_EQ(f.clrUsed, f.table.size()); // an explicit count, never "all"
}

INSTANTIATE_TEST_SUITE_P(TenFiles, BoardPicture,
                         testing::Values(fileCase{"holz.bmp", 8}, fileCase{"holz2.bmp", 8}, fileCase{"white.bmp", 8},
                                         fileCase{"black.bmp", 8}, fileCase{"wmask.bmp", 1}, fileCase{"bmask.bmp", 1},
                                         fileCase{"wtrans.bmp", 8}, fileCase{"wmtrans.bmp", 1}, fileCase{"btrans.bmp", 8},
                                         fileCase{"bmtrans.bmp", 1}),
                         [](const auto& info) {
                             // Test names may hold letters and digits but no dot, so "holz.bmp"
                             // becomes "holz". The part before the dot must differ between the
                             // files, since two cases of a suite cannot share a name.
                             std::string n = info.param.name;
                             return n.substr(0, n.find('.'));
                         });

// In a mask, black marks the stone and white the wood around it. In an image, black marks the
// pixels left unpainted.
const colourEntry black{0, 0, 0}, white{255, 255, 255};

struct pairCase {
    const char* image;
    const char* mask;
};

void PrintTo(const pairCase& c, std::ostream* os)
{
    *os << c.image;
}

class MaskedPicture : public testing::TestWithParam<pairCase> {};

// The comparison runs both ways: wood must be black in the image, and a stone pixel must not be.
// Even the darkest spot of the black stone therefore needs a colour other than 0, 0, 0.
TEST_P(MaskedPicture, MaskClearsExactlyWhatTheImagePaints)
{
    const bmpFile image = load(GetParam().image), mask = load(GetParam().mask);
    // The order counts too: index 0 is black and index 1 white. This check and the two on the size
    // are fatal because the loop reads both pictures at the same x and y, and index() does not
    // check its range.
    ASSERT_EQ(mask.table, (std::vector<colourEntry>{black, white}));
    ASSERT_EQ(image.width, mask.width);
    ASSERT_EQ(image.height, mask.height);
    int covered = 0;
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x) {
            const bool wood = mask.colour(x, y) == white;
            covered += !wood;
            ASSERT_EQ(wood, image.colour(x, y) == black) << "at " << x << ", " << y;
        }
    // An all-white mask beside an all-black image would pass the loop, so more than a quarter of
    // the picture has to be stone.
    EXPECT_GT(covered, mask.width * mask.height / 4);
}

TEST_P(MaskedPicture, StoneIsCentredInItsPicture)
{
    const bmpFile mask = load(GetParam().mask);
    // The outline is symmetric even where the dithered inside is not.
    for (int y = 0; y < mask.height; ++y) {
        // -1 stands for a row without stone, which is skipped below. Otherwise the margins on both
        // sides must match: in a row 10 wide with stone from 2 to 7, the right margin is 10 - 1 -
        // 7 = 2, the same as the left.
        int first = -1, last = -1;
        for (int x = 0; x < mask.width; ++x)
            if (mask.colour(x, y) == black) {
                last = x;
                if (first < 0)
                    first = x;
            }
        if (first >= 0) {
            EXPECT_EQ(first, mask.width - 1 - last) << "row " << y;
        }
    }
    // From top to bottom only the middle column is measured. If it holds no stone, both values
    // stay -1 and the check fails, as the right side then equals the height.
    int top = -1, bottom = -1;
    for (int y = 0; y < mask.height; ++y)
        if (mask.colour(mask.width / 2, y) == black) {
            bottom = y;
            if (top < 0)
                top = y;
        }
    EXPECT_EQ(top, mask.height - 1 - bottom);
}

INSTANTIATE_TEST_SUITE_P(FourPairs, MaskedPicture,
                         testing::Values(pairCase{"black.bmp", "bmask.bmp"}, pairCase{"white.bmp", "wmask.bmp"},
                                         pairCase{"btrans.bmp", "bmtrans.bmp"}, pairCase{"wtrans.bmp", "wmtrans.bmp"}),
                         [](const auto& info) {
                             std::string n = info.param.image;
                             return n.substr(0, n.find('.'));
                         });

struct previewCase {
    const char* stone;
    const char* stoneMask;
    const char* preview;
    const char* previewMask;
};

void PrintTo(const previewCase& c, std::ostream* os)
{
    *os << c.preview;
}

class PreviewStone : public testing::TestWithParam<previewCase> {};

TEST_P(PreviewStone, IsTheStoneWithPartOfTheWoodShowingThrough)
{
    const auto& p = GetParam();
    const bmpFile stone = load(p.stone), stoneMask = load(p.stoneMask);
    const bmpFile preview = load(p.preview), previewMask = load(p.previewMask);
    // MaskedPicture holds each image to the size of its own mask, so comparing the two masks is
    // enough for all four files to share one set of coordinates.
    ASSERT_EQ(previewMask.width, stoneMask.width);
    ASSERT_EQ(previewMask.height, stoneMask.height);
    for (int y = 0; y < stoneMask.height; ++y)
        for (int x = 0; x < stoneMask.width; ++x) {
            const bool inStone = stoneMask.colour(x, y) == black;
            const bool shown = previewMask.colour(x, y) == black;
            ASSERT_TRUE(!shown || inStone) << "preview outside the stone at " << x << ", " << y;
            if (shown) {
                ASSERT_EQ(preview.colour(x, y), stone.colour(x, y)) << "at " << x << ", " << y;
            }
            // A solid outline, so that the preview reads as a stone at once.
            const bool edge = inStone && (x == 0 || y == 0 || x + 1 == stoneMask.width || y + 1 == stoneMask.height ||
                                          stoneMask.colour(x - 1, y) == white || stoneMask.colour(x + 1, y) == white ||
                                          stoneMask.colour(x, y - 1) == white || stoneMask.colour(x, y + 1) == white);
            // An edge pixel is a stone pixel on the picture's border or with wood directly beside,
            // above or below it; diagonal neighbours do not count. The border is tested first, so
            // that the short circuit keeps the neighbour lookups inside the picture.
            if (edge) {
                ASSERT_TRUE(shown) << "gap in the outline at " << x << ", " << y;
            }
        }
}

TEST_P(PreviewStone, StaysTranslucentAtEveryCellSize)
{
    // The view stretches the mask to the cell by nearest pixel; a regular
    // pattern would turn into solid or empty patches at some sizes.
    const bmpFile stoneMask = load(GetParam().stoneMask), previewMask = load(GetParam().previewMask);
    for (int side = 29; side <= 79; ++side) {
        int inStone = 0, shown = 0, worstBlock = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                // Sampling at the middle of each cell pixel keeps the result below the mask's
                // width. With a mask 60 wide and a cell of 30, x = 0 reads column 1 and x = 29
                // reads column 59, the last.
                const int sx = static_cast<int>((x + 0.5) * stoneMask.width / side);
                const int sy = static_cast<int>((y + 0.5) * stoneMask.height / side);
                inStone += stoneMask.colour(sx, sy) == black;
                shown += previewMask.colour(sx, sy) == black;
            }
        // No 6 x 6 block deep inside the stone may be all wood or all stone:
        // a pattern that beats with the scale makes such patches.
        constexpr int block = 6;
        // The blocks slide pixel by pixel through the middle third of the cell. At side 30 they
        // start at 10 to 14 each way, which gives 25 overlapping blocks.
        for (int by = side / 3; by + block <= 2 * side / 3; ++by)
            for (int bx = side / 3; bx + block <= 2 * side / 3; ++bx) {
                int n = 0;
                for (int y = by; y < by + block; ++y)
                    for (int x = bx; x < bx + block; ++x)
                        n += previewMask.colour(static_cast<int>((x + 0.5) * previewMask.width / side),
                                                static_cast<int>((y + 0.5) * previewMask.height / side)) == black;
                // With n stone pixels and 36 - n of wood, this is the difference between the two:
                // 0 for an even mix, 18 for n = 27, and 36 when the block is all stone or all
                // wood. The limit below thus rejects just the uniform blocks.
                worstBlock = std::max(worstBlock, std::abs(2 * n - block * block));
            }
        const double fraction = double(shown) / inStone;
        EXPECT_GT(fraction, 0.45) << "cell " << side;
        EXPECT_LT(fraction, 0.85) << "cell " << side;
        EXPECT_LT(worstBlock, 6 * 6) << "cell " << side;
    }
}

INSTANTIATE_TEST_SUITE_P(BothColours, PreviewStone,
                         testing::Values(previewCase{"black.bmp", "bmask.bmp", "btrans.bmp", "bmtrans.bmp"},
                                         previewCase{"white.bmp", "wmask.bmp", "wtrans.bmp", "wmtrans.bmp"}),
                         [](const auto& info) { return std::string(info.param.stone[0] == 'b' ? "black" : "white"); });

struct shading {
    double mean = 0;
    int brightestX = 0, brightestY = 0;
};

// Averages the luminance of the painted pixels and finds the brightest one. Black pixels are
// skipped as background, or they would pull the mean of both stones down. Among equally bright
// pixels the strict comparison keeps the first, which is the topmost and then the leftmost. best
// starts below any luminance, so the first painted pixel is always taken.
shading shade(const bmpFile& image)
{
    shading s;
    double best = -1;
    int n = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            if (image.colour(x, y) == black)
                continue;
            const double l = image.luminance(x, y);
            s.mean += l;
            ++n;
            if (l > best) {
                best = l;
                s.brightestX = x;
                s.brightestY = y;
            }
        }
    s.mean /= n;
    return s;
}

TEST(StonePictures, AreDarkAndLightWithTheHighlightTowardsTheUpperLeft)
{
    const bmpFile blackStone = load("black.bmp"), whiteStone = load("white.bmp");
    const shading b = shade(blackStone), w = shade(whiteStone);
    EXPECT_LT(b.mean, 60);
    EXPECT_GT(w.mean, 180);
    for (const auto& [s, image] : {std::pair{b, &blackStone}, std::pair{w, &whiteStone}}) {
        EXPECT_LT(s.brightestX, image->width / 2);
        EXPECT_LT(s.brightestY, image->height / 2);
    }
}

struct woodStats {
    double mean = 0, columnSpread = 0;
};

// columnSpread is the standard deviation of the column averages. Speckle within a column largely
// averages out, and stripes running from side to side add nothing, so a high value means that
// brightness changes from left to right. Two columns averaging 90 and 110 have a mean of 100 and a
// spread of sqrt((100 + 100) / 2) = 10.
woodStats measure(const bmpFile& wood)
{
    woodStats s;
    const int w = wood.width, h = wood.height;
    std::vector<double> column(w, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double l = wood.luminance(x, y);
            s.mean += l;
            column[x] += l / h;
        }
    s.mean /= double(w) * h;
    double spread = 0;
    for (double c : column)
        spread += (c - s.mean) * (c - s.mean);
    s.columnSpread = std::sqrt(spread / w);
    return s;
}

TEST(WoodPictures, Holz2IsTheLightWoodAndHolzTheDark)
{
    EXPECT_GT(measure(load("holz2.bmp")).mean, measure(load("holz.bmp")).mean + 30);
}

TEST(WoodPictures, ShowAGrainAcrossTheBoard)
{
    for (const char* name : {"holz.bmp", "holz2.bmp"})
        EXPECT_GT(measure(load(name)).columnSpread, 3) << name;
}

TEST(WoodPictures, ShareOnePaletteOfAtMost256ColoursWithTheStones)
{
    // Table sizes are added without looking for shared colours, so the sum is an upper bound. Each
    // wood is counted with both stones, but not with the other wood.
    const std::size_t stones = load("white.bmp").table.size() + load("black.bmp").table.size();
    for (const char* name : {"holz.bmp", "holz2.bmp"})
        EXPECT_LE(load(name).table.size() + stones, 256u) << name;
}

TEST(DesktopEntry, StartsTheGameWithItsIcon)
{
    std::ifstream in(dataDir() + "kavanto.desktop");
    ASSERT_TRUE(in) << "no data/kavanto.desktop";
    std::map<std::string, std::string> keys;
    std::string line, section;
    // Only keys under [Desktop Entry] are kept. A line is split at its first equals sign, so a
    // value may contain more of them, and a translated key such as Comment[en] is stored with its
    // suffix. A repeated key keeps its last value.
    while (std::getline(in, line)) {
        if (line.starts_with("["))
            section = line;
        else if (const auto eq = line.find('='); eq != std::string::npos && section == "[Desktop Entry]")
            keys[line.substr(0, eq)] = line.substr(eq + 1);
    }
    EXPECT_EQ(keys["Type"], "Application");
    EXPECT_EQ(keys["Name"], "Kavanto");
    EXPECT_EQ(keys["Exec"], "kavanto %f") << "a game file named by the desktop opens";
    EXPECT_EQ(keys["Icon"], "kavanto");
    EXPECT_EQ(keys["Categories"], "Game;BoardGame;");
    // Looking up a missing key in the map yields an empty string, so an absent entry fails here
    // just as an empty one does.
    EXPECT_FALSE(keys["Comment"].empty());
    // A desktop in English shows each text in English, beside the German.
    for (const std::string text : {"GenericName", "Comment", "Keywords"})
        EXPECT_FALSE(keys[text + "[en]"].empty()) << text;
    // The entry names the icon without folder or extension, so the picture is looked up as
    // kavanto.png in the data folder.
    EXPECT_FALSE(readBytes(dataDir() + keys["Icon"] + ".png").empty());
}

} // namespace
