#include "search/search.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "board/ascii.h"
#include "board/game.h"
#include "player/coefficients.h"
#include "search/search_board.h"
#include "search/solver.h"
#include "search/player_move.h"

namespace {

// Plain exhaustive reading on the game record: every legal stone and the
// pass, to the end of every line. The score is the search's: winScore - k
// for a capture at ply k, the negation for being captured, 0 for a draw.
int exhaustive(game& g, int ply) {
  int best = -winScore - 1;
  const std::uint8_t me = g.toMove();
  const board& now = g.current();
  for (int x = 1; x <= now.width(); ++x)
    for (int y = 1; y <= now.height(); ++y) {
      const stone move(me, x, y);
      const MoveOutcome o = g.outcome(move);
      if (isRefused(o)) continue;
      int score;
      if (o == MoveOutcome::capture) {
        score = winScore - ply;
      } else if (o == MoveOutcome::selfCapture) {
        score = -(winScore - ply);
      } else {
        g.apply(move);
        score = -exhaustive(g, ply + 1);
        g.undo(1);
      }
      best = std::max(best, score);
    }
  const stone pass(me);
  int score = 0;
  if (g.outcome(pass) != MoveOutcome::secondPass) {
    g.apply(pass);
    score = -exhaustive(g, ply + 1);
    g.undo(1);
  }
  return std::max(best, score);
}

// Small games: `stonesPlaced` random moves that remove nothing, from a
// random board size, so that the rest can be read to the end.
std::vector<std::unique_ptr<game>> smallPositions(int count, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<std::unique_ptr<game>> out;
  while (static_cast<int>(out.size()) < count) {
    const int w = 3 + static_cast<int>(rng() % 2);
    const int h = 3 + static_cast<int>(rng() % 2);
    auto g = std::make_unique<game>(w, h, 0);
    const int empties = 5 + static_cast<int>(rng() % 2);
    int tries = 0;
    while (w * h - static_cast<int>(g->nboards()) > empties && tries++ < 200) {
      const stone move(g->toMove(), 1 + static_cast<int>(rng() % w), 1 + static_cast<int>(rng() % h));
      if (g->outcome(move) == MoveOutcome::none) g->apply(move);
    }
    if (w * h - g->nboards() == empties) out.push_back(std::move(g));
  }
  return out;
}

TEST(SearchTest, ProvenResultsAgreeWithExhaustiveReading) {
  int wins = 0;
  int losses = 0;
  for (auto& g : smallPositions(40, 11u)) {
    const int truth = exhaustive(*g, 0);
    SearchBoard b(*g);
    SearchLimits limits;
    limits.nodeBudget = 2000000;
    const SearchResult r = searchMove(b, limits, blackStartCoefficients);
    EXPECT_TRUE(b.consistent());
    const std::string picture = toAscii(g->current());
    if (isWinScore(truth)) {
      ++wins;
      // Found, and by the shortest line.
      EXPECT_EQ(r.proof, Proof::win) << picture;
      EXPECT_EQ(r.score, truth) << picture;
    } else if (isLossScore(truth)) {
      ++losses;
      EXPECT_EQ(r.proof, Proof::loss) << picture;
    } else {
      EXPECT_EQ(r.proof, Proof::unknown) << picture;
    }
    // The move chosen keeps the root's value: never a loss while a draw exists.
    const stone move = r.move == SearchBoard::passPoint
                           ? stone(g->toMove())
                           : stone(g->toMove(), b.xOf(r.move), b.yOf(r.move));
    const MoveOutcome o = g->outcome(move);
    ASSERT_FALSE(isRefused(o)) << picture;
    int after = 0;
    if (o == MoveOutcome::capture) {
      after = winScore;
    } else if (o == MoveOutcome::selfCapture) {
      after = -winScore;
    } else if (o == MoveOutcome::none) {
      g->apply(move);
      after = -exhaustive(*g, 1);
      g->undo(1);
    }
    if (!isLossScore(truth)) {
      EXPECT_FALSE(isLossScore(after)) << picture;
    }
    if (isWinScore(truth)) {
      EXPECT_EQ(after, truth) << picture;
    }
  }
  // The sample holds both kinds of proof, or the test would show nothing.
  EXPECT_GT(wins, 0);
  EXPECT_GT(losses, 0);
}

TEST(SolverTest, AgreesWithExhaustiveReadingAndNamesAWinningMove) {
  int seen[3] = {0, 0, 0};  // wins, draws, losses
  for (auto& g : smallPositions(40, 23u)) {
    const int truth = exhaustive(*g, 0);
    SearchBoard b(*g);
    const SolveResult r = solve(b, SolveLimits{10000, 5000000, 16});
    const std::string picture = toAscii(g->current());
    const Proof expected = isWinScore(truth) ? Proof::win : isLossScore(truth) ? Proof::loss : Proof::draw;
    ++seen[expected == Proof::win ? 0 : expected == Proof::draw ? 1 : 2];
    EXPECT_EQ(r.proof, expected) << picture;
    if (r.proof != Proof::win) continue;
    const stone move = r.move == SearchBoard::passPoint
                           ? stone(g->toMove())
                           : stone(g->toMove(), b.xOf(r.move), b.yOf(r.move));
    const MoveOutcome o = g->outcome(move);
    if (o == MoveOutcome::capture) continue;
    ASSERT_EQ(o, MoveOutcome::none) << picture;
    g->apply(move);
    EXPECT_TRUE(isLossScore(exhaustive(*g, 1))) << picture;
    g->undo(1);
  }
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1] + seen[2], 0);
}

TEST(MeisterMoveTest, KeepsAProvenWinOrDrawOnSmallPositions) {
  for (auto& g : smallPositions(25, 31u)) {
    const int truth = exhaustive(*g, 0);
    PlayerSettings settings{meisterLevel, false};
    settings.nodeBudget = 200000;
    SearchResult details;
    const stone move = meisterMove(*g, g->toMove(), settings, [](const stone&) { return true; }, &details);
    const MoveOutcome o = g->outcome(move);
    ASSERT_FALSE(isRefused(o));
    int after = o == MoveOutcome::capture ? winScore : o == MoveOutcome::selfCapture ? -winScore : 0;
    if (o == MoveOutcome::none) {
      g->apply(move);
      after = -exhaustive(*g, 1);
      g->undo(1);
    } else if (o == MoveOutcome::secondPass) {
      after = 0;
    }
    const std::string picture = toAscii(g->current());
    if (isWinScore(truth)) {
      EXPECT_TRUE(isWinScore(after)) << picture;
    } else if (!isLossScore(truth)) {
      EXPECT_FALSE(isLossScore(after)) << picture;
      EXPECT_EQ(details.proof, Proof::draw) << picture;
    }
  }
}

TEST(SolverTest, LimitGivesUnknown) {
  SearchBoard b(board(7, 7), colour::black);
  const SolveResult r = solve(b, SolveLimits{10000, 500, 12});
  EXPECT_EQ(r.proof, Proof::unknown);
  EXPECT_EQ(r.nodes, 500u);
  EXPECT_TRUE(b.consistent());
}

TEST(SearchTest, CapturesAtOnceAndEscapesAnAtari) {
  struct Case {
    const char* picture;
    int x, y;  // the move expected of black
  };
  const Case cases[] = {
      // White 2,1 has one liberty at 3,1: take it.
      {". O X . .\n"
       ". X . . .\n"
       ". . . . .\n"
       ". . . . .\n"
       ". . . . .\n",
       1, 1},
      // Black 1,1 is in atari: only 1,2 keeps it.
      {"X O . . .\n"
       ". . . O .\n"
       ". . . . .\n"
       ". . . . .\n"
       ". . . . .\n",
       1, 2},
  };
  for (const Case& c : cases) {
    SearchBoard b(fromAscii(c.picture), colour::black);
    SearchLimits limits;
    limits.nodeBudget = 20000;
    const SearchResult r = searchMove(b, limits, blackStartCoefficients);
    EXPECT_EQ(b.xOf(r.move), c.x) << c.picture;
    EXPECT_EQ(b.yOf(r.move), c.y) << c.picture;
  }
}

