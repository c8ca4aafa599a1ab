// The searching level: nodes per second on fixed positions with a node
// budget, and the time one move takes at the default thinking time.
#include <benchmark/benchmark.h>

#include "board/ascii.h"
#include "player/coefficients.h"
#include "search/search.h"
#include "search/search_board.h"

namespace {

// Index 0 gives a bare cross-cut in the centre, and every other value the crowded middle-game
// position, so an unknown index is not refused.
board position(int which) {
  if (which == 0)
    return fromAscii(
        ". . . . . . . . . .\n"
        ". . . . . . . . . .\n"
        ". . . . . . . . . .\n"
        ". . . . . . . . . .\n"
        ". . . . X O . . . .\n"
        ". . . . O X . . . .\n"
        ". . . . . . . . . .\n"
        ". . . . . . . . . .\n"
        ". . . . . . . . . .\n"
        ". . . . . . . . . .\n");
  return fromAscii(
      ". . . . . . . . . .\n"
      ". . . X . . . . . .\n"
      ". . X O O X . . . .\n"
      ". . O X X O . . . .\n"
      ". . . X O . X . . .\n"
      ". . O . O X O . . .\n"
      ". . . . X . . . . .\n"
      ". . . . . . . . . .\n"
      ". . . . . . . . . .\n"
      ". . . . . . . . . .\n");
}

void BM_SearchNodes(benchmark::State& state) {
  // Built before the timed loop, so reading the picture is not measured; all iterations search
  // this one board object.
  SearchBoard b(position(static_cast<int>(state.range(0))), colour::black);
  SearchLimits limits;
  limits.nodeBudget = 200000;
  std::uint64_t nodes = 0;
  for (auto _ : state) {
    const SearchResult r = searchMove(b, limits, blackStartCoefficients);
    // Adds up the nodes each search reports rather than assuming the budget, so a search that ends
    // early does not inflate the rate.
    nodes += r.nodes;
    benchmark::DoNotOptimize(r.move);
  }
  // kIsRate divides the total by the measured time: 10 searches of 200000 nodes in 4 s show as
  // 500000 per second.
  state.counters["nodes"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SearchNodes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_MeisterMoveAtDefaultTime(benchmark::State& state) {
  SearchBoard b(position(static_cast<int>(state.range(0))), colour::black);
  SearchLimits limits;  // 250 ms
  for (auto _ : state) benchmark::DoNotOptimize(searchMove(b, limits, blackStartCoefficients).move);
}
// The fixed count replaces the library's own choice of iterations; eight searches of 250 ms take
// about 2 s per position.
BENCHMARK(BM_MeisterMoveAtDefaultTime)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace
