#pragma once

#include <cstdint>
#include <functional>

#include "board/game.h"
#include "player/coefficients.h"
#include "player/game_analysis.h"
#include "search/search.h"

// Positions read per position by default: a game of 60 moves in about 15
// seconds on one core. A budget of positions, not of time, so that the
// same game gets the same analysis on any machine.
inline constexpr std::uint64_t defaultAnalysisBudget = 1500000;
inline constexpr std::uint64_t smallestAnalysisBudget = 1000;
inline constexpr std::uint64_t largestAnalysisBudget = 100000000;

struct AnalysisSettings {
  std::uint64_t budget = defaultAnalysisBudget;
  bool aggressive = false;
  MeisterWeights weights;
};

// One position as Meister (and the solver where few points are empty) reads
// it for the side to move of `record`, as the hint reads it: no trace, the
// player's random numbers untouched. After a move that ended the game the
// position holds that result and nothing is read.
PositionAnalysis analysePosition(const game& record, const AnalysisSettings& settings,
                                 const StopFlag* stop = nullptr);
// The same for `toMove`, for protocols in which either side may move next.
PositionAnalysis analysePosition(const game& record, std::uint8_t toMove,
                                 const AnalysisSettings& settings, const StopFlag* stop = nullptr);

// Every position of the game from its setup to its last move. `progress`
// (may be empty) hears after each position how many are done of how many.
// A stop ends the reading at once: the positions read so far come back,
// the one being read is dropped.
GameAnalysis analyseGame(const game& record, const AnalysisSettings& settings,
                         const std::function<void(int done, int total)>& progress = {},
                         const StopFlag* stop = nullptr);
