#pragma once

#include "rating/sprt.h"

// The test of whether a candidate plays better than the set it would
// replace, on colour-swapped pairs of games: each pair's score (0, 0.25,
// 0.5, 0.75 or 1, the candidate's mean over the two games) goes in as it is
// played, and the test decides as soon as the evidence says "better by
// elo1" or "not better than elo0" with the error rates given. The pairs are
// counted by their score and weighed by the generalised ratio of sprt.h.
enum class TestDecision { undecided, notBetter, better };

class PairSequentialTest {
 public:
  explicit PairSequentialTest(const SprtSettings& settings);
  // A score between the five a pair can have counts as the nearest one.
  void add(double pairScore);
  int pairs() const { return pairs_; }
  double meanScore() const;
  double logLikelihoodRatio() const;
  TestDecision decision() const;
  // Below bounds().lower "not better", above bounds().upper "better".
  SprtBounds bounds() const;

 private:
  SprtSettings settings_;
  int pairs_ = 0;
  ResultCounts counts_ = ResultCounts(5, 0);
};
