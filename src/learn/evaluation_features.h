#pragma once

#include <array>

#include "player/coefficients.h"
#include "search/search_board.h"

// What the searching level's leaf evaluation weighs, as one row: the twelve
// features in the order of CoefficientSet, then the safe points the side to
// move has more than its opponent. The leaf score is the row times
// weightRowOf(weights).
inline constexpr int evaluationTermCount = 13;
using EvaluationRow = std::array<double, evaluationTermCount>;

EvaluationRow evaluationFeatures(const SearchBoard& b);
EvaluationRow weightRowOf(const MeisterWeights& weights);
MeisterWeights weightsOfRow(const EvaluationRow& row);
double dot(const EvaluationRow& a, const EvaluationRow& b);
