#include "learn/sequential_test.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

#include "learn/learning.h"

namespace {

// Pair scores 0, 0.25, 0.5, 0.75, 1 of a candidate `elo` points stronger,
// with the game outcomes of each colour drawn on their own: a third of the
// games drawn, the rest won with the chance that gives the score.
class PairSimulator {
 public:
  PairSimulator(double elo, unsigned seed) : random_(seed) {
    const double score = scoreOfElo(elo);
    draw_ = 1.0 / 3.0;
    win_ = score - draw_ / 2.0;
  }
  double pair() { return (game() + game()) / 2.0; }

 private:
  double game() {
    const double u = coin_(random_);
    return u < win_ ? 1.0 : u < win_ + draw_ ? 0.5 : 0.0;
  }
  std::mt19937 random_;
  std::uniform_real_distribution<double> coin_{0.0, 1.0};
  double win_ = 0, draw_ = 0;
};

// The share of runs that end "better", each played until the test decides
// (or, as in training, gives up after mostPairs: not better).
double acceptedShare(double trueElo, const SprtSettings& settings, int runs, int mostPairs) {
  int accepted = 0;
  for (int run = 0; run < runs; ++run) {
    PairSimulator simulator(trueElo, 1000u + static_cast<unsigned>(run));
    const TestOutcome outcome = runSequentialTest(settings, 64, mostPairs, [&](int pairs, int) {
      std::vector<double> scores(static_cast<std::size_t>(pairs));
      for (double& s : scores) s = simulator.pair();
      return scores;
    });
    if (outcome.decision == TestDecision::better) ++accepted;
  }
  return static_cast<double>(accepted) / runs;
}

TEST(SequentialTestTest, DecidesWithTheErrorRatesItWasGiven) {
  SprtSettings settings;
  settings.elo0 = 0;
  settings.elo1 = 20;
  const int runs = 400;
  const int mostPairs = 100000;  // no cut: the rates are the test's own
  const struct {
    double elo;
    double least, most;  // of the share accepted
    const char* why;
  } cases[] = {
      // alpha 0.05 at elo0, with room for the 400 runs' own spread.
      {0.0, 0.0, 0.08, "an equal set is called better no more often than alpha says"},
      {20.0, 0.92, 1.0, "a set as much better as elo1 is missed no more often than beta says"},
      {-20.0, 0.0, 0.0, "a worse set is never called better"},
      {60.0, 1.0, 1.0, "a clearly better set is always found"},
  };
  for (const auto& c : cases) {
    const double share = acceptedShare(c.elo, settings, runs, mostPairs);
    EXPECT_GE(share, c.least) << c.why;
    EXPECT_LE(share, c.most) << c.why;
  }
}

TEST(SequentialTestTest, OneSidedPairsDecideOnlyOnEnoughOfThemAndARunOutTestKeepsTheCurrentSet) {
  // The same pair score over and over, tested for 0 against +10: each of
  // the five scores counts as its own outcome, and however one-sided the
  // pairs, the first 16 of them are too few to decide on.
  const struct {
    double pairScore;
    TestDecision decision;
  } cases[] = {
      {0.0, TestDecision::notBetter}, {0.25, TestDecision::notBetter},
      {0.5, TestDecision::notBetter}, {0.75, TestDecision::better},
      {1.0, TestDecision::better},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pairScore);
    PairSequentialTest test(SprtSettings{});
    while (test.decision() == TestDecision::undecided && test.pairs() < 1000) test.add(c.pairScore);
    EXPECT_EQ(test.decision(), c.decision);
    EXPECT_GT(test.pairs(), 16);
    EXPECT_LT(test.pairs(), 200);
    EXPECT_DOUBLE_EQ(test.meanScore(), c.pairScore);
    const SprtBounds bounds = test.bounds();
    EXPECT_TRUE(test.logLikelihoodRatio() >= bounds.upper ||
                test.logLikelihoodRatio() <= bounds.lower);
  }
  // Pairs scoring just between the hypotheses keep the ratio between the
  // bounds until the pairs run out; the set is then not taken.
  SprtSettings symmetric;
  symmetric.elo0 = -10;
  symmetric.elo1 = 10;
  const TestOutcome outcome = runSequentialTest(symmetric, 10, 40, [](int pairs, int) {
    std::vector<double> scores;
    for (int i = 0; i < pairs; ++i) scores.push_back(i % 2 ? 0.75 : 0.25);
    return scores;
  });
  EXPECT_EQ(outcome.decision, TestDecision::notBetter);
  EXPECT_EQ(outcome.pairs, 40);
  // Even pairs, tested for 0 against +10, lean to "not better" and decide before the cap.
  const TestOutcome worse = runSequentialTest(
      SprtSettings{}, 10, 400, [](int pairs, int) { return std::vector<double>(pairs, 0.5); });
  EXPECT_EQ(worse.decision, TestDecision::notBetter);
  EXPECT_LT(worse.pairs, 400);
}

TEST(SequentialTestTest, PairedScoreIntervalHoldsTheMeanAndShrinksWithThePairs) {
  const PairedScore few = pairedScoreOf({0.5, 0.75, 0.25, 1.0});
  EXPECT_DOUBLE_EQ(few.score, 0.625);
  EXPECT_LT(few.low, few.score);
  EXPECT_GT(few.high, few.score);
  std::vector<double> many;
  for (int i = 0; i < 100; ++i) many.insert(many.end(), {0.5, 0.75, 0.25, 1.0});
  const PairedScore more = pairedScoreOf(many);
  EXPECT_DOUBLE_EQ(more.score, 0.625);
  EXPECT_LT(more.high - more.low, (few.high - few.low) / 5);
  EXPECT_EQ(pairedScoreOf({}).pairs, 0);
}

}  // namespace
