/*
 * Plays short games on a Referee and checks the verdicts, the ending, the winner, the captured
 * stones and the move list. A game starts from emptyBoard or a numbered start, grows through play
 * and shrinks through undo. Coordinates count from 1, and a stone built from a colour alone is a
 * pass. Once a game has ended, play answers over until undo reopens it.
 */
#include "gtp/referee.h"

#include <gtest/gtest.h>

#include "board/ascii.h"

namespace {
// Plays (x, y) moves in order; every one must be accepted.
void playAll(Referee& r, std::initializer_list<stone> moves) {
  // A failed ASSERT leaves only this helper, so the calling test still runs on.
  for (const stone& m : moves) ASSERT_EQ(r.play(m), Verdict::ok) << int(m.x) << "," << int(m.y);
}

TEST(RefereeTest, FirstCaptureWinsAndEndsTheGame) {
  Referee r = Referee::emptyBoard(5);
  // White (2,1) on the edge is taken by black at (3,1).
  playAll(r, {stone(colour::black, 1, 1), stone(colour::white, 2, 1), stone(colour::black, 2, 2), stone(colour::white, 5, 5)});
  // White (2,1) still has its last liberty at (3,1) here.
  EXPECT_FALSE(r.over());
  ASSERT_EQ(r.play(stone(colour::black, 3, 1)), Verdict::ok);
  EXPECT_TRUE(r.over());
  EXPECT_EQ(r.howEnded(), Ending::capture);
  EXPECT_EQ(r.winner(), colour::black);
  ASSERT_EQ(r.captured().count(), 1);
  EXPECT_EQ(r.captured()[0], stone(colour::white, 2, 1));
  // A stone on a free point and a pass are both refused, and neither is added to the five moves.
  EXPECT_EQ(r.play(stone(colour::white, 4, 4)), Verdict::over);
  EXPECT_EQ(r.play(stone(colour::white)), Verdict::over);
  EXPECT_EQ(r.moves().size(), 5u);
}

TEST(RefereeTest, SelfCaptureOfAGroupLosesForTheMover) {
  Referee r = Referee::emptyBoard(4);
  // Black (2,1) and (1,2) walled in by white; black filling (1,1) removes all
  // three. White's last stone makes the board after it a new one.
  playAll(r, {stone(colour::white, 3, 1), stone(colour::white, 2, 2), stone(colour::white, 1, 3), stone(colour::black, 2, 1),
              stone(colour::black, 1, 2), stone(colour::white, 4, 4)});
  EXPECT_EQ(toAscii(r.position()), toAscii(fromAscii(". X O .\nX O . .\nO . . .\n. . . O")));
  // The three black stones have no liberty left and no white stone is taken, so black's own group
  // comes off. Without white (4,4) that would bring back the board after the third move, which
  // would be a repetition instead of an ending.
  ASSERT_EQ(r.play(stone(colour::black, 1, 1)), Verdict::ok);
  EXPECT_EQ(r.howEnded(), Ending::selfCapture);
  EXPECT_EQ(r.winner(), colour::white);
  EXPECT_EQ(r.captured().count(), 3);
  EXPECT_EQ(r.captured()[0].colour, colour::black);
}

TEST(RefereeTest, TwoPassesInARowDrawButNotAcrossAMove) {
  Referee r = Referee::fromStart(1);
  // White's stone separates black's two passes, so the count starts again; only white's pass right
  // after black's second one makes two in a row.
  playAll(r, {stone(colour::black), stone(colour::white, 1, 1), stone(colour::black)});
  EXPECT_FALSE(r.over());
  ASSERT_EQ(r.play(stone(colour::white)), Verdict::ok);
  EXPECT_TRUE(r.over());
  EXPECT_EQ(r.howEnded(), Ending::passes);
  EXPECT_EQ(r.winner(), 0);
  EXPECT_TRUE(r.captured().isEmpty());
}

TEST(RefereeTest, FirstPassAfterTheSetupIsNoSecondPass) {
  Referee r = Referee::fromStart(2);
  // The setup has entries in the record too, and none of them may pair with this first pass to end
  // the game.
  ASSERT_EQ(r.play(stone(colour::white)), Verdict::ok);
  EXPECT_FALSE(r.over());
}

TEST(RefereeTest, RefusesOffBoardOccupiedAndRepeatedMovesWithoutChange) {
  Referee r = Referee::emptyBoard(3);
  playAll(r, {stone(colour::white, 2, 1), stone(colour::white, 1, 2)});
  struct refusal {
    stone move;
    Verdict expected;
  };
  // With x on the board, y = 0 is off the board, while x = 0 makes a pass whatever y is. Black at
  // (1,1) has both neighbours white and takes nothing, so removing it gives the same board again:
  // repetition, not selfCapture as for a larger group.
  const refusal cases[] = {
      {stone(colour::black, 4, 1), Verdict::offBoard},  {stone(colour::black, 1, 0), Verdict::offBoard},
      {stone(colour::black, 0, 5), Verdict::ok},        // x below 1 is a pass, wherever y points
      {stone(colour::black, 2, 1), Verdict::occupied},  {stone(colour::white, 1, 2), Verdict::occupied},
      {stone(colour::black, 1, 1), Verdict::repetition},  // a lone suicide leaves the board as it was
  };
  for (const refusal& c : cases) {
    SCOPED_TRACE(::testing::Message() << int(c.move.x) << "," << int(c.move.y));
    EXPECT_EQ(r.check(c.move), c.expected);
    // The accepted pass is only checked. Playing it would alter the game that the later rows rely
    // on.
    if (c.expected == Verdict::ok) continue;
    const board before = r.position();
    const std::size_t moves = r.moves().size();
    EXPECT_EQ(r.play(c.move), c.expected);
    EXPECT_TRUE(r.position() == before);
    EXPECT_EQ(r.moves().size(), moves);
    EXPECT_FALSE(r.over());
  }
}

TEST(RefereeTest, EitherColourMayMoveAndTheOtherIsToMoveAfterwards) {
  Referee r = Referee::fromStart(1);
  // The side to move is the opposite of whoever moved last, so three white turns in a row, the
  // pass included, each leave black to move.
  ASSERT_EQ(r.toMove(), colour::black);
  ASSERT_EQ(r.play(stone(colour::white, 1, 1)), Verdict::ok);
  EXPECT_EQ(r.toMove(), colour::black);
  ASSERT_EQ(r.play(stone(colour::white, 2, 1)), Verdict::ok);
  EXPECT_EQ(r.toMove(), colour::black);
  ASSERT_EQ(r.play(stone(colour::white)), Verdict::ok);
  EXPECT_EQ(r.toMove(), colour::black);
  ASSERT_EQ(r.play(stone(colour::black, 9, 9)), Verdict::ok);
  EXPECT_EQ(r.toMove(), colour::white);
  // Four entries from the setup and one for each of the four moves: playing out of turn adds no
  // filler pass.
  EXPECT_EQ(r.record().nmoves(), 8);
}

TEST(RefereeTest, UndoReopensAnEndedGameAndStopsAtTheSetup) {
  Referee r = Referee::emptyBoard(5);
  playAll(r, {stone(colour::black, 1, 1), stone(colour::white, 2, 1), stone(colour::black, 2, 2), stone(colour::white, 5, 5),
              stone(colour::black, 3, 1)});
  ASSERT_TRUE(r.over());
  ASSERT_TRUE(r.undo());
  EXPECT_FALSE(r.over());
  EXPECT_EQ(r.winner(), 0);
  EXPECT_TRUE(r.captured().isEmpty());
  // Undoing the capture at (3,1) puts the taken stone back as well as removing the capturing one.
  EXPECT_EQ(r.position().at(2, 1), colour::white);
  EXPECT_EQ(r.position().at(3, 1), colour::empty);
  EXPECT_EQ(r.toMove(), colour::black);
  EXPECT_EQ(r.moves().size(), 4u);
  // Four moves remain after the first undo, so these empty the board and a fifth has nothing to
  // take back.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(r.undo());
  EXPECT_FALSE(r.undo());
  EXPECT_TRUE(r.position() == board(5, 5));

  Referee start = Referee::fromStart(3);
  // The four setup entries are in the record but are not moves, so undo refuses and leaves them.
  EXPECT_FALSE(start.undo());
  EXPECT_EQ(start.record().nmoves(), 4);
}

TEST(RefereeTest, UndoOfASecondPassReopensTheDraw) {
  Referee r = Referee::fromStart(3);
  playAll(r, {stone(colour::black), stone(colour::white)});
  ASSERT_TRUE(r.over());
  ASSERT_TRUE(r.undo());
  EXPECT_FALSE(r.over());
  // Black's pass still stands after the undo. White's stone then breaks the run, where another
  // pass would draw again.
  EXPECT_EQ(r.toMove(), colour::white);
  ASSERT_EQ(r.play(stone(colour::white, 1, 1)), Verdict::ok);
  EXPECT_FALSE(r.over());
}

TEST(RefereeTest, UnknownStartPositionsGiveTheCrossCut) {
  // Numbers outside the known starts, 0 and 9 here, fall back to start 1 with its board of 10.
  // Zero is what emptyBoard reports, so it never names a start from fromStart.
  EXPECT_EQ(Referee::fromStart(0).startPos(), 1);
  EXPECT_EQ(Referee::fromStart(9).size(), 10);
  EXPECT_EQ(Referee::fromStart(2).startPos(), 2);
  EXPECT_EQ(Referee::emptyBoard(7).startPos(), 0);
}
}  // namespace
