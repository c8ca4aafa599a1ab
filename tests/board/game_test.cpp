/*
 * Exercises the rules a game applies to each move: whose turn it is, which moves are refused, what
 * gets captured, and how undo rolls the history back. play() and undo() return 1 when they take
 * effect and 0 when refused, and an accepted move or pass adds one board to boards(). The history
 * starts without the empty starting board, which decides both how far undo can go and what counts
 * as a repetition. The move order inside each test matters, since stones of the wrong colour are
 * refused.
 */
#include "board/game.h"

#include <gtest/gtest.h>

#include "board/ascii.h"

namespace {

TEST(GameTest, SidesAlternateFromBlack) {
  game g(10, 10, 0);
  // Without a handicap black has one move in hand, and the history is still empty because the
  // starting board is not stored.
  EXPECT_EQ(g.blackmoves(), 1);
  EXPECT_EQ(g.nboards(), 0);
  const stone moves[] = {stone(colour::black, 1, 1), stone(colour::white, 2, 2), stone(colour::black, 3, 3), stone(colour::white, 4, 4)};
  const std::uint8_t sides[] = {colour::black, colour::white, colour::black, colour::white};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(g.toMove(), sides[i]);
    EXPECT_EQ(g.play(moves[i]), 1);
  }
  EXPECT_EQ(g.toMove(), colour::black);
  EXPECT_EQ(g.nmoves(), 4);
  EXPECT_EQ(g.nboards(), 4);
  EXPECT_EQ(g.boards().back(), g.current());
}

TEST(GameTest, HandicapLetsBlackMoveSeveralTimes) {
  game g(9, 9, 3);
  const int expected[] = {3, 2, 1, 0};
  for (int i = 0; i < 4; ++i) {
    // The count falls by one with each black stone: 3, 2, 1, 0. The last pass of the loop checks
    // the 0 without playing.
    EXPECT_EQ(g.blackmoves(), expected[i]);
    if (i < 3) {
      EXPECT_EQ(g.play(stone(colour::black, i + 1, 1)), 1);
    }
  }
  // With no black moves left a further black stone is refused, although the point is free. White's
  // reply then gives black one move, not another three.
  EXPECT_EQ(g.play(stone(colour::black, 5, 5)), 0);
  EXPECT_EQ(g.play(stone(colour::white, 5, 5)), 1);
  EXPECT_EQ(g.blackmoves(), 1);
}

TEST(GameTest, RefusedMovesRecordNothing) {
  game g(9, 9, 0);
  ASSERT_EQ(g.play(stone(colour::black, 3, 3)), 1);
  // In order: the wrong colour, an occupied point, a row of 0, and a column past the edge of a 9x9
  // board. A row of 0 with a real column is not a pass.
  const stone refused[] = {stone(colour::black, 4, 4), stone(colour::white, 3, 3), stone(colour::white, 1, 0), stone(colour::white, 10, 1)};
  for (const stone& move : refused) {
    board out(2, 2);
    stones captured;
    // The 2x2 board and this stray stone act as markers: both must come back unchanged, so these
    // refusals happen before trymove() writes to its outputs.
    captured.add(stone(colour::black, 7, 7));
    EXPECT_EQ(g.trymove(move, out, &captured), 0);
    EXPECT_EQ(out, board(2, 2)) << "untouched when point or colour is wrong";
    EXPECT_EQ(captured.count(), 1);
    EXPECT_EQ(g.play(move), 0);
    EXPECT_EQ(g.nmoves(), 1);
  }
}

TEST(GameTest, PassIsRecordedWithoutAnyTest) {
  game g(9, 9, 0);
  ASSERT_EQ(g.play(stone(colour::black, 3, 3)), 1);
  const board before = g.current();
  stones captured;
  captured.add(stone(colour::black, 7, 7));
  EXPECT_EQ(g.play(stone(colour::black, 0, 0), &captured), 1) << "black passes while white is to move";
  EXPECT_EQ(g.nmoves(), 2);
  EXPECT_EQ(g.nboards(), 2);
  EXPECT_EQ(g.current(), before);
  EXPECT_EQ(captured.count(), 1) << "a pass does not touch the list";
  // The turn moves on from the side that was due, not from the colour in the record: white was to
  // move, so black is next even though black passed.
  EXPECT_EQ(g.toMove(), colour::black);
}

TEST(GameTest, SingleStoneSuicideRepeatsTheBoard) {
  game g(3, 3, 0);
  // Black's passes let white surround the corner (1,1) from (2,1) and (1,2) with no black stone on
  // the board.
  ASSERT_EQ(g.play(stone(colour::black, 0, 0)), 1);
  ASSERT_EQ(g.play(stone(colour::white, 2, 1)), 1);
  ASSERT_EQ(g.play(stone(colour::black, 0, 0)), 1);
  ASSERT_EQ(g.play(stone(colour::white, 1, 2)), 1);
  board out(1, 1);
  stones captured;
  EXPECT_EQ(g.trymove(stone(colour::black, 1, 1), out, &captured), 0);
  // Unlike a wrong point or colour, a repetition is found only after the stone has been placed and
  // removed, so both outputs hold the result even though the return value is 0.
  EXPECT_EQ(out, g.current());
  ASSERT_EQ(captured.count(), 1);
  EXPECT_EQ(captured[0], stone(colour::black, 1, 1));
}

TEST(GameTest, SuicideOfTwoStonesIsLegalOnANewBoard) {
  // Black at (1,2) and white at (2,1), (2,2), (1,3): black (1,1) removes both black stones.
  game g(4, 4, 2);
  ASSERT_EQ(g.play(stone(colour::black, 1, 2)), 1);
  // The handicap of 2 requires a second black stone before white may move; at (4,4) it stays clear
  // of the corner fight.
  ASSERT_EQ(g.play(stone(colour::black, 4, 4)), 1);
  ASSERT_EQ(g.play(stone(colour::white, 2, 1)), 1);
  ASSERT_EQ(g.play(stone(colour::black, 0, 0)), 1);
  ASSERT_EQ(g.play(stone(colour::white, 2, 2)), 1);
  ASSERT_EQ(g.play(stone(colour::black, 0, 0)), 1);
  ASSERT_EQ(g.play(stone(colour::white, 1, 3)), 1);
  stones captured;
  EXPECT_EQ(g.play(stone(colour::black, 1, 1), &captured), 1);
  EXPECT_EQ(g.current().at(1, 1), colour::empty);
  EXPECT_EQ(g.current().at(1, 2), colour::empty);
  ASSERT_EQ(captured.count(), 2);
  // The stone just played comes first in the list, followed by the rest of its group.
  EXPECT_EQ(captured[0], stone(colour::black, 1, 1));
  EXPECT_EQ(captured[1], stone(colour::black, 1, 2));
}

TEST(GameTest, PositionalRepetitionOverTheWholeHistory) {
  // A ko: white takes, black may not retake, since that recreates an earlier board; passes in
  // between push that board further back in the history without making the retake legal.
  for (const int passes : {0, 2, 6}) {
    SCOPED_TRACE(testing::Message() << passes << " passes");
    game g(5, 3, 0);
    const stone setup[] = {stone(colour::black, 2, 1), stone(colour::white, 3, 1), stone(colour::black, 1, 2), stone(colour::white, 4, 2),
                           stone(colour::black, 2, 3), stone(colour::white, 3, 3), stone(colour::black, 3, 2)};
    for (const stone& s : setup) ASSERT_EQ(g.play(s), 1);
    stones captured;
    ASSERT_EQ(g.play(stone(colour::white, 2, 2), &captured), 1);
    ASSERT_EQ(captured.count(), 1);
    EXPECT_EQ(captured[0], stone(colour::black, 3, 2));
    // Passes start with black and their number is even, so black is to move again for the retake.
    // Each one adds a copy of the current board: the position to be repeated lies 2, 4 or 8 boards
    // behind the one the retake would add.
    for (int i = 0; i < passes; ++i) ASSERT_EQ(g.play(stone(i % 2 ? colour::white : colour::black, 0, 0)), 1);
    EXPECT_EQ(g.play(stone(colour::black, 3, 2)), 0) << "retaking recreates the board before white's capture";
    // The refused retake did not use up black's turn, so another point is accepted at once.
    EXPECT_EQ(g.play(stone(colour::black, 5, 1)), 1);
  }
}

TEST(GameTest, UndoRestoresBoardAndTurn) {
  game g(9, 9, 0);
  for (int i = 1; i <= 6; ++i) ASSERT_EQ(g.play(stone(i % 2 ? colour::black : colour::white, i, i)), 1);
  // Index 3 is the board after the fourth move, because index 0 already holds the first stone.
  const board afterFour = g.boards()[3];
  const std::uint8_t side = g.toMove();
  EXPECT_EQ(g.undo(2), 1);
  EXPECT_EQ(g.current(), afterFour);
  EXPECT_EQ(g.toMove(), side);
  EXPECT_EQ(g.nmoves(), 4);
  EXPECT_EQ(g.nboards(), 4);
  EXPECT_EQ(g.undo(1), 1);
  // Undoing two moves keeps the side to move, while undoing one more switches it.
  EXPECT_NE(g.toMove(), side);
  EXPECT_EQ(g.current().at(4, 4), colour::empty);
}

TEST(GameTest, UndoThatLeavesNoBoardIsRefused) {
  game g(9, 9, 0);
  EXPECT_EQ(g.undo(0), 0);
  EXPECT_EQ(g.undo(1), 0);
  ASSERT_EQ(g.play(stone(colour::black, 1, 1)), 1);
  ASSERT_EQ(g.play(stone(colour::white, 2, 2)), 1);
  EXPECT_EQ(g.undo(3), 0);
  // Two moves have stored two boards, so taking both back would leave none. The refusal changes
  // nothing, and undo(1) still works afterwards.
  EXPECT_EQ(g.undo(2), 0);
  EXPECT_EQ(g.nmoves(), 2);
  EXPECT_EQ(g.current().at(2, 2), colour::white);
  EXPECT_EQ(g.undo(1), 1);
}

TEST(GameTest, UndoneCapturesReappear) {
  game g(3, 3, 0);
  ASSERT_EQ(g.play(stone(colour::black, 1, 2)), 1);
  ASSERT_EQ(g.play(stone(colour::white, 1, 1)), 1);
  // White's stone at (1,1) has (2,1) as its last liberty. Black takes it there, and undo must
  // bring the stone back as well as remove black's.
  const board beforeCapture = g.current();
  stones captured;
  ASSERT_EQ(g.play(stone(colour::black, 2, 1), &captured), 1);
  EXPECT_EQ(captured.count(), 1);
  EXPECT_EQ(g.undo(1), 1);
  EXPECT_EQ(g.current(), beforeCapture);
  EXPECT_EQ(g.toMove(), colour::black);
}

}  // namespace
