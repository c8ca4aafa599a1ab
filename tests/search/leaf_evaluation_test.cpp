#include "search/leaf_evaluation.h"

#include <gtest/gtest.h>

#include <random>

#include "board/ascii.h"
#include "board/game.h"

namespace {

TEST(LeafEvaluationTest, FeaturesFromTheSideToMove) {
  // Black: 1,1-2,1 with two liberties (1,2 2,2) and 4,4 with four; white: 3,1 with two (4,1 3,2).
  const board b = fromAscii(
      "X X O . .\n"
      ". . . . .\n"
      ". . . . .\n"
      ". . . X .\n"
      ". . . . .\n");
  const SearchBoard black(b, colour::black);
  const std::array<double, 12> f = leafFeatures(black);
  EXPECT_EQ(f[0], 2);      // collibsmin
  EXPECT_EQ(f[1], 2);      // opplibsmin
  EXPECT_EQ(f[2], 3);      // collibs: (2 + 4) / 2
  EXPECT_EQ(f[3], 2);      // opplibs
  EXPECT_EQ(f[6], 2);      // colgroups
  EXPECT_EQ(f[7], 1);      // oppgroups
  EXPECT_EQ(f[10], 1);     // colweak: the corner string
  EXPECT_EQ(f[11], 1);     // oppweak: white has two liberties
  // colctrl: 1,2 2,2 (black only) 4,3 3,4 5,4 4,5 = 6 of 25, per 10; oppctrl: 4,1 3,2 = 2.
  EXPECT_DOUBLE_EQ(f[4], 10.0 * 6 / 25);
  EXPECT_DOUBLE_EQ(f[5], 10.0 * 2 / 25);
  // The same position with white to move swaps the sides.
  const SearchBoard white(b, colour::white);
  const std::array<double, 12> g = leafFeatures(white);
  for (int i = 0; i < 12; i += 2) {
    EXPECT_EQ(g[i], f[i + 1]) << i;
    EXPECT_EQ(g[i + 1], f[i]) << i;
  }
  CoefficientSet weights{};
  weights[0] = 2.0;
  weights[11] = -1.0;
  EXPECT_DOUBLE_EQ(leafValue(black, weights), 2.0 * 2 - 1.0);
}

TEST(LeafEvaluationTest, SafePointsLeaveOutMovesIntoAtari) {
  // Black 1,1 and white 3,1 on a 3 x 2 board, both strings with two liberties.
  const board b = fromAscii(
      "X . O\n"
      ". . .\n");
  const SafePoints safe = safePoints(SearchBoard(b, colour::black));
  // Black: 2,1 and 1,2 join 1,1 and keep two liberties, 2,2 has three; 3,2 would have
  // only 2,2. White: 2,1, 2,2 and 3,2 likewise; 1,2 would have only 2,2.
  EXPECT_EQ(safe.col, 3);
  EXPECT_EQ(safe.opp, 3);
  const board crowded = fromAscii(
      "X . O\n"
      ". O .\n");
  // Black 2,1 or 1,2 would leave the corner string one liberty, 3,2 would have none.
  EXPECT_EQ(safePoints(SearchBoard(crowded, colour::black)).col, 0);
}

TEST(LeafEvaluationTest, OnePassScoreIsTheSumOfFeaturesAndSafePointsToTheLastBit) {
  // Random games on several board sizes, both sides to move, weights with
  // fractions that round differently in another order of summing.
  std::mt19937 rng(11);
  const CoefficientSet weights{5.1, -3.47, 1.63, -1.5, 0.99, -1.21, -1.98, 2.42, -1.1, 0.162, -0.99, 0.401};
  int positions = 0;
  for (int round = 0; round < 40; ++round) {
    const int size = 5 + static_cast<int>(rng() % 8);
    game g(size, size, 0);
    for (int move = 0; move < size * size; ++move) {
      const stone s(g.toMove(), 1 + static_cast<int>(rng() % size), 1 + static_cast<int>(rng() % size));
      if (g.outcome(s) != MoveOutcome::none) continue;
      g.apply(s);
      for (const std::uint8_t toMove : {colour::black, colour::white}) {
        SearchBoard b(g.current(), toMove);
        const SafePoints safe = safePoints(b);
        for (const double safeWeight : {0.0, 0.5, 1.3}) {
          const double expected = safeWeight != 0.0 ? leafValue(b, weights) + safeWeight * (safe.col - safe.opp)
                                                    : leafValue(b, weights);
          ASSERT_EQ(leafScore(b, weights, safeWeight), expected) << toAscii(g.current());
        }
        ++positions;
      }
    }
  }
  EXPECT_GT(positions, 1000);
}

}  // namespace
