/*
 * Checks how computerMove turns a chooser's suggestion into the move it returns. Each test passes
 * a stub chooser and a permission callback, so both the suggestion and the verdict are fixed and
 * the resulting stone can be compared exactly.
 */
#include "player/computer_move.h"

#include <gtest/gtest.h>

#include <vector>

#include "board/ascii.h"

namespace {
// The lambda captures s by value, so the chooser stays valid after this call returns.
MoveChooser always(stone s) {
  return [s](board&, std::uint8_t, const PlayerSettings&) { return s; };
}

const MoveAllowed anything = [](const stone&) { return true; };

TEST(ComputerMoveTest, GivesTheChosenMoveInTheAskedColour) {
  const board b(9, 9);
  EXPECT_EQ(computerMove(b, colour::black, {}, always(stone(colour::black, 1, 1)), anything), stone(colour::black, 1, 1));
  // The chooser's flags and colour are not trusted.
  stone odd(colour::empty, 2, 3);
  odd.flags = 7;
  EXPECT_EQ(computerMove(b, colour::white, {}, always(odd), anything), stone(colour::white, 2, 3));
}

TEST(ComputerMoveTest, TheCheckDecidesOnTheMoveAsItWouldBePlayed) {
  const board b(9, 9);
  std::vector<stone> asked;
  // Logs each query before refusing, which shows the stone the check receives: black at 5,5,
  // although the chooser answered with colour empty.
  const MoveAllowed refuse = [&](const stone& move) {
    asked.push_back(move);
    return false;
  };
  stone odd(colour::empty, 5, 5);
  odd.flags = 3;
  // A refused move becomes a pass in the asked colour, a stone without a point.
  EXPECT_EQ(computerMove(b, colour::black, {}, always(odd), refuse), stone(colour::black));
  EXPECT_EQ(asked, (std::vector<stone>{stone(colour::black, 5, 5)}));

  // A pass needs no permission.
  asked.clear();
  EXPECT_EQ(computerMove(b, colour::white, {}, always(stone(colour::empty)), refuse), stone(colour::white));
  EXPECT_TRUE(asked.empty());
}

TEST(ComputerMoveTest, ChooserGetsACopyOfThePositionAndTheSettings) {
  const board b = fromAscii(R"(
    .X.
    ...
    O..
  )");
  const board before = b;
  const PlayerSettings settings{2, true};
  computerMove(b, colour::white, settings,
               [&](board& copy, std::uint8_t colour, const PlayerSettings& given) {
                 EXPECT_EQ(copy, before);
                 EXPECT_EQ(colour, colour::white);
                 EXPECT_EQ(given.level, 2);
                 EXPECT_TRUE(given.aggressive);
                 // Changes the chooser's board on purpose; the final comparison with before fails
                 // if this reaches b.
                 copy += stone(colour::black, 3, 3);
                 return stone(colour::empty);
               },
               anything);
  EXPECT_EQ(b, before);
}

}  // namespace
