#pragma once

#include <cstddef>
#include <vector>

// Where the searching level's learning in the window stands: the rounds, the
// games and the fitted positions so far, and after each measured round the
// current set's Elo against the shipped set, with its 95% interval.
// The curve keeps its latest points only, so that weeks of learning never
// make the settings file too large to be read.
inline constexpr std::size_t mostCurvePoints = 500;

struct LearningCurvePoint {
  int round = 0;
  double elo = 0, low = 0, high = 0;
};

// What the round under way is doing: playing itself, labelling the
// positions of those games, testing the fitted set against the current one,
// or measuring the current set for the curve.
enum class LearningPhase { selfPlay, labelling, testing, measuring };

struct MeisterLearning {
  bool running = false;
  int round = 0;  // rounds finished
  int games = 0;
  int positions = 0;
  std::vector<LearningCurvePoint> curve;
  // Of the run under way only, not kept: its phase, the games played in
  // that phase, and the self-play games a round plays.
  LearningPhase phase = LearningPhase::selfPlay;
  int phaseGames = 0;
  int selfPlayGames = 0;
};
