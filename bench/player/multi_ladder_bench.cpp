// Positions of several ladders at once, where the reading once tried every
// order of the chases: the 9 x 9 and 19 x 19 positions of the bug report,
// the worst positions kavanto-ladder-search found on 10 x 10, 13 x 13,
// 19 x 19 and 25 x 25 while the reading was built, and the slowest it finds
// on the reading as it is (docs/ladder.md). For each the readings of
// either colour in both modes, with the positions they examined, and the
// move of the side to move per level and style.
//
//   build/bench/player/kavanto_bench_player --benchmark_filter=MultiLadder

#include <benchmark/benchmark.h>

#include <cstdint>
#include <ctime>
#include <random>
#include <string>
#include <string_view>

#include "board/ascii.h"
#include "player/choose_move.h"
#include "player/ladder.h"
#include "player/random.h"
#include "player/trace.h"

namespace {

struct Position {
  const char* name;
  const char* picture;
  std::uint8_t toMove;
};

const Position positions[] = {
    // The bug report's 9 x 9 position, White to move.
    {"report9", R"(
      .........
      .........
      ...O.....
      .......OX
      XO..XXXX.
      .X.XO..XO
      OX....OO.
      .OO....O.
      .........
    )",
     colour::white},
    // The bug report's 19 x 19 position: four ladders from the centre towards
    // the corners, each broken by a white stone. Black to move.
    {"report19", R"(
      ...................
      ...................
      .O...............O.
      ...................
      ...................
      ...................
      ...................
      .......OX.XO.......
      ......XX...XX......
      ...................
      ......XX...XX......
      .......OX.XO.......
      ...................
      ...................
      ...................
      .........O.........
      .O...............O.
      .....XO............
      ......XX...........
    )",
     colour::black},
    // The worst positions the search found (docs/ladder.md), with the side whose move
    // took longest.
    {"worst10", R"(
      .O..OOO...
      X.....X.O.
      .XO.X.OXOO
      XX.....XX.
      .......X..
      ......O...
      .....X.X..
      X........X
      .O.......X
      X.X.......
    )",
     colour::white},
    {"worst13", R"(
      .XX...O.....X
      X.XX.XXOX..XX
      XXO...XO.XX..
      X.........OX.
      XO..........O
      ..O...O.....O
      O.O...O...O.X
      OO.X..OOO....
      .O......OOX.X
      X.....XX...XX
      ......O...OX.
      XO......OO.OO
      XXX.O.O..O.O.
    )",
     colour::white},
    {"worst19", R"(
      ..OO...XX......O.X.
      O.XXO.XO...X..X.OO.
      .........OO.O..O.XO
      .OOO......X...OX.X.
      OX...........XX....
      .......XXXX.O..OX..
      .OO.O...XO..X....O.
      ....XX..........OOO
      ..X............O.XX
      ....XX..X.......O..
      .OXXO......O..O.OO.
      .OOO........XO..XXO
      .......XO....XXX...
      .......OXX.....XX..
      .O...............O.
      .......OX..OX......
      ........OO..O.XO...
      .X....OX..OX...XX..
      .....XXX....O...OO.
    )",
     colour::white},
    {"worst25", R"(
      .X.........X....O........
      O..........X.X......O.X..
      ......XX..XO.............
      .....XO...X....O.........
      O..........OOOOX.O....XX.
      .XX.........XO....XO...OX
      .........O...............
      .....O...X.......X..O....
      ...OX....X....XXX..X.....
      .XX.............OX.......
      XO..XXX............OO....
      ...XO..O.....O.......XO..
      .OX.................OO...
      .......O.OO........O..X..
      .....O....XO.........OO..
      .........................
      ................X........
      X........O..........OX...
      .O...XO.OXO...X....XX....
      X......OOX..O............
      .......XX...X.....X.....O
      .XO..XX..................
      ..X..X.....O..OX.........
      OX..XO.............O...X.
      .OOOO......O.........O...
    )",
     colour::white},
    // Found by the search on the reading that split for 40,000 positions.
    // On 10 x 10: Black's reading settled after 56,098 positions there, and
    // after 18,100 with the short split;
    {"slower10", R"(
      X.O.XX.X.X
      XX.X..XX.X
      O..X...OXX
      ........XX
      .O...O...O
      O.....OOO.
      ........O.
      O......X.X
      OXO....OOX
      XXXX...XXX
    )",
     colour::white},
    // White's reading reached the bound there, and settles after 26,925
    // positions with the short split; the moves are those of before;
    {"bound10", R"(
      OOOO..OX..
      .X...OO.X.
      XO...OO..O
      X..X..XOXX
      ...X.....O
      ...X......
      XXO.X..XO.
      .X.....O.O
      .X.OXO..X.
      ..XO.XX...
    )",
     colour::black},
    // Black's reading reached the bound where the reading before settled it
    // within a quarter of a second; with the short split it settles after
    // 44,561 positions, more than a 10 x 10 move's allowance, and the moves
    // differ.
    {"differs10", R"(
      ...OX.XXXX
      O......OX.
      O.......XX
      .OO.....X.
      OOX......O
      ....O....O
      ....O.O.O.
      X.........
      XO..O...XO
      .XX....O.O
    )",
     colour::white},
    // Found by the search on the reading with the short split (seeds 9 and
    // 12 on 10 x 10): White's reading settles after 47,517 positions, more
    // than a move's allowance on 10 x 10, so White's moves at levels 1 to 3
    // differ from those of a reading without bound;
    {"allowance10", R"(
      OOOOO.OX..
      .X....O.X.
      XO...OO..O
      X..X..XOXX
      ...X.....O
      .XOX......
      X.OO...XO.
      .X.....O.O
      .X.OXO..X.
      ..XO.XX...
    )",
     colour::white},
    // Black's readings reach the bound, and White's move read two of them
    // before the allowance shrank with the board; the moves are the same.
    {"twice10", R"(
      ...OX.XXXX
      O......OX.
      OO......XX
      .OXX....X.
      OOO.O.....
      ......O.OO
      X..O..X.O.
      X...O.....
      XO..O...XO
      .XXX...O.O
    )",
     colour::white},
    // Black's reading reaches the bound on 13 x 13; White's full one on
    // 19 x 19 reached it with the long split and settles after 53,805
    // positions with the short one; the moves of level 0 differ there.
    {"bound13", R"(
      X.XO.OOO....X
      .X..O..O...X.
      ..O.O.OX.O..X
      XO.X.XX.XOO.O
      ...O..OX.OO..
      ...O...XXO...
      XO..O..X....O
      .XX....O...X.
      .X..OX..OO.OX
      O....OO...OOX
      .X.....X..OX.
      .XO....O..OX.
      X.XX...XX.X..
    )",
     colour::white},
    {"differs19", R"(
      ..O..........X.....
      O.O..O...OXOO......
      .......XX.XXOO.....
      .X.X...O.O.OXXO....
      OXO..OX............
      .XOO....O.........X
      .OX.....OX...X.....
      ..........OO..X...O
      ...........XO......
      .O.O..X.....OX.....
      ..XO..O......OO....
      .O.XX...OX...O.XX..
      .X.....X...X...X...
      ...........XXOO.OX.
      X............X.XX..
      ..OX....X...X.XO...
      .X.OO.....XXOO....O
      .....O.X.XX.O......
      .O......O..O.X.....
    )",
     colour::black},
    // Crowded chases that cross: White's full reading reaches the bound.
    {"crowded25", R"(
      ............O..OO........
      .X........XXX.O.XO..O....
      ...X..X..X.OO..X.....X.O.
      ...X..O.........O...X...O
      ......X.XOO..X.X.X.......
      .OX.....OX......O........
      ..OO.OX......OO...OO.OO.X
      ......OO...........XO.XO.
      ...XX.OOO........XX...X..
      XX.O.OX.......X.XXX.OO.O.
      .XX.........X..XX.X.XX...
      .....X........X.OXXXO....
      .....X.O.X.O...O........O
      ...........X..........O..
      .OX...OXX..OO.....X.XX..X
      ..OOO..OO..OO...XX.O..XX.
      ....OX..........X...O....
      O....OO..................
      ..OX....OOO..O...O.XO.O..
      ..XOOXXO........O....X...
      X...XO...XO...X..X.......
      ....XO..O.XX.O.X.X.....X.
      ..XO.X...OO..O.......O.X.
      ...XXX.......XX.X.......X
      O.XX...........X....O.OO.
    )",
     colour::black},
};

