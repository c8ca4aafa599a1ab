#include <benchmark/benchmark.h>

#include "search/analyse_game.h"
#include "search/hint.h"

namespace {

// A game of 60 moves on 9 x 9 that goes on: Meister's hint for both sides,
// the first quiet point where the hint would end the game.
std::unique_ptr<game> sixtyMoveGame() {
  auto g = std::make_unique<game>(9, 9, 0);
  while (g->nmoves() < 60) {
    stone move = hintMove(*g, g->toMove(), false);
    for (int p = 0; (move.x < 1 || g->outcome(move) != MoveOutcome::none) && p < 81; ++p)
      move = stone(g->toMove(), 1 + p % 9, 1 + p / 9);
    if (g->outcome(move) != MoveOutcome::none) break;
    g->play(move);
  }
  return g;
}

void BM_AnalyseSixtyMoveGame(benchmark::State& state) {
  const std::unique_ptr<game> g = sixtyMoveGame();
  for (auto _ : state) benchmark::DoNotOptimize(analyseGame(*g, AnalysisSettings{}));
  state.counters["moves"] = g->nmoves();
}
BENCHMARK(BM_AnalyseSixtyMoveGame)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
