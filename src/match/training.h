#pragma once

#include <atomic>

#include "learn/learning.h"
#include "player/player_settings.h"

// The games the training of the searching level needs (learn/learning.h),
// played by the match's own referee on `jobs` threads at the player's
// budget. Self-play games open with selfPlayOpening random moves each, so
// that a player that always answers a position the same way still meets
// new positions; the pairs of a test share an opening of openingMoves.
struct TrainingPlaySettings {
  PlayerSettings player{meisterLevel, false};  // the budget of both sides; coefficients ignored
  int jobs = 1;
  int openingMoves = 2;
  int selfPlayOpening = 4;
  // Set (by a signal): no game starts any more.
  const std::atomic<bool>* stop = nullptr;
  // When given, counts each game as it ends, for a progress report.
  std::atomic<int>* gamesPlayed = nullptr;
};

LearningPlay trainingPlay(const TrainingPlaySettings& settings);

// The player of a set, at the budget of `player`.
PlayerSettings withWeights(PlayerSettings player, const MeisterWeights& weights);
