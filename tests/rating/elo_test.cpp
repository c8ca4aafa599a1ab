/*
 * Checks the conversion between rating difference and expected score at known points, as a round
 * trip, and at the extreme scores.
 */
#include "rating/elo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
TEST(EloTest, ScoreAndRatingDifferenceAreEachOthersInverse) {
  const struct {
    double elo, score;
  } cases[] = {
      {0, 0.5},
      {400, 10.0 / 11},  // ten to one
      {-400, 1.0 / 11},
      {800, 100.0 / 101},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(scoreOfElo(c.elo), c.score, 1e-12) << c.elo;
    EXPECT_NEAR(eloOfScore(c.score), c.elo, 1e-9) << c.elo;
  }
  for (const double elo : {-1500.0, -35.5, 0.25, 70.0, 1500.0})
    EXPECT_NEAR(eloOfScore(scoreOfElo(elo)), elo, 1e-7) << elo;
}

TEST(EloTest, ScoresOfNoneAndAllGiveFiniteDifferences) {
  // The plain logarithm of the odds is infinite at 0 and 1, so these ends need bounding, and
  // evenly on both sides.
  const double none = eloOfScore(0), all = eloOfScore(1);
  EXPECT_TRUE(std::isfinite(none));
  EXPECT_TRUE(std::isfinite(all));
  EXPECT_NEAR(none, -all, 1e-6);
  // Still far beyond any difference a real match measures.
  EXPECT_GT(all, 2000);
}
}  // namespace
