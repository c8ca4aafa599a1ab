#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

#include "learn/labelled_positions.h"
#include "learn/logistic_fit.h"
#include "learn/sequential_test.h"
#include "player/coefficients.h"
#include "player/meister_learning.h"

// Training of the searching level's evaluation by fitting it to its own
// games. Each round the current set plays itself; the quiet positions of
// those games, labelled by the solver where it settles them and else by the
// game's result, join those of earlier rounds; the weights are fitted to
// all of them (logistic regression, see logistic_fit.h); and the fitted set
// (or, after rejections, a set part of the way to it) replaces the current
// one only when the sequential test on colour-swapped pairs of games says
// it plays better.
struct LearningSettings {
  int rounds = 10;
  int gamesPerRound = 700;  // self-play games of the current set
  int jobs = 1;             // threads that label positions
  // Every heldOutEvery-th game of a round is not fitted but measured on.
  int heldOutEvery = 10;
  int testBatchPairs = 64;   // pairs the test has played at a time
  int mostTestPairs = 2000;  // a test still undecided after this many keeps the current set
  // Pairs of the current set against curveAgainst (unset: the start set)
  // after each round it differs from it, for the learning curve (0: none);
  // the measure of a set kept for several rounds takes all its pairs.
  int curvePairs = 200;
  std::optional<MeisterWeights> curveAgainst;
  SprtSettings test;
  // The candidate goes this share of the way from the current set to the
  // fitted one after a rejection at a share twice as large (all of it at
  // first and after each acceptance).
  double leastStep = 0.125;
  LabelSettings labels;  // searchWeights are the current set's
  // With labels.searchNodes above 0: the share of the game's result in a
  // searched position's label.
  double resultShare = 0.5;
  FitSettings fit;
  unsigned seed = 1;
  // Set: the rounds end at once. A round cut short before its test decided
  // is not reported; one cut short while measured is, without the measure.
  const std::atomic<bool>* stop = nullptr;
};

// The games and matches the training needs, played by whoever runs it.
struct LearningPlay {
  // When given, hears each phase of a round as it begins.
  std::function<void(LearningPhase)> entering;
  // `games` games of the set against itself from openings drawn from the seed.
  std::function<std::vector<PlayedGame>(const MeisterWeights& set, int games, unsigned seed)>
      selfPlay;
  // `pairs` colour-swapped pairs of `first` against `second`, each pair from
  // an opening of its own drawn from the seed: first's score per pair.
  std::function<std::vector<double>(const MeisterWeights& first, const MeisterWeights& second,
                                    int pairs, unsigned seed)>
      pairScores;
};

// A score with its 95% interval, from pair scores.
struct PairedScore {
  int pairs = 0;
  double score = 0.5, low = 0.5, high = 0.5;
};
PairedScore pairedScoreOf(const std::vector<double>& pairScores);

struct RoundReport {
  int round = 0;
  int positions = 0;  // fitted positions so far
  int heldOutPositions = 0;
  int solvedPositions = 0;  // of the fitted ones, labelled by the solver
  double scale = 0;         // of the logistic model, fitted in the first round
  double heldOutLossCurrent = 0, heldOutLossCandidate = 0;
  double step = 1.0;  // the share of the way to the fitted set the candidate went
  MeisterWeights candidate;
  int testPairs = 0;
  double testScore = 0.5, testLogLikelihoodRatio = 0;
  TestDecision decision = TestDecision::undecided;
  bool accepted = false;
  MeisterWeights current;    // after the round
  // The current set against curveAgainst, when measured (pairs above 0).
  PairedScore againstStart;
};

// Runs the rounds from `start`; `afterRound` hears of each one, in order.
// The set the rounds end with.
MeisterWeights learn(const LearningSettings& settings, const MeisterWeights& start,
                     const LearningPlay& play,
                     const std::function<void(const RoundReport&)>& afterRound);

// The decision of one test, played in batches until it decides or its
// pairs run out (then: not better).
struct TestOutcome {
  TestDecision decision = TestDecision::notBetter;
  int pairs = 0;
  double score = 0.5, logLikelihoodRatio = 0;
};
TestOutcome runSequentialTest(
    const SprtSettings& settings, int batchPairs, int mostPairs,
    const std::function<std::vector<double>(int pairs, int batch)>& playBatch);
