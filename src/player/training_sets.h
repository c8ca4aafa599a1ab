#pragma once

#include <cstdint>

#include "player/coefficients.h"

// The two training sets and the set the searching level plays with.
struct TrainingSets {
  CoefficientSet black = blackStartCoefficients;
  CoefficientSet white = whiteStartCoefficients;
  CoefficientSet master = shippedMeisterWeights.coefficients;
  double masterSafePointWeight = shippedMeisterWeights.safePointWeight;  // beside the master set
  MeisterWeights masterWeights() const { return {master, masterSafePointWeight}; }
  void setMasterWeights(const MeisterWeights& weights) {
    master = weights.coefficients;
    masterSafePointWeight = weights.safePointWeight;
  }
  friend bool operator==(const TrainingSets&, const TrainingSets&) = default;
};

// What the window's training has done since the program started: the
// training games finished, the wins of each set and the draws, and the
// coefficient the last step changed.
struct TrainingTally {
  int games = 0;
  int blackWins = 0;
  int whiteWins = 0;
  int draws = 0;
  int changed = -1;         // index into the sets, -1 before the first step
  bool inTraining = false;  // the game in progress was started by a training step
};

// The factor a random draw picks for the changed coefficient: 1.1 when bit
// 15 of the draw is set, else 0.9.
double trainingFactor(std::uint32_t draw);

// The step after a training game or match: the set of `winner` (black or
// white; any other value carries nothing) goes over the loser's and becomes
// the master set, then black's coefficient draw % 12 is multiplied by
// trainingFactor(draw). Returns the index changed.
int carryAndChange(TrainingSets& sets, std::uint8_t winner, std::uint32_t draw);
