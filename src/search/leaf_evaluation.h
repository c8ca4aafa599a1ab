#pragma once

#include <array>

#include "player/coefficients.h"
#include "search/search_board.h"

// The twelve features of a position, in the order of CoefficientSet, "col"
// for the side to move and "opp" for its opponent:
//   libsmin  fewest liberties of any of the side's strings (4 at most, 4 without strings)
//   libs     liberties per string, on average (0 without strings)
//   ctrl     empty points next to the side's stones and to none of the other's, per 10 points
//   groups   number of strings
//   Dist     mean distance of the side's stones from the centre (Chebyshev, in points)
//   weak     strings with exactly two liberties (one move from atari)
std::array<double, 12> leafFeatures(const SearchBoard& b);
// The weighted sum of the features: the side to move's view of the position.
double leafValue(const SearchBoard& b, const CoefficientSet& weights);

// The points where a stone of the side to move, and of its opponent, would
// keep its string two liberties or more (counted without reading shared
// liberties twice only in the common cases): the moves each side has in
// hand before it must pass or put itself in atari.
struct SafePoints {
  int col = 0;
  int opp = 0;
};
SafePoints safePoints(const SearchBoard& b);

// leafValue(b, weights) + safePointWeight * (safe.col - safe.opp), to the
// last bit, in one pass over the board: what the search asks at every leaf.
double leafScore(const SearchBoard& b, const CoefficientSet& weights, double safePointWeight);
