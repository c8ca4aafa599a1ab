// chooseMove per difficulty level and style on fixed positions: the start
// positions, middle games from computer-against-computer play and crowded
// boards. Each iteration replays the same call: the random source is reset
// and the trace is composed but discarded.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <ctime>
#include <random>
#include <string_view>

#include "board/ascii.h"
#include "player/choose_move.h"
#include "player/random.h"
#include "player/trace.h"

namespace {

// Measures chooseMove on a table of fixed boards, at levels 0 to 3 and in both styles. AllCases
// registers one case per combination, and ChooseMove reads the three numbers back through
// state.range, the first as an index into the table. ReplayRandom stands in for the global random
// source and clock, so that timings compare equal work. The random source and the trace sink are
// process-wide, so ChooseMove installs both before the loop and removes them after it.
struct Position {
  const char* name;
  const char* picture;
  std::uint8_t toMove;
};

// The index of an entry is the position argument of its case, so a new entry in the middle
// renumbers the later ones and breaks comparison with earlier results.
const Position positions[] = {
    {"start1_10x10", R"(
      ..........
      ..........
      ..........
      ..........
      ....XO....
      ....OX....
      ..........
      ..........
      ..........
      ..........)", colour::black},
    {"start2_9x9", R"(
      .........
      .........
      .........
      ...X.X...
      ....O....
      ....X....
      .........
      .........
      .........)", colour::white},
    {"start3_9x9", R"(
      .........
      .........
      .........
      ...X.X...
      ....O....
      ....X....
      .........
      .........
      .........)", colour::black},
    {"middle_9x9", R"(
      .........
      .....X...
      ....X....
      ...XXX...
      .X.XO.X.X
      .X...O.X.
      OOO.O...X
      .O.O.O...
      ..O.O....)", colour::white},
    {"middle_10x10", R"(
      ....X.....
      ....X....O
      XX....O.O.
      X.X.X....O
      X.XXXOO...
      .O.OOX...O
      O.O.OX....
      ...O....X.
      O.O.XX.X..
      ...O......)", colour::black},
    {"crowded_9x9", R"(
      ..O......
      X.O..X...
      .XX.X....
      ...XXX...
      .X.XO.X.X
      OXO..O.X.
      OOO.O...X
      .O.O.O.X.
      ..O.O.O.X)", colour::white},
    {"crowded_10x10", R"(
      .X.XOO.XXX
      XXXXOO.OX.
      OOOXXO.OOX
      OOOOXOOOXX
      O.OXXOXX.X
      OOOXOXX...
      .OOOO..X.X
      .O.O..X.X.
      ....O..X.X
      ......X.X.)", colour::black},
};

class ReplayRandom : public RandomSource {
 public:
  // The mask keeps the low 15 bits, so results lie between 0 and 32767.
  int next() override { return static_cast<int>(engine_() & 0x7fff); }
  // minstd_rand treats seed 0 like seed 1; adding 1 keeps these two values apart.
  void seed(unsigned value) override { engine_.seed(value + 1); }
  // The clock stands still, so a choice that depends on the time comes out the same in each run.
  std::time_t now() override { return 1700000000; }
  void reset() { engine_.seed(12345); }

 private:
  std::minstd_rand engine_;
};

void ChooseMove(benchmark::State& state) {
  const Position& p = positions[state.range(0)];
  const board start = fromAscii(p.picture);
  const PlayerSettings settings{static_cast<int>(state.range(1)), state.range(2) != 0};
  ReplayRandom random;
  setRandomSource(&random);
  long messages = 0;
  setTraceSink([&messages](std::string_view) { ++messages; });

  for (auto _ : state) {
    random.reset();
    // A new copy for each call, so that no change to b reaches the next iteration. The copy and
    // the reset are part of the measured time.
    board b = start;
    benchmark::DoNotOptimize(chooseMove(b, p.toMove, settings));
  }
  state.SetLabel(p.name);
  // kAvgIterations divides the total by the number of iterations, which gives the messages per
  // call.
  state.counters["messages"] =
      benchmark::Counter(static_cast<double>(messages), benchmark::Counter::kAvgIterations);

  // The sink and the random source refer to locals of this function, so both are removed before it
  // returns.
  setTraceSink({});
  setRandomSource(nullptr);
}

void AllCases(benchmark::internal::Benchmark* b) {
  // The names must keep the order of the numbers in Args below, which is also the order of
  // state.range. Seven positions, four levels and two styles make 56 cases.
  b->ArgNames({"position", "level", "aggressive"});
  for (int p = 0; p < static_cast<int>(std::size(positions)); ++p)
    for (int level = 0; level <= 3; ++level)
      for (int style = 0; style <= 1; ++style) b->Args({p, level, style});
}

BENCHMARK(ChooseMove)->Apply(AllCases)->Unit(benchmark::kMicrosecond);

}  // namespace
