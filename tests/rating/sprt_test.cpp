#include "rating/sprt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>

namespace {
TEST(SprtTest, BoundsFollowFromTheErrorRates) {
  const SprtBounds even = sprtBounds(0.05, 0.05);
  EXPECT_NEAR(even.lower, -2.944439, 1e-6);
  EXPECT_NEAR(even.upper, 2.944439, 1e-6);
  // A smaller alpha asks more before H1 is accepted, not before H0.
  const SprtBounds strict = sprtBounds(0.01, 0.1);
  EXPECT_NEAR(strict.lower, std::log(0.1 / 0.99), 1e-12);
  EXPECT_NEAR(strict.upper, std::log(0.9 / 0.01), 1e-12);
  const struct {
    double llr;
    SprtDecision decision;
  } cases[] = {
      {0, SprtDecision::undecided},         {2.9444, SprtDecision::undecided},
      {-2.9444, SprtDecision::undecided},   {even.upper, SprtDecision::acceptH1},
      {even.lower, SprtDecision::acceptH0}, {40, SprtDecision::acceptH1},
      {-40, SprtDecision::acceptH0},
  };
  for (const auto& c : cases) EXPECT_EQ(sprtDecision(c.llr, even), c.decision) << c.llr;
}

TEST(SprtTest, LikelihoodRatioOfHandComputedCases) {
  // Wins and losses only: each hypothesis is its own score, so the ratio is
  // 7 log(s1 / s0) + 3 log((1 - s1) / (1 - s0)) with s0 = 1/2 and
  // s1 = 1 / (1 + 10^(-1/4)) = 0.640065 at +100.
  EXPECT_NEAR(logLikelihoodRatio({3, 7}, 0, 100), 0.742678, 1e-6);
  // One loss, one draw, one win, against +0 (the shares seen, a third each)
  // and a score of 0.6 (+70.437): lambda solves 0.072 l^2 - 0.44 l - 0.3 = 0,
  // l = (0.44 - sqrt(0.28)) / 0.144, and the shares are
  // (1/3) / (1 + l (a - 0.6)) for the scores a = 0, 1/2, 1.
  const double l = (0.44 - std::sqrt(0.28)) / 0.144;
  double expected = 0;
  for (const double a : {0.0, 0.5, 1.0}) expected += std::log(1 / (1 + l * (a - 0.6)));
  EXPECT_NEAR(expected, -0.091405, 1e-6);
  EXPECT_NEAR(logLikelihoodRatio({1, 1, 1}, 0, 400 * std::log10(1.5)), expected, 1e-9);
  // Seen from the other player, the results and the hypotheses turn round,
  // and so does the evidence.
  EXPECT_NEAR(logLikelihoodRatio({5, 2, 0, 3, 1}, -20, 15),
              -logLikelihoodRatio({1, 3, 0, 2, 5}, -15, 20), 1e-9);
}

TEST(SprtTest, LikelihoodRatioAtTheEdges) {
  EXPECT_EQ(logLikelihoodRatio({0, 0, 0}, 0, 10), 0);
  EXPECT_EQ(logLikelihoodRatio({}, 0, 10), 0);
  // Equal hypotheses cannot be told apart.
  EXPECT_NEAR(logLikelihoodRatio({4, 1, 9}, 30, 30), 0, 1e-12);
  // Only wins, or only losses, for as long as one likes: finite, and on the
  // right side, even though no loss or win has ever been seen.
  const double sweep = logLikelihoodRatio({0, 0, 200}, 0, 10);
  EXPECT_TRUE(std::isfinite(sweep));
  EXPECT_GT(sweep, 2.95);
  const double rout = logLikelihoodRatio({200, 0, 0, 0, 0}, 0, 10);
  EXPECT_TRUE(std::isfinite(rout));
  EXPECT_LT(rout, -2.95);
  // Only draws: evidence for whichever hypothesis lies nearer an even score.
  EXPECT_GT(logLikelihoodRatio({0, 50, 0}, -20, 10), 0);
  EXPECT_LT(logLikelihoodRatio({0, 50, 0}, 10, 40), 0);
}

// Every count of up to 16 results, with three and five categories: each
// hypothesis's fitted distribution is at least as likely as a simple one of
// its mean (the shares seen, mixed with one category until the mean is
// right) and at most as likely as the shares seen themselves, which bounds
// the ratio on either side. A category never seen is held possible, which
// costs the seen ones a little likelihood: the slack.
TEST(SprtTest, LikelihoodRatioStaysWithinWhatTheSharesSeenAllow) {
  const auto logLikelihood = [](const ResultCounts& counts, auto shareOf) {
    double sum = 0;
    for (std::size_t i = 0; i < counts.size(); ++i)
      if (counts[i] > 0) sum += counts[i] * std::log(shareOf(i));
    return sum;
  };
  // The likelihood of the likeliest of the mixtures of mean `score`.
  const auto mixedLogLikelihood = [&](const ResultCounts& counts, double score) {
    const std::size_t n = counts.size();
    double total = 0, mean = 0;
    for (std::size_t i = 0; i < n; ++i) total += counts[i];
    for (std::size_t i = 0; i < n; ++i) mean += counts[i] * (i / double(n - 1)) / total;
    double best = -INFINITY;
    for (std::size_t k = 0; k < n; ++k) {
      const double value = k / double(n - 1);
      if ((value - score) * (score - mean) < 0 || value == mean) continue;
      const double t = (score - mean) / (value - mean);
      best = std::max(best, logLikelihood(counts, [&](std::size_t i) {
                        return (1 - t) * counts[i] / total + (i == k ? t : 0);
                      }));
    }
    return best;
  };
  const double slack = 0.1;
  const struct { double elo0, elo1; } hypotheses[] = {{0, 10}, {0, 40}, {-20, 15}};
  for (const std::size_t categories : {3u, 5u}) {
    // Every way to spread 1 to 16 results over the categories.
    ResultCounts counts(categories, 0);
    std::function<void(std::size_t, int)> spread = [&](std::size_t i, int left) {
      if (i + 1 == categories) {
        counts[i] = left;
        int total = 0;
        for (const int c : counts) total += c;
        if (total == 0) return;
        const double seen =
            logLikelihood(counts, [&](std::size_t j) { return counts[j] / double(total); });
        for (const auto& h : hypotheses) {
          const double llr = logLikelihoodRatio(counts, h.elo0, h.elo1);
          const double most = seen - mixedLogLikelihood(counts, scoreOfElo(h.elo0));
          const double least = mixedLogLikelihood(counts, scoreOfElo(h.elo1)) - seen;
          ASSERT_LE(llr, most + slack)
              << ::testing::PrintToString(counts) << ", Elo " << h.elo0 << " against " << h.elo1;
          ASSERT_GE(llr, least - slack)
              << ::testing::PrintToString(counts) << ", Elo " << h.elo0 << " against " << h.elo1;
        }
        return;
      }
      for (int c = 0; c <= left; ++c) {
        counts[i] = c;
        spread(i + 1, left - c);
      }
    };
    for (int results = 1; results <= 16; ++results) spread(0, results);
  }
}

// Results drawn from a known rating difference, as a match gives them.
struct Simulation {
  bool pairs;         // pentanomial counts of colour-swapped pairs, else single games
  double colourBias;  // score added for black, taken for white
  double draws;       // share of drawn games
};

struct Outcome {
  int acceptH0 = 0, acceptH1 = 0, undecided = 0;
  double meanGames = 0;
};

// A uniform draw from 0 to 1 that every standard library gives alike.
double uniform(std::mt19937_64& bits) { return static_cast<double>(bits() >> 11) * 0x1p-53; }

// Points of one game (0, 1 or 2 halves) at an expected score.
int halfPoints(std::mt19937_64& bits, double score, double draws) {
  const double u = uniform(bits);
  const double win = score - draws / 2;
  return u < win ? 2 : u < win + draws ? 1 : 0;
}

Outcome simulate(const Simulation& s, double trueElo, const SprtSettings& test, int runs,
                 unsigned seed) {
  std::mt19937_64 bits(seed);
  const double score = scoreOfElo(trueElo);
  const int maxGames = 100000;
  Outcome o;
  for (int run = 0; run < runs; ++run) {
    ResultCounts counts(s.pairs ? 5 : 3, 0);
    int games = 0;
    SprtState state;
    while (state.decision == SprtDecision::undecided && games < maxGames) {
      const int asBlack = halfPoints(bits, score + s.colourBias, s.draws);
      const int asWhite = halfPoints(bits, score - s.colourBias, s.draws);
      if (s.pairs) {
        ++counts[static_cast<std::size_t>(asBlack + asWhite)];
      } else {
        ++counts[static_cast<std::size_t>(asBlack)];
        ++counts[static_cast<std::size_t>(asWhite)];
      }
      games += 2;
      state = sprtStateOf(counts, test);
    }
    o.meanGames += games / static_cast<double>(runs);
    switch (state.decision) {
      case SprtDecision::acceptH0: ++o.acceptH0; break;
      case SprtDecision::acceptH1: ++o.acceptH1; break;
      case SprtDecision::undecided: ++o.undecided; break;
    }
  }
  return o;
}

// At either hypothesis the test errs about as often as its rates say. Wald's
// bounds promise at most alpha / (1 - beta) (0.0526 here); 2000 runs measure
// a rate near 0.05 to within 0.005 (one standard deviation), so the observed
// rate must stay below 0.0526 + 3 x 0.005 = 0.068. The last result usually
// overshoots its bound, which makes the true rate a little lower than alpha
// (0.045 to 0.053 measured), and 0.045 - 3 x 0.0046 gives the floor of 0.03:
// a test that asks for more evidence than it should errs less often than
// that (single games' spread on pairs where the colour decides much: 0.021,
// and 38% more games).
TEST(SprtTest, ErrsAsOftenAsItsRatesSayOnSimulatedMatches) {
  const SprtSettings test{0, 40, 0.05, 0.05};
  const struct {
    const char* name;
    Simulation simulation;
  } cases[] = {
      {"single games, a third drawn", {false, 0, 0.3}},
      {"pairs, a third drawn", {true, 0, 0.3}},
      {"pairs, black favoured by 0.2", {true, 0.2, 0.3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int runs = 2000;
    const Outcome atH0 = simulate(c.simulation, test.elo0, test, runs, 11);
    const Outcome atH1 = simulate(c.simulation, test.elo1, test, runs, 12);
    const double alphaSeen = atH0.acceptH1 / double(runs), betaSeen = atH1.acceptH0 / double(runs);
    std::printf("%s: alpha %.4f, beta %.4f, games %.0f at H0, %.0f at H1\n", c.name, alphaSeen,
                betaSeen, atH0.meanGames, atH1.meanGames);
    EXPECT_EQ(atH0.undecided + atH1.undecided, 0);
    EXPECT_GT(alphaSeen, 0.03);
    EXPECT_LT(alphaSeen, 0.068);
    EXPECT_GT(betaSeen, 0.03);
    EXPECT_LT(betaSeen, 0.068);
  }
}
}  // namespace
