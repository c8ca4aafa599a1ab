#pragma once

#include <vector>

#include "rating/elo.h"

// A sequential probability ratio test of a rating difference: results are
// added one at a time and the test stops as soon as they tell the two
// hypotheses apart. H0: the first player is elo0 stronger, H1: elo1 stronger
// (elo0 < elo1; Elo on the logistic scale of elo.h).
//
// The results are counts by score, the scores evenly spaced from 0 to 1 for
// the first player:
// - {losses, draws, wins} of single games (trinomial), or
// - pairs of colour-swapped games by the pair's points (pentanomial):
//   {0, 1/2, 1, 3/2, 2}, which keeps the two games' dependence (one start
//   favouring one colour) in the model; single games would overstate the
//   spread and the test would need more games than its error rates say.
// The likelihood ratio is the generalised one: each hypothesis takes the
// distribution of the counts' categories that is most likely for the
// results seen among those whose mean score is that hypothesis's score.
using ResultCounts = std::vector<int>;

struct SprtSettings {
  double elo0 = 0, elo1 = 10;
  double alpha = 0.05;  // the chance to accept H1 where H0 holds
  double beta = 0.05;   // the chance to accept H0 where H1 holds
  bool operator==(const SprtSettings&) const = default;
};

// The test continues while the log-likelihood ratio is strictly inside.
struct SprtBounds {
  double lower = 0;  // log(beta / (1 - alpha)): H0 accepted at or below
  double upper = 0;  // log((1 - beta) / alpha): H1 accepted at or above
};
SprtBounds sprtBounds(double alpha, double beta);

// log(L(H1) / L(H0)) of the counts; 0 with no results. A category never
// seen counts as a thousandth of a result when the distributions are
// fitted (not in the ratio itself), so that one exists for any counts.
// Counts need two categories or more.
double logLikelihoodRatio(const ResultCounts& counts, double elo0, double elo1);

enum class SprtDecision { undecided, acceptH0, acceptH1 };
SprtDecision sprtDecision(double llr, SprtBounds bounds);

// The three together, for a test that has seen `counts`.
struct SprtState {
  SprtDecision decision = SprtDecision::undecided;
  double llr = 0;
  SprtBounds bounds;
};
SprtState sprtStateOf(const ResultCounts& counts, const SprtSettings& settings);
