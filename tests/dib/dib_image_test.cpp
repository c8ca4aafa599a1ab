/*
 * Feeds BMP files built in memory to CDibImage::Read and checks both halves of its contract: which
 * pixels, colours and header fields come out of an accepted file, and which DibStatus a refused
 * one gets. Each test describes a file in a bmpLayout, makeBmp turns that into bytes, and the
 * image is then questioned through its accessors. The refusal cases change a few fields of the
 * default layout, so they depend on that default being readable. A few tests cut or patch the
 * finished bytes instead, for files the layout is not used to describe.
 */
#include "dib/dib_image.h"

#include <gtest/gtest.h>

#include <cstring>

#include "bmp_writer.h"

namespace {

// The byte vector dies when this returns, so whatever a test reads from the image afterwards must
// come from the image's own storage.
DibStatus readInto(CDibImage& image, const bmpLayout& layout) {
  const std::vector<std::uint8_t> bytes = makeBmp(layout);
  return image.Read(bytes);
}

struct depthCase {
  int bitCount;
  int width;
  int height;
};

class DibDepth : public ::testing::TestWithParam<depthCase> {};

// Every pixel comes back with its own index, rows in picture order (the file
// stores them bottom-up) and the row padding skipped.
TEST_P(DibDepth, PixelsReadBackInPictureOrder) {
  const depthCase c = GetParam();
  const int levels = 1 << c.bitCount;
  bmpLayout layout;
  layout.bitCount = c.bitCount;
  layout.width = c.width;
  layout.height = c.height;
  // The factors 3 and 7 are odd and levels is a power of two, so a step of one column or one row
  // always changes the index. At one bit this gives a checkerboard: (0,0) is 0, (1,0) is 3 % 2 = 1
  // and (0,1) is 7 % 2 = 1.
  layout.pixel = [&](int x, int y) { return (x * 3 + y * 7) % levels; };
  CDibImage image;
  ASSERT_EQ(readInto(image, layout), DibStatus::ok);
  ASSERT_TRUE(image.loaded());
  EXPECT_EQ(image.width(), c.width);
  EXPECT_EQ(image.height(), c.height);
  EXPECT_EQ(image.rowStride(), bmpStride(c.width, c.bitCount));
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x)
      ASSERT_EQ(image.index(x, y), (x * 3 + y * 7) % levels) << x << "," << y;
}

// The widths lie on and off the four-byte boundary that BMP rows are padded to. 33 one-bit pixels
// need 5 bytes and take 8, 5 four-bit pixels need 3 and take 4, while 8 four-bit or 4 eight-bit
// pixels fill 4 bytes with no padding.
INSTANTIATE_TEST_SUITE_P(Depths, DibDepth,
                         ::testing::Values(depthCase{1, 1, 1}, depthCase{1, 33, 3}, depthCase{4, 5, 4},
                                           depthCase{4, 8, 2}, depthCase{8, 3, 5}, depthCase{8, 4, 1}));

struct colourCountCase {
  int bitCount;
  std::uint32_t clrUsed;
  int expected;
};

class DibColourCount : public ::testing::TestWithParam<colourCountCase> {};

// A clrUsed of 0 means the full table for the depth, so 4 bits give 1 << 4 = 16 colours. Any other
// value here counts as it stands, even above what the depth can address: 20 entries stay 20 in a
// one-bit picture.
TEST_P(DibColourCount, TableAndPaletteFollowClrUsedThenBitCount) {
  const colourCountCase c = GetParam();
  bmpLayout layout;
  layout.bitCount = c.bitCount;
  layout.clrUsed = c.clrUsed;
  // Index 0 exists in each of the table sizes tried, so the pixels have no part in the result.
  layout.pixel = [](int, int) { return 0; };
  CDibImage image;
  ASSERT_EQ(readInto(image, layout), DibStatus::ok);
  EXPECT_EQ(image.colourCount(), c.expected);
  ASSERT_NE(image.palette(), nullptr);
  EXPECT_EQ(image.palette()->entries.size(), static_cast<std::size_t>(c.expected));
  // The header keeps the stored number: with clrUsed 0 at 8 bits it still says 0 although
  // colourCount() is 256.
  EXPECT_EQ(image.info().header.biClrUsed, c.clrUsed);
}

