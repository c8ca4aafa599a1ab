/*
 * Converts rating differences to expected scores and back, 0.75 being about 191 Elo.
 */
#include "rating/elo.h"

#include <algorithm>
#include <cmath>

double scoreOfElo(double elo) { return 1 / (1 + std::pow(10.0, -elo / 400)); }

double eloOfScore(double score) {
  const double s = std::clamp(score, 1e-6, 1 - 1e-6);
  return -400 * std::log10(1 / s - 1);
}
