// Training's own work beside the games: positions fitted per second (one
// Newton step over all of them) and positions labelled per second from a
// played game, by the game's result alone and with the solver and search.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "board/game.h"
#include "learn/labelled_positions.h"
#include "learn/logistic_fit.h"
#include "record/start_position.h"
#include "search/player_move.h"

namespace {

std::vector<LabelledPosition> randomPositions(int count) {
  std::mt19937 random(1);
  std::normal_distribution<double> feature(0.0, 2.0);
  std::uniform_real_distribution<double> coin(0.0, 1.0);
  std::vector<LabelledPosition> positions(static_cast<std::size_t>(count));
  for (LabelledPosition& p : positions) {
    for (double& f : p.features) f = feature(random);
    p.label = coin(random) < 0.5 ? 1.0 : 0.0;
  }
  return positions;
}

void BM_FitNewtonStep(benchmark::State& state) {
  const std::vector<LabelledPosition> positions = randomPositions(static_cast<int>(state.range(0)));
  FitSettings settings;
  settings.iterations = 1;
  for (auto _ : state)
    benchmark::DoNotOptimize(fitWeights(positions, EvaluationRow{}, 0.04, settings));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FitNewtonStep)->Arg(100000)->Unit(benchmark::kMillisecond);

// A game of the start set against itself at a small budget.
PlayedGame oneGame() {
  PlayedGame g;
  const std::unique_ptr<game> record = newStartGame(1);
  PlayerSettings player{meisterLevel, false};
  player.nodeBudget = 20000;
  for (int ply = 0; ply < 200; ++ply) {
    const std::uint8_t mover = record->toMove();
    const stone move = ply == 0
                           ? stone(mover, 3, 4)
                           : meisterMove(*record, mover, player, [](const stone&) { return true; });
    const MoveOutcome outcome = record->apply(move);
    if (isRefused(outcome)) break;
    g.moves.push_back(move);
    if (endsGame(outcome)) {
      if (outcome == MoveOutcome::capture) g.winner = mover;
      if (outcome == MoveOutcome::selfCapture) g.winner = opponent(mover);
      break;
    }
  }
  return g;
}

void BM_LabelPositions(benchmark::State& state) {
  const PlayedGame g = oneGame();
  LabelSettings settings;
  settings.skipMoves = 0;
  if (state.range(0) == 0) {
    settings.solverNodes = 0;
    settings.searchNodes = 0;
  }
  std::size_t count = 0;
  for (auto _ : state) count += labelledPositions(g, settings).size();
  state.SetItemsProcessed(static_cast<std::int64_t>(count));
}
BENCHMARK(BM_LabelPositions)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