INSTANTIATE_TEST_SUITE_P(Counts, DibColourCount,
                         ::testing::Values(colourCountCase{8, 0, 256}, colourCountCase{4, 0, 16},
                                           colourCountCase{1, 0, 2}, colourCountCase{4, 20, 20},
                                           colourCountCase{8, 20, 20}, colourCountCase{1, 20, 20},
                                           colourCountCase{8, 256, 256}));

TEST(DibImage, PaletteEntryTakesRedGreenBlueFromTheTableBytes) {
  bmpLayout layout;
  layout.bitCount = 1;
  // Written low byte first, 0x302010 gives blue 0x10, green 0x20, red 0x30. RgbQuad keeps that
  // file order, PaletteEntry starts with red, so the two expectations below list the same colour
  // in opposite orders.
  layout.colours = {0x302010, 0xFFFFFF};  // bytes in file: 10 20 30 00
  CDibImage image;
  ASSERT_EQ(readInto(image, layout), DibStatus::ok);
  const LogPalette& p = *image.palette();
  EXPECT_EQ(p.version, 0x300);
  EXPECT_EQ(p.entries[0], (PaletteEntry{0x30, 0x20, 0x10, 0}));
  EXPECT_EQ(image.info().colours[0], (RgbQuad{0x10, 0x20, 0x30, 0}));
  EXPECT_EQ(p.entries[1], (PaletteEntry{0xFF, 0xFF, 0xFF, 0}));
}

TEST(DibImage, KeepsHeaderAndPixelBlockAsStored) {
  bmpLayout layout;
  layout.width = 3;  // padded rows
  layout.height = 2;
  layout.sizeDelta = 0;
  const std::vector<std::uint8_t> bytes = makeBmp(layout);
  CDibImage image;
  ASSERT_EQ(image.Read(bytes), DibStatus::ok);
  // File header, info header and 256 four-byte colours put the pixels at 1078. Two rows of 3
  // pixels, each padded to 4 bytes, make a block of 8 bytes.
  const std::size_t offset = 14 + 40 + 4 * 256;
  ASSERT_EQ(image.bitsSize(), bytes.size() - offset);
  // bits() hands out the rows as the file has them, bottom-up and with padding; only index()
  // translates to picture order.
  EXPECT_EQ(std::memcmp(image.bits(), bytes.data() + offset, image.bitsSize()), 0);
  EXPECT_EQ(image.info().header.biWidth, 3);
  EXPECT_EQ(image.info().header.biHeight, 2);
  EXPECT_EQ(image.info().header.biBitCount, 8);
  EXPECT_EQ(image.info().header.biXPelsPerMeter, 2835);
}

TEST(DibImage, IndexPastTheColourTableReadsBlack) {
  bmpLayout layout;
  layout.bitCount = 8;
  layout.clrUsed = 2;
  layout.colours = {0x112233, 0x445566};
  // Index 200 has no entry in a table of two, yet the file is accepted: the range is dealt with
  // when a colour is looked up, not while reading.
  layout.pixel = [](int x, int) { return x == 0 ? 1 : 200; };
  CDibImage image;
  ASSERT_EQ(readInto(image, layout), DibStatus::ok);
  EXPECT_EQ(image.colour(0, 0), (RgbQuad{0x66, 0x55, 0x44, 0}));
  EXPECT_EQ(image.colour(1, 0), (RgbQuad{0, 0, 0, 0}));
}

// Pixel rows that start later than the colour table's end are read where the
// header puts them.
TEST(DibImage, PixelRowsAreReadAtTheirOffset) {
  bmpLayout layout;
  layout.bitCount = 4;
  layout.gap = 6;
  // A four-bit pixel holds 0 to 15, so this pattern fits only while x and y stay below 4. A larger
  // default layout would need another formula.
  layout.pixel = [](int x, int y) { return x + 4 * y; };
  CDibImage image;
  ASSERT_EQ(readInto(image, layout), DibStatus::ok);
  for (int y = 0; y < layout.height; ++y)
    for (int x = 0; x < layout.width; ++x) EXPECT_EQ(image.index(x, y), x + 4 * y);
}

