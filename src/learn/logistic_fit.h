#pragma once

#include <vector>

#include "learn/evaluation_features.h"
#include "learn/labelled_positions.h"

// Fitting the leaf evaluation to what positions turned out to be worth:
// the chance that the side to move wins is taken as
// 1 / (1 + exp(-scale * weights . features)), draws counting a half, and
// the weights that make the positions' labels most likely are sought.

// The mean cross-entropy of the labels under the weights (lower is better;
// log 2 for knowing nothing).
double meanLoss(const std::vector<LabelledPosition>& positions, const EvaluationRow& weights,
                double scale);

// The scale under which `weights` fit the labels best. Fitted once for the
// start weights and then kept, it ties the fitted weights to the units the
// search's other constants (the draw's cost) are given in.
double fitScale(const std::vector<LabelledPosition>& positions, const EvaluationRow& weights);

struct FitSettings {
  int iterations = 30;
  // Pulls the weights towards the ones the fit starts from, per position,
  // so that a feature the positions say little about keeps its weight.
  double ridge = 1e-3;
};

struct FitResult {
  EvaluationRow weights{};
  double loss = 0;  // meanLoss of the result on the positions fitted
  int iterations = 0;
};

// Newton's method on the mean cross-entropy plus the ridge, from `start`
// with the scale held; each step is halved until it lowers the objective.
FitResult fitWeights(const std::vector<LabelledPosition>& positions, const EvaluationRow& start,
                     double scale, const FitSettings& settings);