class ReplayRandom : public RandomSource {
 public:
  int next() override { return static_cast<int>(engine_() & 0x7fff); }
  void seed(unsigned value) override { engine_.seed(value + 1); }
  std::time_t now() override { return 1700000000; }
  void reset() { engine_.seed(12345); }

 private:
  std::minstd_rand engine_;
};

void reading(benchmark::State& state, const Position& p, std::uint8_t attacker, int full) {
  board b = fromAscii(p.picture);
  const LibTable table = b.libboard();
  LadderReading last;
  for (auto _ : state) {
    LadderReading r;
    benchmark::DoNotOptimize(readLadder(b, table, attacker, full, r));
    last = std::move(r);
  }
  state.counters["positions"] = static_cast<double>(last.nodes);
  state.counters["shortestLadder"] = last.shortest;
  state.SetLabel(last.abandoned ? "bound reached" : "");
}

void move(benchmark::State& state, const Position& p, int level, bool aggressive) {
  const board start = fromAscii(p.picture);
  ReplayRandom random;
  setRandomSource(&random);
  setTraceSink([](std::string_view) {});
  for (auto _ : state) {
    random.reset();
    board b = start;
    benchmark::DoNotOptimize(chooseMove(b, p.toMove, PlayerSettings{level, aggressive}));
  }
  setTraceSink({});
  setRandomSource(nullptr);
}

const bool registered = [] {
  for (const Position& p : positions) {
    const std::string name = std::string("MultiLadder/") + p.name;
    for (const std::uint8_t attacker : {colour::black, colour::white})
      for (const int full : {0, 1})
        benchmark::RegisterBenchmark(
            (name + "/readLadder/" + (attacker == colour::black ? "black" : "white") +
             (full ? "/full" : "/first"))
                .c_str(),
            reading, p, attacker, full)
            ->Unit(benchmark::kMillisecond);
    for (int level = 0; level <= 3; ++level)
      for (const bool aggressive : {false, true})
        benchmark::RegisterBenchmark((name + "/chooseMove/level" + std::to_string(level) +
                                      (aggressive ? "/aggressive" : "/defensive"))
                                         .c_str(),
                                     move, p, level, aggressive)
            ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
