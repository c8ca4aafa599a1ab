#include "match/match_report.h"

#include <gtest/gtest.h>

namespace {
TEST(MatchReportTest, EloOfAScore) {
  const struct {
    double score;
    const char* text;
  } cases[] = {
      {0, "-inf"},
      {-0.1, "-inf"},
      {1, "+inf"},
      {1.5, "+inf"},
      // An even score is no difference, without a sign of minus zero.
      {0.5, "+0"},
      {0.75, "+191"},
      {0.25, "-191"},
      {0.999, "+1200"},
  };
  for (const auto& c : cases) EXPECT_EQ(eloText(c.score), c.text) << c.score;
}

TEST(MatchReportTest, TheScoreWithItsIntervalAndElo) {
  EXPECT_EQ(scoreLine(scoreOf(3, 0, 1)),
            "score of A 0.750, 95% interval 0.301 to 0.954 (Elo +191, -147 to +528)\n");
  // A match stopped before its first game has no score: neither 0 nor an
  // interval nor an Elo difference would be true.
  EXPECT_EQ(scoreLine(scoreOf(0, 0, 0)), "score of A: no games to score\n");
}

TEST(MatchReportTest, BuiltinNamesShowTheBudgetOnlyForTheSearchingLevel) {
  PlayerChoice choice;
  EXPECT_EQ(builtinName(choice), "Kavanto built-in (level 3, defensive)");
  choice.aggressive = true;
  choice.nodeBudget = 500;
  EXPECT_EQ(builtinName(choice), "Kavanto built-in (level 3, aggressive)");
  choice.level = meisterLevel;
  EXPECT_EQ(builtinName(choice), "Kavanto built-in (level 4, aggressive, 500 nodes)");
  choice.nodeBudget = 0;
  choice.thinkMs = 40;
  EXPECT_EQ(builtinName(choice), "Kavanto built-in (level 4, aggressive, 40 ms)");
}

TEST(MatchReportTest, NumbersWithTheirDecimals) {
  EXPECT_EQ(millisecondsText(0.0125), "12.50 ms");
  EXPECT_EQ(millisecondsText(0), "0.00 ms");
  EXPECT_EQ(fixed(0.6666, 3), "0.667");
  EXPECT_EQ(fixed(2, 1), "2.0");
  EXPECT_EQ(setLine({}),
            " 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000");
  EXPECT_EQ(setLine(blackStartCoefficients).substr(0, 13), " 5.000 -3.500");
}
}  // namespace
