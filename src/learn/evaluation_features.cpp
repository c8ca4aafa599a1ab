/*
 * Lays out the leaf evaluation's features and its weights in rows of the same order, so that a
 * score is their dot product. The functions here must agree on the layout: slot 12 is the
 * safe-point term, the slots before it follow the coefficients.
 */
#include "learn/evaluation_features.h"

#include "search/leaf_evaluation.h"

EvaluationRow evaluationFeatures(const SearchBoard& b) {
  EvaluationRow row{};
  const std::array<double, 12> features = leafFeatures(b);
  for (std::size_t i = 0; i < features.size(); ++i) row[i] = features[i];
  const SafePoints safe = safePoints(b);
  // Negative when the opponent has more: 4 against 6 gives -2.
  row[12] = safe.col - safe.opp;
  return row;
}

EvaluationRow weightRowOf(const MeisterWeights& weights) {
  EvaluationRow row{};
  for (std::size_t i = 0; i < weights.coefficients.size(); ++i) row[i] = weights.coefficients[i];
  row[12] = weights.safePointWeight;
  return row;
}

MeisterWeights weightsOfRow(const EvaluationRow& row) {
  MeisterWeights weights;
  for (std::size_t i = 0; i < weights.coefficients.size(); ++i) weights.coefficients[i] = row[i];
  weights.safePointWeight = row[12];
  return weights;
}

double dot(const EvaluationRow& a, const EvaluationRow& b) {
  double sum = 0.0;
  for (int i = 0; i < evaluationTermCount; ++i) sum += a[i] * b[i];
  return sum;
}
