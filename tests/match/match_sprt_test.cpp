#include "match/match_sprt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {
// Game `index` of a match, won by `winnerSide` (-1: drawn); `variant`
// stands for its moves, so that equal variants are the same game.
GameResult game(int index, int winnerSide, int variant) {
  GameResult r;
  r.index = index;
  r.startPos = 1 + (index / 2) % matchStartPositions;
  r.blackSide = index % 2;
  r.winnerSide = winnerSide;
  r.moves = {stone(colour::black, 1 + variant % 9, 1 + variant / 9 % 9)};
  return r;
}

// Pairs in which the first player wins one game and draws the other, then
// loses one and draws the other, and so on: a score of one half, with each
// pair's games of their own.
std::vector<GameResult> evenMatch(int pairs) {
  std::vector<GameResult> games;
  for (int p = 0; p < pairs; ++p) {
    games.push_back(game(2 * p, p % 2 ? 1 : 0, 2 * p));
    games.push_back(game(2 * p + 1, -1, 2 * p + 1));
  }
  return games;
}

TEST(PairedSprtTest, TheOrderOfFinishingDoesNotChangeTheDecision) {
  // An even match accepts "no stronger" against "+60 Elo".
  const SprtSettings settings{0, 60, 0.05, 0.05};
  const std::vector<GameResult> games = evenMatch(400);
  PairedSprt inOrder(settings);
  for (const GameResult& g : games) inOrder.add(g);
  ASSERT_EQ(inOrder.state().decision, SprtDecision::acceptH0);
  const int decidedAfter = inOrder.gamesRead();
  EXPECT_GT(decidedAfter, 20);
  EXPECT_LT(decidedAfter, 800);
  EXPECT_LE(inOrder.state().llr, inOrder.state().bounds.lower);

  const auto shuffled = [&](auto reorder) {
    std::vector<GameResult> order = games;
    reorder(order);
    PairedSprt test(settings);
    for (const GameResult& g : order) test.add(g);
    return test;
  };
  const PairedSprt reversed = shuffled([](auto& v) { std::reverse(v.begin(), v.end()); });
  // Five jobs: games finish a few places out of their order.
  const PairedSprt interleaved = shuffled([](auto& v) {
    for (std::size_t i = 0; i + 5 <= v.size(); i += 5)
      std::reverse(v.begin() + i, v.begin() + i + 5);
  });
  for (const PairedSprt* test : {&reversed, &interleaved}) {
    EXPECT_EQ(test->state().decision, SprtDecision::acceptH0);
    EXPECT_EQ(test->gamesRead(), decidedAfter);
    EXPECT_EQ(test->state().llr, inOrder.state().llr);
    EXPECT_EQ(test->counts(), inOrder.counts());
  }
}

TEST(PairedSprtTest, CountsWholePairsOnceEach) {
  const struct {
    const char* name;
    std::vector<GameResult> games;
    int read, distinct;
    ResultCounts counts;  // of the first player's points in a pair: 0, 1/2, 1, 3/2, 2
  } cases[] = {
      {"nothing yet", {}, 0, 0, {0, 0, 0, 0, 0}},
      {"a game without its partner", {game(0, 0, 0)}, 0, 0, {0, 0, 0, 0, 0}},
      {"the second game of a pair alone", {game(1, 0, 1)}, 0, 0, {0, 0, 0, 0, 0}},
      {"a pair after a missing one", {game(2, 0, 2), game(3, 0, 3)}, 0, 0, {0, 0, 0, 0, 0}},
      {"one of each",
       {game(0, 0, 0), game(1, 1, 1), game(3, 0, 3), game(2, -1, 2)},
       4,
       2,
       {0, 0, 1, 1, 0}},
      {"both won, both lost",
       {game(0, 0, 0), game(1, 0, 1), game(2, 1, 2), game(3, 1, 3)},
       4,
       2,
       {1, 0, 0, 0, 1}},
      // After every start and colouring, the first pair again.
      {"a pair played again",
       {game(0, 0, 0), game(1, 0, 1), game(2, 1, 2), game(3, 1, 3), game(4, 1, 4), game(5, 1, 5),
        game(6, 0, 0), game(7, 0, 1)},
       8,
       3,
       {2, 0, 0, 0, 1}},
      // One game differs, so the pair is new evidence.
      {"a pair half played again",
       {game(0, 0, 0), game(1, 0, 1), game(2, 1, 2), game(3, 1, 3), game(4, 1, 4), game(5, 1, 5),
        game(6, 0, 0), game(7, -1, 7)},
       8,
       4,
       {2, 0, 0, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PairedSprt test(SprtSettings{});
    for (const GameResult& g : c.games) test.add(g);
    EXPECT_EQ(test.gamesRead(), c.read);
    EXPECT_EQ(test.distinctPairs(), c.distinct);
    EXPECT_EQ(test.counts(), c.counts);
    EXPECT_EQ(test.state().llr, logLikelihoodRatio(c.counts, 0, 10));
  }
}

TEST(PairedSprtTest, ThePairsRepeatedOverAndOverDecideNothing) {
  // Two players that never vary, with a clear winner: the same three pairs
  // a thousand times are still three pairs of evidence.
  PairedSprt test(SprtSettings{0, 10, 0.05, 0.05});
  for (int i = 0; i < 6000; ++i) test.add(game(i, 0, i % 6));
  EXPECT_EQ(test.gamesRead(), 6000);
  EXPECT_EQ(test.distinctPairs(), 3);
  EXPECT_EQ(test.state().decision, SprtDecision::undecided);
}

TEST(PairedSprtTest, GamesAfterTheDecisionAreLeftOut) {
  PairedSprt test(SprtSettings{0, 200, 0.05, 0.05});
  int i = 0;
  for (; !test.decided(); ++i) test.add(game(i, 0, i));
  EXPECT_EQ(test.state().decision, SprtDecision::acceptH1);
  const int read = test.gamesRead();
  EXPECT_EQ(read, i);
  const ResultCounts counts = test.counts();
  for (int more = 0; more < 10; ++more) test.add(game(i + more, 1, i + more));
  EXPECT_EQ(test.gamesRead(), read);
  EXPECT_EQ(test.counts(), counts);
}
}  // namespace
