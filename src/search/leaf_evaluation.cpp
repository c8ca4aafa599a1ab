/*
 * Rates a search position by a weighted sum of board features, seen from the side to move. One
 * scan in countBoard collects raw counts for both sides, featuresOf scales them into twelve
 * numbers, and weightedSum applies the coefficients. Index 0 belongs to whoever is to move, so the
 * same stones swap places after a turn.
 */
#include "search/leaf_evaluation.h"

#include <algorithm>
#include <cstdlib>

namespace {

// What one pass over the board counts for each side; [0] is the side to move.
struct SideCounts {
  // Doubles as a cap: a side without strings, or with more than four liberties on each, reports 4.
  int libsMin = 4;
  int libs = 0;
  int ctrl = 0;
  int groups = 0;
  int dist2 = 0;  // twice the distance from the centre, summed
  int stones = 0;
  int weak = 0;
  int safe = 0;  // see safePoints
};

struct BoardCounts {
  SideCounts side[2];
};

BoardCounts countBoard(const SearchBoard& b) {
  BoardCounts counts;
  SideCounts* side = counts.side;
  const std::uint8_t me = b.toMove();
  // Doubling keeps the centre whole on even boards: width 10 has its centre at 5.5, stored as 11.
  const int cx2 = b.width() + 1;  // twice the centre
  const int cy2 = b.height() + 1;
  for (int y = 1; y <= b.height(); ++y)
    for (int x = 1; x <= b.width(); ++x) {
      const SearchBoard::Point p = b.point(x, y);
      const std::uint8_t c = b.colourAt(p);
      if (c == colour::empty) {
        int empties = 0;
        bool touches[2] = {false, false};
        bool safeFor[2] = {false, false};
        int twoLibs[2] = {0, 0};
        for (int k = 0; k < 4; ++k) {
          const SearchBoard::Point r = b.neighbour(p, k);
          const std::uint8_t n = b.colourAt(r);
          if (n == colour::empty) {
            ++empties;
          } else if (n == colour::black || n == colour::white) {
            const int s = n == me ? 0 : 1;
            touches[s] = true;
            const int libs = b.liberties(r);
            if (libs >= 3) safeFor[s] = true;
            if (libs == 2) ++twoLibs[s];
          }
        }
        // A point counts as controlled when stones of just one side touch it.
        if (touches[0] != touches[1]) ++side[touches[0] ? 0 : 1].ctrl;
        // One empty neighbour and a string with another liberty, or two such strings.
        for (int s = 0; s < 2; ++s)
          if (safeFor[s] || empties >= 2 || (empties == 1 && twoLibs[s] > 0) || twoLibs[s] >= 2)
            ++side[s].safe;
        continue;
      }
      if (c != colour::black && c != colour::white) continue;
      SideCounts& s = side[c == me ? 0 : 1];
      ++s.stones;
      s.dist2 += std::max(std::abs(2 * x - cx2), std::abs(2 * y - cy2));
      // Stones are counted one by one above; from here on only the string's representative point
      // passes, so each string counts once.
      if (b.stringOf(p) != p) continue;
      const int libs = b.liberties(p);
      ++s.groups;
      s.libs += libs;
      s.libsMin = std::min(s.libsMin, libs);
      if (libs == 2) ++s.weak;
    }
  return counts;
}

// Features come in pairs, side to move first and opponent second, and the coefficients must keep
// that order.
std::array<double, 12> featuresOf(const BoardCounts& counts, const SearchBoard& b) {
  const double points = b.width() * b.height();
  std::array<double, 12> f{};
  for (int k = 0; k < 2; ++k) {
    const SideCounts& s = counts.side[k];
    f[0 + k] = s.libsMin;
    f[2 + k] = s.groups > 0 ? static_cast<double>(s.libs) / s.groups : 0.0;
    f[4 + k] = 10.0 * s.ctrl / points;
    f[6 + k] = s.groups;
    // The 2.0 undoes the doubled distances; a side without stones gets 0 instead of a division by
    // zero.
    f[8 + k] = s.stones > 0 ? s.dist2 / (2.0 * s.stones) : 0.0;
    f[10 + k] = s.weak;
  }
  return f;
}

double weightedSum(const std::array<double, 12>& f, const CoefficientSet& weights) {
  double sum = 0.0;
  for (int i = 0; i < 12; ++i) sum += weights[i] * f[i];
  return sum;
}

}  // namespace

std::array<double, 12> leafFeatures(const SearchBoard& b) { return featuresOf(countBoard(b), b); }

double leafValue(const SearchBoard& b, const CoefficientSet& weights) {
  return weightedSum(leafFeatures(b), weights);
}

SafePoints safePoints(const SearchBoard& b) {
  const BoardCounts counts = countBoard(b);
  return {counts.side[0].safe, counts.side[1].safe};
}

double leafScore(const SearchBoard& b, const CoefficientSet& weights, double safePointWeight) {
  const BoardCounts counts = countBoard(b);
  double sum = weightedSum(featuresOf(counts, b), weights);
  // With weight 0 the score equals leafValue.
  if (safePointWeight != 0.0) sum += safePointWeight * (counts.side[0].safe - counts.side[1].safe);
  return sum;
}
