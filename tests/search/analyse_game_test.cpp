/*
 * Checks the analysis of played games against exhaustive reading on small boards. An analysis
 * holds one position more than there are moves, and thrownAwayMoves compares the positions on
 * either side of a move to find where the game turned. Outcomes are seen from the side to move, so
 * a win after a move is a loss for the player who made it. The later tests cover the range of
 * positions read, the progress calls and stopping early.
 */
#include "search/analyse_game.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "board/game.h"
#include "small_positions_fixture.h"

namespace {

AnalysisSettings smallBudget() {
  AnalysisSettings s;
  s.budget = 40000;
  return s;
}

ReadingOutcome truth(game& g) {
  const int score = exhaustive(g, 0);
  return isWinScore(score)    ? ReadingOutcome::win
         : isLossScore(score) ? ReadingOutcome::loss
                              : ReadingOutcome::draw;
}

// Leaves out the setup moves, so that the first move in the list leads from the first analysed
// position to the second.
std::vector<stone> movesAfterSetup(const game& g) {
  return {g.moves().begin() + g.setupMoves(), g.moves().end()};
}

// Every legal move of small positions the solver reads to the end: the move
// is marked exactly when exhaustive reading says it lost a position that
// held, and the better move it names keeps the position.
TEST(AnalyseGameTest, MarksTheMoveThatTurnedTheGameAsExhaustiveReadingDoes) {
  int marked = 0, unmarked = 0;
  for (auto& g : smallPositions(12, 91u)) {
    const std::uint8_t mover = g->toMove();
    const ReadingOutcome before = truth(*g);
    const PositionAnalysis atBefore = analysePosition(*g, smallBudget());
    ASSERT_EQ(atBefore.outcome, before);
    const board& now = g->current();
    // A stone made from a colour alone has an x below 1, thus no point on the board; it is tried
    // beside every point.
    std::vector<stone> candidates = {stone(mover)};
    for (int x = 1; x <= now.width(); ++x)
      for (int y = 1; y <= now.height(); ++y) candidates.emplace_back(mover, x, y);
    for (const stone& m : candidates) {
      const MoveOutcome o = g->outcome(m);
      if (isRefused(o)) continue;
      g->apply(m);
      const PositionAnalysis atAfter = analysePosition(*g, smallBudget());
      // A self-capture loses at once. Otherwise the move lost if the opponent, now to move, has a
      // win; truth is asked only while the game goes on.
      const bool lost =
          o == MoveOutcome::selfCapture || (!endsGame(o) && truth(*g) == ReadingOutcome::win);
      // The position before the move must be back here, since the better move is played from it
      // and the next candidate too.
      g->undo(1);
      GameAnalysis a;
      a.positions = {atBefore, atAfter};
      const std::vector<ThrownAway> thrown = thrownAwayMoves(a, {m});
      // From a lost position nothing can be thrown away. A draw turned into a loss counts, but a
      // win turned into a draw does not, as the opponent then has no win.
      const bool expected = before != ReadingOutcome::loss && lost;
      ASSERT_EQ(thrown.size(), expected ? 1u : 0u) << "move " << int(m.x) << "," << int(m.y);
      (expected ? marked : unmarked)++;
      if (!expected) continue;
      EXPECT_TRUE(thrown[0].proven);
      // An x below 1 means that no better move was named, so there is nothing to play or take
      // back.
      if (thrown[0].better.x < 1) continue;
      g->apply(thrown[0].better);
      const MoveOutcome betterOutcome = g->lastMoveOutcome();
      EXPECT_TRUE(betterOutcome == MoveOutcome::capture ||
                  (betterOutcome == MoveOutcome::none && truth(*g) != ReadingOutcome::win));
      g->undo(1);
    }
  }
  // Both kinds were seen, so the table above tested something.
  EXPECT_GT(marked, 0);
  EXPECT_GT(unmarked, 0);
}

TEST(AnalyseGameTest, ReadsEveryPositionFromTheSetupToTheEnd) {
  // A small position, a move that lets the opponent capture, the capture.
  for (auto& g : smallPositions(6, 17u)) {
    const std::uint8_t mover = g->toMove();
    const int setup = g->nmoves();
    // Moves played so far become setup, so the analysis starts at this position: two more moves
    // give three positions.
    g->markSetup();
    stone blunder(colour::empty), capture(colour::empty);
    const board& now = g->current();
    for (int x = 1; x <= now.width() && capture.x < 1; ++x)
      for (int y = 1; y <= now.height() && capture.x < 1; ++y) {
        const stone m(mover, x, y);
        if (g->outcome(m) != MoveOutcome::none) continue;
        g->apply(m);
        for (int cx = 1; cx <= now.width() && capture.x < 1; ++cx)
          for (int cy = 1; cy <= now.height() && capture.x < 1; ++cy)
            if (g->outcome(stone(opponent(mover), cx, cy)) == MoveOutcome::capture) {
              blunder = m;
              capture = stone(opponent(mover), cx, cy);
            }
        // Runs also when a pair was found, so the board is always back at the start and both moves
        // are played afresh below.
        g->undo(1);
      }
    if (capture.x < 1) continue;
    // Has to be read before the blunder goes on the board.
    const ReadingOutcome before = truth(*g);
    g->apply(blunder);
    g->apply(capture);
    std::vector<int> progress;
    const GameAnalysis a = analyseGame(*g, smallBudget(), [&](int done, int total) {
      EXPECT_EQ(total, 3);
      progress.push_back(done);
    });
    EXPECT_EQ(progress, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(a.positions.size(), 3u);
    EXPECT_EQ(a.budget, smallBudget().budget);
    EXPECT_EQ(a.positions[0].toMove, mover);
    EXPECT_EQ(a.positions[1].toMove, opponent(mover));
    EXPECT_EQ(a.positions[1].outcome, ReadingOutcome::win);
    // After the capture nothing is read: the result stands.
    EXPECT_TRUE(a.positions[2].over);
    EXPECT_EQ(a.positions[2].outcome, ReadingOutcome::loss);
    EXPECT_EQ(a.positions[2].positions, 0u);
    const std::vector<ThrownAway> thrown = thrownAwayMoves(a, movesAfterSetup(*g));
    // The blunder is thrown away only if the position still held. Moves count from 1 after the
    // setup, and the capture, move 2, is never marked.
    if (before == ReadingOutcome::loss) {
      EXPECT_TRUE(thrown.empty());
    } else {
      ASSERT_EQ(thrown.size(), 1u);
      EXPECT_EQ(thrown[0].move, 1);
    }
    // The analysis must leave the game with all its moves.
    EXPECT_EQ(g->nmoves(), setup + 2);
  }
}

// A game from the empty board keeps no board before its first move: its
// first position is read all the same.
TEST(AnalyseGameTest, ReadsTheEmptyBoardBeforeTheFirstMove) {
  game g(5, 5, 0);
  for (const auto& [x, y] : {std::pair{2, 2}, {4, 4}, {2, 4}})
    ASSERT_TRUE(g.play(stone(g.toMove(), x, y)));
  AnalysisSettings quick;
  quick.budget = 2000;
  const GameAnalysis a = analyseGame(g, quick);
  ASSERT_EQ(a.positions.size(), 4u);
  // Three moves from black's start give four positions, with white to move in the last.
  EXPECT_EQ(a.positions[0].toMove, colour::black);
  EXPECT_EQ(a.positions[3].toMove, colour::white);
  EXPECT_GT(a.positions[0].positions, 0u);
}

TEST(AnalyseGameTest, AStopEndsTheAnalysisAtOnce) {
  game g(9, 9, 0);
  for (const auto& [x, y] : {std::pair{3, 3}, {7, 7}, {3, 7}, {7, 3}, {5, 5}, {5, 4}})
    ASSERT_TRUE(g.play(stone(g.toMove(), x, y)));
  AnalysisSettings slow;
  // The budget must outlast the 200 milliseconds below, or the first position would be finished
  // and kept before the stop comes.
  slow.budget = largestAnalysisBudget;

  StopFlag before(true);
  EXPECT_TRUE(analyseGame(g, slow, {}, &before).positions.empty());

  StopFlag stop(false);
  std::thread stopper([&stop] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    stop.store(true);
  });
  const auto start = std::chrono::steady_clock::now();
  const GameAnalysis a = analyseGame(g, slow, {}, &stop);
  const auto took = std::chrono::steady_clock::now() - start;
  // The thread holds a reference to the stop flag, so it is joined before a check could leave the
  // test.
  stopper.join();
  // The position being read when the stop came is dropped, not half read.
  EXPECT_TRUE(a.positions.empty());
  // The stop comes after about 0.2 seconds, which leaves the reading some 1.8 seconds to notice
  // it.
  EXPECT_LT(took, std::chrono::seconds(2));
}

}  // namespace
