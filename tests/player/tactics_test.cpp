#include "player/tactics.h"

#include <gtest/gtest.h>

#include <string>

#include "board/ascii.h"
#include "player/trace.h"

namespace {

struct ScanCase {
  const char* name;
  const char* picture;
  std::uint8_t colour;
  stone expected;
};

void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name; }

// Both scans must leave the board alone and tell nothing to the trace.
class ScanTest : public ::testing::TestWithParam<ScanCase> {
 protected:
  void SetUp() override {
    setTraceSink([this](std::string_view m) { traced += m; });
  }
  void TearDown() override { setTraceSink({}); }
  std::string traced;
};

using CaptureTest = ScanTest;
using EscapeTest = ScanTest;

TEST_P(CaptureTest, FindsTheFirstGroupInAtari) {
  const ScanCase& c = GetParam();
  const board b = fromAscii(c.picture);
  const board before = b;
  const LibTable table = b.libboard();

  EXPECT_EQ(findCapture(b, table, c.colour), c.expected);
  EXPECT_EQ(findCapture(b, c.colour), c.expected);
  EXPECT_EQ(b, before);
  EXPECT_EQ(traced, "");
}

// x is the column, y the row (the line of the picture). Expected moves are
// compared whole: the mover's colour and flag 0, never the colour `liberty`
// of the record they come from.
INSTANTIATE_TEST_SUITE_P(Positions, CaptureTest, ::testing::Values(
    ScanCase{"NothingInAtari", R"(
      .....
      .XO..
      .....
    )", colour::black, stone(colour::empty)},
    ScanCase{"NothingInAtariForWhite", R"(
      .....
      .XO..
      .....
    )", colour::white, stone(colour::empty)},
    ScanCase{"EmptyBoard", R"(
      .........
      .........
      .........
    )", colour::black, stone(colour::empty)},
    // The black stone is in atari, the white one is not.
    ScanCase{"WhiteTakesBlack", R"(
      XO.
      ...
      ...
    )", colour::white, stone(colour::white, 1, 2)},
    ScanCase{"BlackFindsNoWhiteInAtari", R"(
      XO.
      ...
      ...
    )", colour::black, stone(colour::empty)},
    // The column-2 group lies further down than the one in columns 5-6,
    // but it is met first by the column-major scan.
    ScanCase{"ColumnDecidesOverRow", R"(
      ...XOOX
      ....X.X
      .......
      .......
      .X.....
      XOX....
      .......
    )", colour::black, stone(colour::black, 2, 7)},
    // Within one column the upper group comes first.
    ScanCase{"RowDecidesWithinAColumn", R"(
      XOX
      ...
      ...
      XOX
      .X.
    )", colour::black, stone(colour::black, 2, 2)},
    // A group that lost its last liberty to a plain placement is no
    // target: its table entry is 0, not 1.
    ScanCase{"GroupWithoutLibertiesIsSkipped", R"(
      OX..
      X...
      ....
    )", colour::black, stone(colour::empty)},
    // A bigger group in atari is taken on its one liberty.
    ScanCase{"MultiStoneGroup", R"(
      .OOX.
      XXXX.
      .....
    )", colour::black, stone(colour::black, 1, 1)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(EscapeTest, ExtendsTheFirstSavableGroup) {
  const ScanCase& c = GetParam();
  const board b = fromAscii(c.picture);
  const board before = b;
  const LibTable table = b.libboard();

  EXPECT_EQ(findEscape(b, table, c.colour), c.expected);
  EXPECT_EQ(b, before);
  EXPECT_EQ(traced, "");
}

INSTANTIATE_TEST_SUITE_P(Positions, EscapeTest, ::testing::Values(
    ScanCase{"NothingInAtari", R"(
      .....
      .XO..
      .....
    )", colour::black, stone(colour::empty)},
    ScanCase{"CornerStoneRunsOut", R"(
      XO.
      ...
      ...
    )", colour::black, stone(colour::black, 1, 2)},
    // Only own groups are saved: the white stone is not in atari and the
    // black one is not white's.
    ScanCase{"OpponentGroupsAreNotSaved", R"(
      XO.
      ...
      ...
    )", colour::white, stone(colour::empty)},
    // The corner stone's liberty (1,2) leads into a dead end with a single
    // liberty (1,3); the stone at (5,4) further on gets three by extending.
    ScanCase{"DeadEndSkippedForALaterGroup", R"(
      XO.....
      .O.....
      .......
      ...OXO.
      ....O..
      .......
      .......
    )", colour::black, stone(colour::black, 5, 3)},
    // Both black stones can run; the one in column 1 is met first although
    // the other lies in row 1.
    ScanCase{"FirstColumnWinsOverFirstRow", R"(
      ..OXO.
      O.....
      XO....
      ......
      ......
    )", colour::black, stone(colour::black, 1, 4)},
    // Alone, a stone on (3,2) would have no liberty at all; it lives by
    // joining the group at (4,2).
    ScanCase{"EscapeByJoiningAnotherGroup", R"(
      .OO..
      OX.X.
      .OO..
      .....
    )", colour::black, stone(colour::black, 3, 2)},
    // Two liberties after the extension are enough.
    ScanCase{"TwoLibertiesAreEnough", R"(
      OXO.
      O...
      ....
    )", colour::black, stone(colour::black, 2, 2)},
    // The extension stays in atari, and no other group is in atari.
    ScanCase{"NoSavingExtension", R"(
      OXO.
      O.O.
      ....
    )", colour::black, stone(colour::empty)},
    ScanCase{"WhiteEscapes", R"(
      .....
      .XOX.
      ..X..
    )", colour::white, stone(colour::white, 3, 1)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
