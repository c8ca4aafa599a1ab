#pragma once

#include <cstdint>
#include <functional>

#include "match/match.h"
#include "player/coefficients.h"
#include "player/player_settings.h"
#include "player/training_sets.h"
#include "record/training_file.h"

// Training of the searching level without a window. Each step plays a short
// match of set A (black's set) against set B (white's), colours alternating,
// instead of the window's single game, whose result is mostly noise. The set
// with more points carries over to the other and becomes the master set (a
// drawn match carries nothing), then one coefficient of set A is multiplied
// by 1.1 or 0.9, as in the window's training.
struct TrainingSettings {
  int steps = 100;
  int gamesPerStep = 6;
  int jobs = 1;
  unsigned seed = 1;
  PlayerSettings player{meisterLevel, false};  // the budget of both sides; coefficients ignored
  // Random moves before each game (randomOpening): at a node budget the same
  // start position always gives the same game, so without them a step's
  // games are three games played twice.
  int openingMoves = 2;
};

struct TrainingStepReport {
  int step = 0;
  int winsA = 0, winsB = 0, draws = 0;
  int changed = 0;        // index of the coefficient of set A that changed
  double factor = 1.0;
};

// Runs the steps from `state`; `afterStep` hears of each one, in order.
TrainingSets train(
    const TrainingSettings& settings, TrainingSets state,
    const std::function<void(const TrainingStepReport&, const TrainingSets&)>& afterStep);