TEST(SearchTest, ASmallBudgetStillFindsTheWinningAtariSequence) {
  // From a game against GNU Go: black wins by a chase of ataris (G9 first),
  // but reading every quiet move of the first iteration takes longer than a
  // crowded machine gave it, and the move played was one already proved
  // lost. Ataris are read first, so the win comes before the budget ends.
  const board position = fromAscii(
      ". . . . . . . . . .\n"
      ". . . . . . . . . .\n"
      ". . . . . X O . . .\n"
      ". . . . X O O X . .\n"
      ". . . . X O X . . .\n"
      ". . . O O X . . . .\n"
      ". . . . . . . . . .\n"
      ". . . . . . . . . .\n"
      ". . . . . . . . . .\n"
      ". . . . . . . . . .\n");
  for (std::uint64_t budget : {300, 1000, 5000, 50000}) {
    SCOPED_TRACE(budget);
    SearchBoard b(position, colour::black);
    SearchLimits limits;
    limits.nodeBudget = budget;
    const SearchResult r = searchMove(b, limits, blackStartCoefficients);
    EXPECT_EQ(r.proof, Proof::win);
    // Read from white's side after the move, every answer loses.
    b.play(r.move);
    SearchLimits whiteLimits;
    whiteLimits.nodeBudget = 200000;
    EXPECT_EQ(searchMove(b, whiteLimits, blackStartCoefficients).proof, Proof::loss);
    b.undo();
  }
}

// The cross-cut start: nothing is decided, so the budget runs out.
board middleGame() {
  return fromAscii(
      ". . . . . . . . . .\n"
      ". . . . . . . . . .\n"
      ". . . . . . . . . .\n"
      ". . . . . . . . . .\n"
      ". . . . X O . . . .\n"
      ". . . . O X . . . .\n"
      ". . . . . . . . . .\n"
      ". . . . . . . . . .\n"
      ". . . . . . . . . .\n"
      ". . . . . . . . . .\n");
}

TEST(SearchTest, NodeBudgetIsHonouredAndGivesTheSameMoveOnEveryThread) {
  SearchLimits limits;
  limits.nodeBudget = 30000;
  limits.seed = 5;
  SearchResult results[3];
  std::vector<std::thread> threads;
  for (SearchResult& result : results)
    threads.emplace_back([&result, &limits] {
      SearchBoard b(middleGame(), colour::black);
      result = searchMove(b, limits, blackStartCoefficients);
    });
  for (std::thread& t : threads) t.join();
  SearchBoard b(middleGame(), colour::black);
  const SearchResult alone = searchMove(b, limits, blackStartCoefficients);
  for (const SearchResult& r : results) {
    EXPECT_EQ(r.move, alone.move);
    EXPECT_EQ(r.nodes, alone.nodes);
    EXPECT_EQ(r.score, alone.score);
  }
  EXPECT_EQ(alone.nodes, limits.nodeBudget);
  EXPECT_EQ(alone.proof, Proof::unknown);
  EXPECT_GE(alone.depth, 1);
}

TEST(SearchTest, TimeBudgetEndsTheSearch) {
  // A loose bound: the budget, not the machine's speed, is what this checks.
  SearchBoard b(middleGame(), colour::black);
  SearchLimits limits;
  limits.thinkMs = 30;
  const auto start = std::chrono::steady_clock::now();
  const SearchResult r = searchMove(b, limits, blackStartCoefficients);
  const auto spent = std::chrono::steady_clock::now() - start;
  EXPECT_LT(spent, std::chrono::seconds(3));
  EXPECT_NE(r.move, SearchBoard::passPoint);
  EXPECT_TRUE(b.consistent());
}

}  // namespace
