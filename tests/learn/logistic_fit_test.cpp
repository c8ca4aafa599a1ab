#include "learn/logistic_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

double chance(const EvaluationRow& weights, const EvaluationRow& features, double scale) {
  return 1.0 / (1.0 + std::exp(-scale * dot(weights, features)));
}

// Positions whose features are drawn at random and whose labels come from
// a known logistic model: a win with the model's chance, or, with
// `expected`, the chance itself (as a draw's 0.5 or a mixed label is).
std::vector<LabelledPosition> generated(const EvaluationRow& truth, double scale, int count,
                                        bool expected, unsigned seed) {
  std::mt19937 random(seed);
  std::normal_distribution<double> feature(0.0, 1.0);
  std::uniform_real_distribution<double> coin(0.0, 1.0);
  std::vector<LabelledPosition> positions(static_cast<std::size_t>(count));
  for (LabelledPosition& p : positions) {
    for (int i = 0; i < evaluationTermCount; ++i) p.features[i] = feature(random) * (1.0 + i % 4);
    const double c = chance(truth, p.features, scale);
    p.label = expected ? c : coin(random) < c ? 1.0 : 0.0;
  }
  return positions;
}

EvaluationRow knownWeights() {
  EvaluationRow w{};
  for (int i = 0; i < evaluationTermCount; ++i) w[i] = (i % 2 ? -1.0 : 1.0) * (0.2 + 0.1 * i);
  return w;
}

TEST(LogisticFitTest, RecoversTheWeightsThePositionsWereMadeWith) {
  const EvaluationRow truth = knownWeights();
  const double scale = 0.8;
  const struct {
    bool expected;
    int count;
    double tolerance;
  } cases[] = {
      {true, 2000, 1e-4},    // labels that are the chances themselves: exact
      {false, 40000, 0.05},  // wins and losses drawn with those chances
  };
  FitSettings settings;
  settings.ridge = 0.0;
  for (const auto& c : cases) {
    const std::vector<LabelledPosition> positions = generated(truth, scale, c.count, c.expected, 5);
    const FitResult fit = fitWeights(positions, EvaluationRow{}, scale, settings);
    for (int i = 0; i < evaluationTermCount; ++i)
      EXPECT_NEAR(fit.weights[i], truth[i], c.tolerance)
          << "weight " << i << (c.expected ? " expected" : " drawn");
    EXPECT_LT(fit.loss, meanLoss(positions, EvaluationRow{}, scale));
  }
}

TEST(LogisticFitTest, TheRidgeKeepsTheStartWhereThePositionsSayNothing) {
  const EvaluationRow truth = knownWeights();
  std::vector<LabelledPosition> positions = generated(truth, 1.0, 2000, true, 9);
  // The last feature is never seen: only the ridge decides its weight.
  for (LabelledPosition& p : positions) {
    p.features[evaluationTermCount - 1] = 0.0;
    EvaluationRow w = truth;
    w[evaluationTermCount - 1] = 0.0;
    p.label = chance(w, p.features, 1.0);
  }
  EvaluationRow start{};
  start[evaluationTermCount - 1] = 3.0;
  FitSettings settings;
  settings.ridge = 1e-3;
  const FitResult fit = fitWeights(positions, start, 1.0, settings);
  EXPECT_DOUBLE_EQ(fit.weights[evaluationTermCount - 1], 3.0);
  EXPECT_NEAR(fit.weights[0], truth[0], 0.05);
}

TEST(LogisticFitTest, TheScaleIsTheOneThePositionsWereMadeWith) {
  const EvaluationRow truth = knownWeights();
  for (const double scale : {0.03, 0.5, 2.0}) {
    const std::vector<LabelledPosition> positions = generated(truth, scale, 1000, true, 3);
    EXPECT_NEAR(fitScale(positions, truth), scale, 1e-3 * scale + 1e-5) << scale;
  }
}

TEST(LogisticFitTest, NoPositionsLeaveTheWeightsAsTheyAre) {
  const EvaluationRow start = knownWeights();
  const FitResult fit = fitWeights({}, start, 1.0, FitSettings{});
  EXPECT_EQ(fit.weights, start);
  EXPECT_EQ(fit.iterations, 0);
}

}  // namespace
