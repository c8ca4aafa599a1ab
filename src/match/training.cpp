#include "match/training.h"

#include <random>

#include "player/choose_move.h"

namespace {
PlayerFactory meisterWith(const PlayerSettings& base, const CoefficientSet& set) {
  PlayerSettings settings = base;
  settings.coefficients = set;
  return [settings] { return std::make_unique<BuiltinPlayer>(settings, chooseMove); };
}
}  // namespace

TrainingState train(const TrainingSettings& settings, TrainingState state,
                    const std::function<void(const TrainingStepReport&, const TrainingState&)>& afterStep) {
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
    if (report.winsB > report.winsA) {
      state.black = state.white;
      state.master = state.white;
    } else if (report.winsA > report.winsB) {
      state.white = state.black;
      state.master = state.black;
    }
    const std::uint32_t r = random();
    report.changed = static_cast<int>(r % 12);
    report.factor = (r & 0x8000u) ? 1.1 : 0.9;
    state.black[report.changed] *= report.factor;
    afterStep(report, state);
  }
  return state;
}

std::string trainingSectionText(const TrainingState& state) {
  return "[Training]\nblack=" + coefficientsText(state.black) + "\nwhite=" + coefficientsText(state.white) +
         "\nmaster=" + coefficientsText(state.master) + "\n";
}
