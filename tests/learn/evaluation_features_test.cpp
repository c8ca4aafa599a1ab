#include "learn/evaluation_features.h"

#include <gtest/gtest.h>

#include "board/ascii.h"
#include "search/leaf_evaluation.h"

namespace {

// The fit weighs the same terms as the search, or the fitted set means
// something else in play than in the fit.
TEST(EvaluationFeaturesTest, TheRowTimesTheWeightsIsTheSearchsLeafScore) {
  const board boards[] = {
      fromAscii("X X O . .\n"
                ". . . . .\n"
                ". O . . .\n"
                ". . . X .\n"
                ". . . . .\n"),
      fromAscii("X . O\n"
                ". O .\n"),
      fromAscii(". . .\n"
                ". . .\n"),
  };
  MeisterWeights weights;
  for (std::size_t i = 0; i < weights.coefficients.size(); ++i)
    weights.coefficients[i] = 0.5 + 0.25 * i;
  weights.safePointWeight = -1.75;
  EXPECT_EQ(weightsOfRow(weightRowOf(weights)), weights);
  for (const board& b : boards)
    for (const std::uint8_t toMove : {colour::black, colour::white}) {
      const SearchBoard position(b, toMove);
      EXPECT_NEAR(dot(weightRowOf(weights), evaluationFeatures(position)),
                  leafScore(position, weights.coefficients, weights.safePointWeight), 1e-9);
    }
}

}  // namespace
