#pragma once

#include <vector>

// Where the searching level's learning in the window stands: the rounds, the
// games and the fitted positions so far, and after each measured round the
// current set's Elo against the shipped set, with its 95% interval.
struct LearningCurvePoint {
  int round = 0;
  double elo = 0, low = 0, high = 0;
};

struct MeisterLearning {
  bool running = false;
  int round = 0;  // rounds finished
  int games = 0;
  int positions = 0;
  std::vector<LearningCurvePoint> curve;
};
