#include "learn/sequential_test.h"

#include <algorithm>
#include <cmath>

namespace {
// Below this many pairs the variance is too uncertain to decide on.
constexpr int fewestPairs = 16;
// Pair scores that happen all to be equal have no variance; the ratio
// then uses this floor rather than dividing by zero.
constexpr double leastVariance = 1e-3;
}  // namespace

double expectedScore(double elo) { return 1.0 / (1.0 + std::pow(10.0, -elo / 400.0)); }

double eloOfScore(double score) {
  const double s = std::clamp(score, 1e-6, 1.0 - 1e-6);
  return -400.0 * std::log10(1.0 / s - 1.0);
}

PairSequentialTest::PairSequentialTest(const SequentialTestSettings& settings)
    : settings_(settings) {}

void PairSequentialTest::add(double pairScore) {
  ++pairs_;
  sum_ += pairScore;
  sumOfSquares_ += pairScore * pairScore;
}

double PairSequentialTest::meanScore() const { return pairs_ > 0 ? sum_ / pairs_ : 0.5; }

double PairSequentialTest::logLikelihoodRatio() const {
  if (pairs_ == 0) return 0.0;
  const double mean = meanScore();
  const double variance = std::max(leastVariance, sumOfSquares_ / pairs_ - mean * mean);
  const double s0 = expectedScore(settings_.elo0), s1 = expectedScore(settings_.elo1);
  return pairs_ * (s1 - s0) * (2.0 * mean - s0 - s1) / (2.0 * variance);
}

double PairSequentialTest::lowerBound() const {
  return std::log(settings_.beta / (1.0 - settings_.alpha));
}
double PairSequentialTest::upperBound() const {
  return std::log((1.0 - settings_.beta) / settings_.alpha);
}

TestDecision PairSequentialTest::decision() const {
  if (pairs_ < fewestPairs) return TestDecision::undecided;
  const double llr = logLikelihoodRatio();
  if (llr >= upperBound()) return TestDecision::better;
  if (llr <= lowerBound()) return TestDecision::notBetter;
  return TestDecision::undecided;
}
