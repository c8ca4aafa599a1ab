#include "search/leaf_evaluation.h"

#include <algorithm>
#include <cstdlib>

std::array<double, 12> leafFeatures(const SearchBoard& b) {
  struct Side {
    int libsMin = 4;
    int libs = 0;
    int ctrl = 0;
    int groups = 0;
    int dist2 = 0;  // twice the distance, summed
    int stones = 0;
    int weak = 0;
  } side[2];
  const auto index = [&b](std::uint8_t c) { return c == b.toMove() ? 0 : 1; };
  const int cx2 = b.width() + 1;  // twice the centre
  const int cy2 = b.height() + 1;
  for (int y = 1; y <= b.height(); ++y)
    for (int x = 1; x <= b.width(); ++x) {
      const SearchBoard::Point p = b.point(x, y);
      const std::uint8_t c = b.colourAt(p);
      if (c == colour::empty) {
        bool touches[2] = {false, false};
        for (int i = 0; i < 4; ++i) {
          const std::uint8_t n = b.colourAt(b.neighbour(p, i));
          if (n == colour::black || n == colour::white) touches[index(n)] = true;
        }
        if (touches[0] != touches[1]) ++side[touches[0] ? 0 : 1].ctrl;
        continue;
      }
      if (c != colour::black && c != colour::white) continue;
      Side& s = side[index(c)];
      ++s.stones;
      s.dist2 += std::max(std::abs(2 * x - cx2), std::abs(2 * y - cy2));
      if (b.stringOf(p) != p) continue;
      const int libs = b.liberties(p);
      ++s.groups;
      s.libs += libs;
      s.libsMin = std::min(s.libsMin, libs);
      if (libs == 2) ++s.weak;
    }
  const double points = b.width() * b.height();
  std::array<double, 12> f{};
  for (int k = 0; k < 2; ++k) {
    const Side& s = side[k];
    f[0 + k] = s.libsMin;
    f[2 + k] = s.groups > 0 ? static_cast<double>(s.libs) / s.groups : 0.0;
    f[4 + k] = 10.0 * s.ctrl / points;
    f[6 + k] = s.groups;
    f[8 + k] = s.stones > 0 ? s.dist2 / (2.0 * s.stones) : 0.0;
    f[10 + k] = s.weak;
  }
  return f;
}

double leafValue(const SearchBoard& b, const CoefficientSet& weights) {
  const std::array<double, 12> f = leafFeatures(b);
  double sum = 0.0;
  for (int i = 0; i < 12; ++i) sum += weights[i] * f[i];
  return sum;
}

SafePoints safePoints(const SearchBoard& b) {
  SafePoints count;
  const std::uint8_t me = b.toMove();
  for (int i = 0; i < b.emptyCount(); ++i) {
    const SearchBoard::Point p = b.emptyPoint(i);
    int empties = 0;
    bool safeFor[2] = {false, false};  // side to move, opponent
    int twoLibs[2] = {0, 0};
    for (int k = 0; k < 4; ++k) {
      const SearchBoard::Point r = b.neighbour(p, k);
      const std::uint8_t c = b.colourAt(r);
      if (c == colour::empty) {
        ++empties;
      } else if (c == colour::black || c == colour::white) {
        const int side = c == me ? 0 : 1;
        const int libs = b.liberties(r);
        if (libs >= 3) safeFor[side] = true;
        if (libs == 2) ++twoLibs[side];
      }
    }
    for (int side = 0; side < 2; ++side) {
      // One empty neighbour and a string with another liberty, or two such strings.
      const bool safe = safeFor[side] || empties >= 2 || (empties == 1 && twoLibs[side] > 0) ||
                        twoLibs[side] >= 2;
      if (safe) ++(side == 0 ? count.col : count.opp);
    }
  }
  return count;
}

double leafScore(const SearchBoard& b, const CoefficientSet& weights, double safePointWeight) {
  struct Side {
    int libsMin = 4;
    int libs = 0;
    int ctrl = 0;
    int groups = 0;
    int dist2 = 0;
    int stones = 0;
    int weak = 0;
    int safe = 0;
  } side[2];
  const std::uint8_t me = b.toMove();
  const int cx2 = b.width() + 1;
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
        if (touches[0] != touches[1]) ++side[touches[0] ? 0 : 1].ctrl;
        for (int s = 0; s < 2; ++s)
          if (safeFor[s] || empties >= 2 || (empties == 1 && twoLibs[s] > 0) || twoLibs[s] >= 2)
            ++side[s].safe;
        continue;
      }
      if (c != colour::black && c != colour::white) continue;
      Side& s = side[c == me ? 0 : 1];
      ++s.stones;
      s.dist2 += std::max(std::abs(2 * x - cx2), std::abs(2 * y - cy2));
      if (b.stringOf(p) != p) continue;
      const int libs = b.liberties(p);
      ++s.groups;
      s.libs += libs;
      s.libsMin = std::min(s.libsMin, libs);
      if (libs == 2) ++s.weak;
    }
  // The features and their sum in the order leafFeatures and leafValue use.
  const double points = b.width() * b.height();
  std::array<double, 12> f{};
  for (int k = 0; k < 2; ++k) {
    const Side& s = side[k];
    f[0 + k] = s.libsMin;
    f[2 + k] = s.groups > 0 ? static_cast<double>(s.libs) / s.groups : 0.0;
    f[4 + k] = 10.0 * s.ctrl / points;
    f[6 + k] = s.groups;
    f[8 + k] = s.stones > 0 ? s.dist2 / (2.0 * s.stones) : 0.0;
    f[10 + k] = s.weak;
  }
  double sum = 0.0;
  for (int i = 0; i < 12; ++i) sum += weights[i] * f[i];
  if (safePointWeight != 0.0) sum += safePointWeight * (side[0].safe - side[1].safe);
  return sum;
}
