#pragma once

#include "turns/learning_run.h"

// The window's learning in rounds of a few tiny games, so that a run finishes
// one in seconds: what the tests of the learning and of its panels start.
inline WindowLearningSettings tinyLearningRounds() {
  WindowLearningSettings settings = windowLearningSettings();
  settings.learning.gamesPerRound = 4;
  settings.learning.heldOutEvery = 2;
  settings.learning.testBatchPairs = 2;
  settings.learning.mostTestPairs = 2;
  settings.learning.curvePairs = 2;
  settings.learning.labels.solverNodes = 500;
  settings.learning.labels.searchNodes = 0;
  settings.play.player.nodeBudget = 300;
  return settings;
}
