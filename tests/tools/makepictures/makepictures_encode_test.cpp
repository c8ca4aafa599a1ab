// The BMP writer against an independent reader, at sizes whose rows need
// padding and whose pixels share bytes.
#include "bmp_file.h"
#include "pixmap.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

namespace {

struct sizeCase {
    int width, height, bits;
};

// GoogleTest finds this by the argument's type and shows 33x2x1 instead of raw bytes.
void PrintTo(const sizeCase& c, std::ostream* os)
{
    *os << c.width << "x" << c.height << "x" << c.bits;
}

class BmpWriter : public testing::TestWithParam<sizeCase> {};

TEST_P(BmpWriter, RoundTripsEveryPixelAndColour)
{
    const auto [w, h, bits] = GetParam();
    // 11 and 200 leave the table short of the 16 and 256 the depth allows, so the writer has to
    // store the real count.
    const int colours = bits == 1 ? 2 : bits == 4 ? 11 : 200;
    std::vector<pictures::rgb> palette;
    // The red value is the index itself, so no two entries are equal; blue wraps at 256, entry 37
    // getting 259 - 256 = 3.
    for (int i = 0; i < colours; ++i)
        palette.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), static_cast<std::uint8_t>(i * 7)});
    pictures::indexed picture(w, h, palette);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            picture.at(x, y) = static_cast<std::uint8_t>((x * 5 + y * 3) % colours);

    bmpFile f;
    // Stops here on an error, because the fields below would then mean nothing.
    ASSERT_EQ(parseBmp(pictures::encodeBmp(picture, bits), f), "");
    EXPECT_EQ(f.width, w);
    EXPECT_EQ(f.height, h);
    EXPECT_EQ(f.bitCount, bits);
    EXPECT_EQ(f.clrUsed, static_cast<std::uint32_t>(colours));
    ASSERT_EQ(f.table.size(), palette.size());
    for (int i = 0; i < colours; ++i)
        EXPECT_EQ(f.table[i], (colourEntry{palette[i].r, palette[i].g, palette[i].b}));
    EXPECT_EQ(f.indices, picture.pixels); // also proves the rows come out top row first
}

// Among the row lengths are 33 one-bit pixels (5 bytes padded to 8), 9 four-bit pixels (also 5 to
// 8) and 96 bytes, which need no padding.
INSTANTIATE_TEST_SUITE_P(Sizes, BmpWriter,
                         testing::Values(sizeCase{1, 1, 1}, sizeCase{7, 3, 1}, sizeCase{33, 2, 1}, sizeCase{3, 5, 4},
                                         sizeCase{9, 2, 4}, sizeCase{5, 4, 8}, sizeCase{13, 3, 8}, sizeCase{96, 2, 8}));

TEST(BmpWriter, RefusesWhatTheBitDepthCannotHold)
{
    // One more than the 16 colours of 4 bits.
    pictures::indexed tooManyColours(2, 2, std::vector<pictures::rgb>(17));
    EXPECT_THROW(pictures::encodeBmp(tooManyColours, 4), std::logic_error);

    pictures::indexed indexTooLarge(2, 2, std::vector<pictures::rgb>(2));
    // The palette ends at index 1, and one bit cannot hold a 2.
    indexTooLarge.at(1, 1) = 2;
    EXPECT_THROW(pictures::encodeBmp(indexTooLarge, 1), std::logic_error);
}

} // namespace
