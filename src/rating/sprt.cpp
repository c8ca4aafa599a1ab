#include "rating/sprt.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {
// A category never seen, as a share of one result.
constexpr double unseenCount = 1e-3;

// The distribution nearest (most likely) to the observed shares `seen`
// whose mean score is `score`: seen_i / (1 + lambda (a_i - score)), with
// lambda the root of the mean's condition, which falls as lambda rises.
std::vector<double> fittedShares(const std::vector<double>& seen, double score) {
  const std::size_t n = seen.size();
  const auto value = [n](std::size_t i) {
    return static_cast<double>(i) / static_cast<double>(n - 1);
  };
  const auto meanGap = [&](double lambda) {
    double sum = 0, slope = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const double gap = value(i) - score;
      const double d = 1 + lambda * gap;
      sum += seen[i] * gap / d;
      slope -= seen[i] * gap * gap / (d * d);
    }
    return std::pair(sum, slope);
  };
  // Every share stays positive between the poles of the lowest and the
  // highest score.
  double low = -1 / (1 - score), high = 1 / score;
  // Done when the mean is met, not when a step is short: next to a pole
  // Newton's steps are tiny however far the root is (a first step from 0
  // can land there), and only double their length each time.
  double lambda = 0;
  for (int step = 0; step < 200; ++step) {
    const auto [gap, slope] = meanGap(lambda);
    if (std::abs(gap) <= 1e-14) break;
    (gap > 0 ? low : high) = lambda;
    if (high - low <= 1e-15 * std::max(1.0, std::abs(lambda))) break;
    double next = lambda - gap / slope;
    if (!(next > low && next < high)) next = (low + high) / 2;
    lambda = next;
  }
  std::vector<double> shares(n);
  for (std::size_t i = 0; i < n; ++i) shares[i] = seen[i] / (1 + lambda * (value(i) - score));
  return shares;
}
}  // namespace

SprtBounds sprtBounds(double alpha, double beta) {
  return {std::log(beta / (1 - alpha)), std::log((1 - beta) / alpha)};
}

double logLikelihoodRatio(const ResultCounts& counts, double elo0, double elo1) {
  double total = 0;
  for (const int c : counts) total += c > 0 ? c : unseenCount;
  bool any = false;
  for (const int c : counts) any = any || c > 0;
  if (!any || counts.size() < 2) return 0;
  std::vector<double> seen;
  for (const int c : counts) seen.push_back((c > 0 ? c : unseenCount) / total);
  const std::vector<double> h0 = fittedShares(seen, scoreOfElo(elo0));
  const std::vector<double> h1 = fittedShares(seen, scoreOfElo(elo1));
  double llr = 0;
  for (std::size_t i = 0; i < counts.size(); ++i)
    if (counts[i] > 0) llr += counts[i] * std::log(h1[i] / h0[i]);
  return llr;
}

SprtDecision sprtDecision(double llr, SprtBounds bounds) {
  if (llr >= bounds.upper) return SprtDecision::acceptH1;
  if (llr <= bounds.lower) return SprtDecision::acceptH0;
  return SprtDecision::undecided;
}

SprtState sprtStateOf(const ResultCounts& counts, const SprtSettings& settings) {
  SprtState state;
  state.bounds = sprtBounds(settings.alpha, settings.beta);
  state.llr = logLikelihoodRatio(counts, settings.elo0, settings.elo1);
  state.decision = sprtDecision(state.llr, state.bounds);
  return state;
}
