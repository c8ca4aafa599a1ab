/*
 * Checks how analyses of single positions become a judgement from black's side and a list of the
 * moves that gave a position away. An analysis speaks for the side to move, so the positions
 * before and after a move hold opposite views, and one has to be turned round before they can be
 * compared. The positions start with the one before the first move, so there is one more of them
 * than there are moves.
 */
#include "player/game_analysis.h"

#include <gtest/gtest.h>

namespace {

PositionAnalysis estimate(std::uint8_t toMove, int score, stone best = stone(colour::empty)) {
  PositionAnalysis p;
  p.toMove = toMove;
  p.score = score;
  p.best = best;
  return p;
}

// The score stays 0, so whatever a test sees comes from the outcome alone.
PositionAnalysis proven(std::uint8_t toMove, ReadingOutcome outcome,
                        stone best = stone(colour::empty)) {
  PositionAnalysis p = estimate(toMove, 0, best);
  p.outcome = outcome;
  return p;
}

constexpr std::uint8_t B = colour::black;
constexpr std::uint8_t W = colour::white;

TEST(GameAnalysisTest, BlackEstimateKeepsProofsApartFromEstimates) {
  EXPECT_EQ(blackEstimate(proven(B, ReadingOutcome::win)), 1.0);
  EXPECT_EQ(blackEstimate(proven(W, ReadingOutcome::win)), -1.0);
  EXPECT_EQ(blackEstimate(proven(W, ReadingOutcome::draw)), 0.0);
  // However large, an estimate stays short of a proof; its sign follows the mover.
  for (const int score : {1, 1000, 400000}) {
    EXPECT_GT(blackEstimate(estimate(B, score)), 0.0);
    EXPECT_LT(blackEstimate(estimate(B, score)), 1.0);
    EXPECT_EQ(blackEstimate(estimate(W, score)), -blackEstimate(estimate(B, score)));
  }
  EXPECT_EQ(blackOutcome(proven(W, ReadingOutcome::loss)), ReadingOutcome::win);
}

TEST(GameAnalysisTest, MarksOnlyTheMovesThatLoseAPositionThatHeld) {
  const stone d6(B, 4, 4);
  const stone played(B, 2, 2);
  struct Case {
    const char* what;
    PositionAnalysis before, after;
    bool marked;
    bool provenLoss;
    stone better;
  };
  // After black's move white is to move, so a win there is a loss for black. The two drops between
  // estimates show the scale: from 300 to -2500 for black is marked, from 300 to -300 is not.
  const Case cases[] = {
      {"won became proven lost", proven(B, ReadingOutcome::win, d6), proven(W, ReadingOutcome::win),
       true, true, d6},
      {"drawn became proven lost", proven(B, ReadingOutcome::draw, d6),
       proven(W, ReadingOutcome::win), true, true, d6},
      {"even estimate became proven lost", estimate(B, 0, d6), proven(W, ReadingOutcome::win), true,
       true, d6},
      {"clear drop of the estimate", estimate(B, 300, d6), estimate(W, 2500), true, false, d6},
      {"small drop", estimate(B, 300, d6), estimate(W, 300), false, false, {}},
      {"already lost by estimate",
       estimate(B, -2500, d6),
       proven(W, ReadingOutcome::win),
       false,
       false,
       {}},
      {"already proven lost",
       proven(B, ReadingOutcome::loss, d6),
       proven(W, ReadingOutcome::win),
       false,
       false,
       {}},
      {"won stays won",
       proven(B, ReadingOutcome::win, d6),
       proven(W, ReadingOutcome::loss),
       false,
       false,
       {}},
      {"the analysis chose the move played", proven(B, ReadingOutcome::win, played),
       proven(W, ReadingOutcome::win), true, true, stone(colour::empty)},
  };
  for (const Case& c : cases) {
    GameAnalysis a;
    a.positions = {c.before, c.after};
    const std::vector<ThrownAway> thrown = thrownAwayMoves(a, {played});
    // Ends the test on a wrong count, since the checks below read the first entry.
    ASSERT_EQ(thrown.size(), c.marked ? 1u : 0u) << c.what;
    if (!c.marked) continue;
    EXPECT_EQ(thrown[0].move, 1) << c.what;
    EXPECT_EQ(thrown[0].mover, B) << c.what;
    EXPECT_EQ(thrown[0].proven, c.provenLoss) << c.what;
    EXPECT_EQ(thrown[0].better, c.better) << c.what;
  }
}

TEST(GameAnalysisTest, JudgesEachMoverFromItsOwnSideAndStopsAtTheEnd) {
  // Black holds, white throws it away at move 2, black captures at move 3;
  // the position after the end is not read and judges nothing.
  GameAnalysis a;
  PositionAnalysis end = proven(W, ReadingOutcome::loss);
  end.over = true;
  // For black, move 1 goes from 0 to -100, too little to be marked. White then stands at 100 and
  // leaves black a proven win, so move 2 is marked, and its better move is the best one of the
  // position before it.
  a.positions = {estimate(B, 0), estimate(W, 100, stone(W, 3, 3)),
                 proven(B, ReadingOutcome::win, stone(B, 1, 1)), end};
  const std::vector<stone> moves = {stone(B, 2, 2), stone(W, 4, 4), stone(B, 1, 1)};
  const std::vector<ThrownAway> thrown = thrownAwayMoves(a, moves);
  ASSERT_EQ(thrown.size(), 1u);
  EXPECT_EQ(thrown[0].move, 2);
  EXPECT_EQ(thrown[0].mover, W);
  EXPECT_EQ(thrown[0].better, stone(W, 3, 3));
}

}  // namespace