// One kind of unreadable file. The function edits a default layout, so a row shows just what
// differs from a good file.
struct refusalCase {
  const char* name;
  std::function<void(bmpLayout&)> change;
  DibStatus expected;
};

class DibRefusal : public ::testing::TestWithParam<refusalCase> {};

// A refused file leaves the image empty, also when it held a picture before.
TEST_P(DibRefusal, LeavesTheImageEmpty) {
  CDibImage image;
  // Besides filling the image, this proves the unchanged default is accepted, so the refusal below
  // is due to the row's own change.
  ASSERT_EQ(readInto(image, bmpLayout{}), DibStatus::ok);
  bmpLayout layout;
  GetParam().change(layout);
  EXPECT_EQ(readInto(image, layout), GetParam().expected);
  EXPECT_FALSE(image.loaded());
  EXPECT_EQ(image.palette(), nullptr);
  EXPECT_EQ(image.bits(), nullptr);
  EXPECT_EQ(image.width(), 0);
  EXPECT_EQ(image.colourCount(), 0);
}

const refusalCase refusals[] = {
    {"CoreHeader", [](bmpLayout& s) { s.headerSize = 12; }, DibStatus::unsupportedHeader},
    {"V5Header", [](bmpLayout& s) { s.headerSize = 124; }, DibStatus::unsupportedHeader},
    {"ZeroWidth", [](bmpLayout& s) { s.width = 0; }, DibStatus::badDimensions},
    {"NegativeWidth", [](bmpLayout& s) { s.width = -4; }, DibStatus::badDimensions},
    {"ZeroHeight", [](bmpLayout& s) { s.height = 0; }, DibStatus::badDimensions},
    {"TopDownRows", [](bmpLayout& s) { s.height = -3; }, DibStatus::badDimensions},
    {"TrueColour24",
     [](bmpLayout& s) {
       // Pictures of 16 bits and more are written without a colour table, which leaves the depth
       // as the reason to refuse them.
       s.bitCount = 24;
       s.tableEntries = 0;
     },
     DibStatus::unsupportedDepth},
    {"TrueColour32",
     [](bmpLayout& s) {
       s.bitCount = 32;
       s.tableEntries = 0;
     },
     DibStatus::unsupportedDepth},
    {"HighColour16",
     [](bmpLayout& s) {
       s.bitCount = 16;
       s.tableEntries = 0;
     },
     DibStatus::unsupportedDepth},
    {"TwoBit", [](bmpLayout& s) { s.bitCount = 2; }, DibStatus::unsupportedDepth},
    {"ZeroBit",
     [](bmpLayout& s) {
       s.bitCount = 0;
       s.tableEntries = 1;
     },
     DibStatus::unsupportedDepth},
    {"RunLength8", [](bmpLayout& s) { s.compression = 1; }, DibStatus::compressed},
    {"Bitfields", [](bmpLayout& s) { s.compression = 3; }, DibStatus::compressed},
    {"TooManyColours", [](bmpLayout& s) { s.clrUsed = 257; }, DibStatus::tooManyColours},
    {"HugeClrUsed",
     [](bmpLayout& s) {
       // At four bytes an entry the table size would wrap in 32 bits to 0xFFFFFFFC, so the count
       // has to be refused before it is multiplied.
       s.clrUsed = 0xFFFFFFFF;
       s.tableEntries = 4;
     },
     DibStatus::tooManyColours},
    {"TableCutShort",
     [](bmpLayout& s) {
       // The header claims 1024 bytes of table and 40 are there. The picture is a single pixel so
       // that its rows cannot make up the missing bytes and pass for colours.
       s.clrUsed = 256;
       s.tableEntries = 10;
       s.pixel = [](int, int) { return 0; };
       s.width = 1;
       s.height = 1;
     },
     DibStatus::truncatedColours},
    {"OffsetInsideTable", [](bmpLayout& s) { s.offsetDelta = -4; }, DibStatus::badPixelOffset},
    {"OffsetPastFileSize", [](bmpLayout& s) { s.offsetDelta = 100000; }, DibStatus::badPixelOffset},
    {"FileSizeBelowOffset",
     [](bmpLayout& s) {
       // Taking 13 from the stated size puts the end of the file one byte before the pixel offset.
       // The step is tied to the default picture: taking 1 leaves 11 of the 12 bytes and gives
       // shortPixels instead.
       s.sizeDelta = -13; /* 12-byte block */
     },
     DibStatus::badPixelOffset},
    {"FileShorterThanHeaderSays", [](bmpLayout& s) { s.truncate = 1; }, DibStatus::truncatedPixels},
    {"FileSizeTooLarge", [](bmpLayout& s) { s.sizeDelta = 1; }, DibStatus::truncatedPixels},
    {"PixelBlockTooSmall", [](bmpLayout& s) { s.sizeDelta = -1; }, DibStatus::shortPixels},
    {"WiderThanAnyBoardPicture",
     [](bmpLayout& s) {
       // One row at one bit a pixel keeps the file small, so it is the side length and not the
       // amount of data that is refused.
       s.width = maxPictureSide + 1;
       s.height = 1;
       s.bitCount = 1;
     },
     DibStatus::tooLarge},
    {"TallerThanAnyBoardPicture",
     [](bmpLayout& s) {
       s.width = 1;
       s.height = maxPictureSide + 1;
       s.bitCount = 1;
     },
     DibStatus::tooLarge},
};

