/*
 * Checks the numbered start positions by what newStartGame leaves on the board and by the order in
 * which the stones were played. Positions 2 and 3 end in the same picture, so the picture alone
 * cannot tell them apart. The side to move and the single moves do that.
 */
#include "record/start_position.h"

#include <gtest/gtest.h>

#include "board/ascii.h"

namespace {
struct startCase {
  int startPos;
  int size;
  std::uint8_t toMove;
  const char* picture;
};

const char* const crossCut = R"(
  . . . . . . . . . .
  . . . . . . . . . .
  . . . . . . . . . .
  . . . . . . . . . .
  . . . . X O . . . .
  . . . . O X . . . .
  . . . . . . . . . .
  . . . . . . . . . .
  . . . . . . . . . .
  . . . . . . . . . .
)";
const char* const triangle = R"(
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . . X . X . . .
  . . . . O . . . .
  . . . . X . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
)";

TEST(StartPositionTest, SetsUpEachPositionAsANewGameDoes) {
  // Numbers 0 and 7 must come out exactly like 1, the cross-cut with black to move.
  const startCase cases[] = {
      {1, 10, colour::black, crossCut}, {2, 9, colour::white, triangle}, {3, 9, colour::black, triangle},
      {0, 10, colour::black, crossCut}, {7, 10, colour::black, crossCut},
  };
  for (const startCase& c : cases) {
    SCOPED_TRACE(c.startPos);
    const std::unique_ptr<game> g = newStartGame(c.startPos);
    EXPECT_EQ(g->current().width(), c.size);
    EXPECT_EQ(g->current().height(), c.size);
    EXPECT_EQ(g->nmoves(), 4);
    EXPECT_EQ(g->nboards(), 4);
    EXPECT_EQ(g->toMove(), c.toMove);
    EXPECT_EQ(toAscii(g->current()), toAscii(fromAscii(c.picture)));
  }
}

// Handicap 2 plays black, black, white, black, so white is next; handicap 3 plays three black
// stones and then white, so black is next.
TEST(StartPositionTest, PlaysTheSetupStonesInTheDocumentsOrder) {
  const StartPosition two = startPositionFor(2);
  EXPECT_EQ(two.handicap, 2);
  EXPECT_EQ(two.setup[2], stone(colour::white, 5, 5));
  EXPECT_EQ(newStartGame(2)->moves()[3], stone(colour::black, 5, 6));
  const StartPosition three = startPositionFor(3);
  EXPECT_EQ(three.handicap, 3);
  EXPECT_EQ(three.setup[3], stone(colour::white, 5, 5));
  EXPECT_EQ(newStartGame(1)->moves()[1], stone(colour::white, 5, 6));
}
}  // namespace
