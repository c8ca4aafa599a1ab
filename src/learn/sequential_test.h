#pragma once

// A sequential probability ratio test of whether a candidate plays better
// than the set it would replace, on colour-swapped pairs of games: each
// pair's score (0, 0.25, 0.5, 0.75 or 1, the candidate's mean over the two
// games) goes in as it is played, and the test decides as soon as the
// evidence says "better by elo1" or "not better than elo0" with the error
// rates given. The log-likelihood ratio is the normal approximation of the
// pair scores' mean with their observed variance.
struct SequentialTestSettings {
  double elo0 = 0.0;
  double elo1 = 10.0;
  double alpha = 0.05;  // the chance of calling a set of elo0 or worse better
  double beta = 0.05;   // the chance of calling a set of elo1 or better not better
};

enum class TestDecision { undecided, notBetter, better };

// The expected score of a player `elo` points above its opponent.
double expectedScore(double elo);
// The Elo difference that gives `score` (clamped away from 0 and 1).
double eloOfScore(double score);

class PairSequentialTest {
 public:
  explicit PairSequentialTest(const SequentialTestSettings& settings);
  void add(double pairScore);
  int pairs() const { return pairs_; }
  double meanScore() const;
  double logLikelihoodRatio() const;
  TestDecision decision() const;
  // The bounds the ratio is compared with: below lowerBound "not better",
  // above upperBound "better".
  double lowerBound() const;
  double upperBound() const;

 private:
  SequentialTestSettings settings_;
  int pairs_ = 0;
  double sum_ = 0.0, sumOfSquares_ = 0.0;
};
