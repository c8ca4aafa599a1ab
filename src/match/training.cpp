#include "match/training.h"

#include <random>

#include "board/stone.h"
#include "player/choose_move.h"

namespace {
PlayerFactory meisterWith(const PlayerSettings& base, const CoefficientSet& set) {
  PlayerSettings settings = base;
  settings.coefficients = set;
  return [settings] { return std::make_unique<BuiltinPlayer>(settings, chooseMove); };
}
}  // namespace

TrainingSets train(
    const TrainingSettings& settings, TrainingSets state,
    const std::function<void(const TrainingStepReport&, const TrainingSets&)>& afterStep) {
  std::mt19937 random(settings.seed);
  for (int step = 1; step <= settings.steps; ++step) {
    MatchSettings match;
    match.games = settings.gamesPerStep;
    match.jobs = settings.jobs;
    match.seed = settings.seed + static_cast<unsigned>(step) * 1000u;
    match.openingMoves = settings.openingMoves;
    const std::vector<GameResult> results =
        runMatch(match, meisterWith(settings.player, state.black),
                 meisterWith(settings.player, state.white), [](const GameResult&) {});
    TrainingStepReport report;
    report.step = step;
    for (const GameResult& r : results) {
      if (r.winnerSide == 0) ++report.winsA;
      else if (r.winnerSide == 1) ++report.winsB;
      else ++report.draws;
    }
    const std::uint8_t winner = report.winsB > report.winsA   ? colour::white
                                : report.winsA > report.winsB ? colour::black
                                                              : colour::empty;
    const std::uint32_t r = random();
    report.factor = trainingFactor(r);
    report.changed = carryAndChange(state, winner, r);
    afterStep(report, state);
  }
  return state;
}