// The limit itself is a picture like any other.
TEST(DibImage, PicturesUpToTheLimitAreRead) {
  // Each side is taken to its limit alone, with the other at 1; one pixel more is the tooLarge
  // case in the table above.
  for (const auto& [width, height] : {std::pair{maxPictureSide, 1}, {1, maxPictureSide}}) {
    bmpLayout layout;
    layout.width = width;
    layout.height = height;
    layout.bitCount = 1;
    CDibImage image;
    EXPECT_EQ(image.Read(makeBmp(layout)), DibStatus::ok) << width << "x" << height;
    EXPECT_EQ(image.width(), width);
  }
}

// The row's name becomes the end of the test name, so GoogleTest needs it unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Files, DibRefusal, ::testing::ValuesIn(refusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DibImage, ShortFilesAreRefused) {
  const std::vector<std::uint8_t> whole = makeBmp(bmpLayout{});
  // An empty file, one byte short of the 14-byte file header, that header alone, and one byte
  // short of both headers (14 + 40 = 54).
  for (std::size_t length : {std::size_t{0}, std::size_t{13}, std::size_t{14}, std::size_t{53}}) {
    CDibImage image;
    std::vector<std::uint8_t> bytes(whole.begin(), whole.begin() + static_cast<long>(length));
    EXPECT_EQ(image.Read(bytes), DibStatus::truncatedHeader) << length;
    EXPECT_FALSE(image.loaded());
  }
}

// Sizes near the limits of the header fields are refused for their size,
// before any arithmetic on them could overflow into a block that looks big
// enough.
TEST(DibImage, HugeDimensionsWithATinyBlockAreRefused) {
  std::vector<std::uint8_t> bytes = makeBmp(bmpLayout{});
  // 0x7FFFFFFF is the largest positive value of a signed 32-bit field; one more would read as
  // negative. 0x40000000 times 4 is 2^32, which wraps to 0 in 32 bits and would make any block
  // look sufficient.
  const std::uint32_t sizes[][2] = {{0x7FFFFFFF, 1}, {1, 0x7FFFFFFF}, {0x7FFFFFFF, 0x7FFFFFFF}, {0x40000000, 4}};
  for (const auto& wh : sizes) {
    for (int i = 0; i < 4; ++i) {
      // Width and height follow the 14-byte file header and the 4-byte size field, at 18 and 22,
      // low byte first. Patching them here leaves the small pixel block of the default picture in
      // place.
      bytes[18 + i] = static_cast<std::uint8_t>(wh[0] >> (8 * i));
      bytes[22 + i] = static_cast<std::uint8_t>(wh[1] >> (8 * i));
    }
    CDibImage image;
    EXPECT_EQ(image.Read(bytes), DibStatus::tooLarge) << wh[0] << "x" << wh[1];
  }
}

}  // namespace
