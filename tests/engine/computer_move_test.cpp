/*
 * Checks that computerMove takes only the point from the chooser, gives it the asked colour, turns
 * a choice the rules refuse into a pass, and leaves the referee's position alone.
 */
#include "engine/computer_move.h"

#include <gtest/gtest.h>

namespace {
MoveChooser always(stone s) {
  return [s](board&, std::uint8_t) { return s; };
}

TEST(ComputerMoveTest, GivesTheChosenMoveInTheAskedColour) {
  const Referee r = Referee::fromStart(1);
  EXPECT_EQ(computerMove(r, black, always(stone(black, 1, 1))), stone(black, 1, 1));
  // The chooser's flags and colour are not trusted.
  stone odd(empty, 2, 3);
  odd.flags = 7;
  EXPECT_EQ(computerMove(r, white, always(odd)), stone(white, 2, 3));
}

TEST(ComputerMoveTest, ARefusedChoiceBecomesAPass) {
  const Referee r = Referee::fromStart(1);
  // Start 1 is 10 x 10: 5,5 holds a setup stone, column 11 is past the right edge and row 0 is
  // above the first row.
  const stone refusedChoices[] = {stone(black, 5, 5), stone(black, 11, 1), stone(black, 1, 0)};
  for (const stone& s : refusedChoices) EXPECT_EQ(computerMove(r, black, always(s)), stone(black));
  EXPECT_EQ(computerMove(r, white, always(stone(empty))), stone(white));
}

TEST(ComputerMoveTest, ChooserWorksOnACopyOfThePosition) {
  const Referee r = Referee::fromStart(2);
  const board before = r.position();
  computerMove(r, white, [](board& b, std::uint8_t) {
    b += stone(black, 1, 1);
    return stone(empty);
  });
  EXPECT_TRUE(r.position() == before);
}

}  // namespace
