// Random first-capture playouts on the search board from the empty board:
// the "moves" counter is moves played per second on one core.
#include <benchmark/benchmark.h>

#include "board/board.h"
#include "search/playout.h"
#include "search/search_board.h"

namespace {

void BM_RandomPlayout(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  SearchBoard b(board(size, size), colour::black);
  PlayoutRandom random(1);
  std::int64_t moves = 0;
  for (auto _ : state) {
    const PlayoutResult r = randomPlayout(b, random);
    moves += r.moves;
    benchmark::DoNotOptimize(r.winner);
  }
  state.counters["moves"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
  state.counters["moves_per_game"] =
      benchmark::Counter(static_cast<double>(moves) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RandomPlayout)->Arg(9)->Arg(10)->Arg(19);

}  // namespace
