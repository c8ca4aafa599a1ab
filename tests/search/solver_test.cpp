/*
 * Checks the solver and the atari chase against exhaustive() on small positions, and against a few
 * fixed positions whose result is stated by hand. A game and a SearchBoard made from it are kept
 * side by side: the search runs on the SearchBoard, while the game supplies the reference result
 * and judges the move that the search names. moveOf carries that move from one to the other, and
 * proofOf brings the reference score down to the terms the solver answers in. Calls of
 * consistent() after searches check that the board was left in order.
 */
#include "search/solver.h"

#include <gtest/gtest.h>

#include <string>

#include "board/ascii.h"
#include "board/game.h"
#include "search/atari_chase.h"
#include "search/reading_rules.h"
#include "search/search_board.h"
#include "small_positions_fixture.h"

namespace {

// Has no path to Proof::unknown, so a solver that gave up on a small position fails the comparison
// instead of passing as a draw.
Proof proofOf(int score) {
  return isWinScore(score) ? Proof::win : isLossScore(score) ? Proof::loss : Proof::draw;
}

// passPoint is no point of the board, so it must not reach xOf and yOf; a pass becomes a stone
// with a colour and no coordinates.
stone moveOf(const SearchBoard& b, std::uint8_t colour, SearchBoard::Point p) {
  return p == SearchBoard::passPoint ? stone(colour) : stone(colour, b.xOf(p), b.yOf(p));
}

TEST(SolverTest, AgreesWithExhaustiveReadingAndNamesAMoveThatKeepsTheResult) {
  struct Case {
    bool passing;
    unsigned seed;
    int tableBits;   // 4: far too small, entries give way all the time
    bool afterPass;  // a pass was the last move: a second one draws
  };
  const Case cases[] = {
      {true, 23u, 16, false}, {true, 41u, 4, false},   {true, 57u, 16, true},
      {false, 23u, 16, false}, {false, 67u, 4, false},
  };
  for (const Case& c : cases) {
    int seen[3] = {0, 0, 0};  // wins, draws, losses
    for (auto& g : smallPositions(40, c.seed)) {
      if (c.afterPass) g->apply(stone(g->toMove()));
      const Proof expected = proofOf(exhaustive(*g, 0, c.passing));
      SearchBoard b(*g);
      SolveLimits limits{10000, 5000000, c.tableBits};
      limits.passing = c.passing;
      const SolveResult r = solve(b, limits);
      const std::string picture = toAscii(g->current()) + (c.passing ? "passing" : "no passing");
      ++seen[expected == Proof::win ? 0 : expected == Proof::draw ? 1 : 2];
      EXPECT_EQ(r.proof, expected) << picture;
      EXPECT_TRUE(b.consistent());
      // A lost position has no move that keeps a better result, so r.move is looked at for wins
      // and draws alone.
      if (r.proof != Proof::win && r.proof != Proof::draw) continue;
      const stone move = moveOf(b, g->toMove(), r.move);
      const MoveOutcome o = g->outcome(move);
      ASSERT_FALSE(isRefused(o)) << picture;
      // A capture of either kind ends the game, so the score follows from the outcome itself, seen
      // from the side that moved.
      int after = o == MoveOutcome::capture ? winScore : o == MoveOutcome::selfCapture ? -winScore : 0;
      if (o == MoveOutcome::none) {
        g->apply(move);
        // After the move the other side is to play and exhaustive() scores for it, hence the minus
        // sign.
        after = -exhaustive(*g, 1, c.passing);
        g->undo(1);
      }
      EXPECT_EQ(proofOf(after), r.proof) << picture;
    }
    EXPECT_GT(seen[0], 0);
    // Draws and losses share one check because the cases without passing have no draws; both
    // checks keep the comparison from passing on one-sided positions.
    EXPECT_GT(seen[1] + seen[2], 0);
    // Without passing every line ends in a capture.
    if (!c.passing) {
      EXPECT_EQ(seen[1], 0);
    }
  }
}

TEST(SolverTest, AStringThatCannotBeSavedStillDrawsByASecondPass) {
  // Black 1,1 is in atari and 1,2 would leave it one liberty; white has passed.
  game g(3, 3, 0);
  for (const stone& m : {stone(colour::black, 1, 1), stone(colour::white, 2, 1), stone(colour::black, 3, 3),
                         stone(colour::white, 2, 2), stone(colour::black, 3, 2), stone(colour::white)})
    g.apply(m);
  SearchBoard afterPass(g);
  const SolveResult drawn = solve(afterPass, SolveLimits{10000, 100000, 12});
  EXPECT_EQ(drawn.proof, Proof::draw);
  EXPECT_EQ(drawn.move, SearchBoard::passPoint);
  EXPECT_EQ(proofOf(exhaustive(g, 0)), Proof::draw);
  // The same stones without the pass: black has lost.
  SearchBoard fresh(g.current(), colour::black);
  EXPECT_EQ(solve(fresh, SolveLimits{10000, 100000, 12}).proof, Proof::loss);
}

TEST(SolverTest, LimitGivesUnknownAfterExactlyTheBudget) {
  // No budget here is enough to decide an empty 7 x 7 board, so the node count must stop exactly
  // on it, down to a budget of one.
  for (const std::uint64_t budget : {1u, 500u, 20000u}) {
    SearchBoard b(board(7, 7), colour::black);
    const SolveResult r = solve(b, SolveLimits{10000, budget, 12});
    EXPECT_EQ(r.proof, Proof::unknown);
    EXPECT_EQ(r.nodes, budget);
    EXPECT_TRUE(b.consistent());
  }
}

TEST(AtariChaseTest, AWinFoundIsAWinOnSmallPositions) {
  int found = 0;
  for (const unsigned seed : {5u, 6u, 7u})
    for (auto& g : smallPositions(60, seed)) {
      SearchBoard b(*g);
      const Threats t = findThreats(b);
      // Positions with a capture at hand or an own string in atari are left out before the chase
      // is asked.
      if (t.capture != SearchBoard::passPoint || t.ownInAtari > 0) continue;
      std::uint64_t nodes = 0;
      SearchBoard::Point first = SearchBoard::passPoint;
      if (!winsByAtaris(b, nodes, 1000, &first)) continue;
      ++found;
      EXPECT_TRUE(isWinScore(exhaustive(*g, 0))) << toAscii(g->current());
      // A chase that wins must win under both rules, since the answers to it may include a pass or
      // not.
      EXPECT_TRUE(isWinScore(exhaustive(*g, 0, false))) << toAscii(g->current());
      const MoveOutcome o = g->outcome(moveOf(b, g->toMove(), first));
      ASSERT_EQ(o, MoveOutcome::none);
      g->apply(moveOf(b, g->toMove(), first));
      // Now the defender is to move, so a win for the chaser reads as a loss.
      EXPECT_TRUE(isLossScore(exhaustive(*g, 1))) << toAscii(g->current());
      g->undo(1);
    }
  EXPECT_GT(found, 0);
}

TEST(AtariChaseTest, ReadsTheChaseToItsEnd) {
  struct Case {
    const char* picture;
    bool wins;
    int x, y;  // the first atari of a win
  };
  const Case cases[] = {
      // White 3,2 has liberties 3,1 and 4,2: from 4,2 it runs into the edge;
      // from 3,1 it would gain three liberties.
      {". . . . . .\n"
       ". X O . . .\n"
       ". . X . . .\n"
       ". . . . . .\n"
       ". . . . . .\n"
       ". . . . . .\n",
       true, 4, 2},
      // Either atari on white 3,3 leaves it three liberties.
      {". . . . . .\n"
       ". . . . . .\n"
       ". . O X . .\n"
       ". . X . . .\n"
       ". . . . . .\n"
       ". . . . . .\n",
       false, 0, 0},
  };
  for (const Case& c : cases) {
    SearchBoard b(fromAscii(c.picture), colour::black);
    std::uint64_t nodes = 0;
    SearchBoard::Point first = SearchBoard::passPoint;
    EXPECT_EQ(winsByAtaris(b, nodes, 1000, &first), c.wins) << c.picture;
    // A failed chase names no first atari; the 0, 0 in that case is never compared.
    if (c.wins) {
      EXPECT_EQ(first, b.point(c.x, c.y)) << c.picture;
    }
    EXPECT_GT(nodes, 0u);
    EXPECT_TRUE(b.consistent());
  }
}

}  // namespace
