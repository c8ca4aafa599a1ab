// Ladder reading and the capture/escape scans on fixed positions. Black
// attacks, White defends; the crowded boards hold many white groups with two
// liberties, which is what makes the exhaustive reading expensive.
//
//   build/bench/player/kavanto_bench_player

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

#include "board/ascii.h"
#include "player/ladder.h"
#include "player/tactics.h"

namespace {

struct Position {
  const char* name;
  const char* picture;
  bool slowWithoutMemo;  // far beyond a second when every chase is read out again
};

const Position positions[] = {
    // Black wins in the corner at depth 2.
    {"corner9", R"(
      .........
      .OX......
      .X.......
      .........
      .........
      .........
      .........
      .........
      .........
    )", false},
    {"crowded9a", R"(
      .O..XO.OO
      ..O...O.O
      XO.O.X.O.
      ....OOOOO
      XO.OXX..O
      .XO.XXO..
      X.X.OOX.X
      OOO.XOX..
      O.OO..O..
    )", false},
    {"crowded9b", R"(
      .X..XO.OO
      X.O...O.O
      XO.OXX.X.
      ....O..OO
      XO.OXX..O
      .X..XXO..
      X.X.OOX.O
      O.O.XOX..
      O.OO..O..
    )", false},
    {"crowded10a", R"(
      .X...O.OOO
      OO..XX..X.
      .O..O....X
      X...X.O...
      O...OOX...
      ........OX
      ....O...X.
      OOO.OOX..O
      XX...OOX..
      ...XOO...O
    )", false},
    {"crowded10b", R"(
      .X...O.OOO
      OO..XX..X.
      ....O....X
      X...X.O...
      O.OXOOX...
      ........OX
      ....X.X.X.
      OOO..OX..O
      XX...OOX..
      ...XO....O
    )", false},
    // Nine two-liberty groups; the ladder found lies four levels deep.
    {"crowded10c", R"(
      .X...O.O.O
      XO..XX.OO.
      ....O....X
      X...X.OO.X
      O.OXOO...X
      ......O.OX
      ....OXX.X.
      .OO..O...O
      XX.X.OXX..
      ...XO.O..O
    )", true},
    // Black groups in atari whose extensions stay in atari before one that
    // gets away: every one costs findEscape a board copy.
    {"escape9", R"(
      XO.....OX
      O.......O
      .........
      ...OXO...
      ....O....
      .........
      O.......O
      XO.....OX
      .........
    )", false},
};

board boardOf(const Position& p) {
  board b(1, 1);
  if (!tryFromAscii(p.picture, b)) {
    std::cerr << "malformed position " << p.name << "\n";
    std::exit(1);
  }
  return b;
}

// How many white groups have exactly two liberties.
int twoLibertyGroups(const board& b) {
  board scan = b;
  const LibTable table = b.libboard();
  int count = 0;
  for (int x = 1; x <= b.width(); ++x)
    for (int y = 1; y <= b.height(); ++y)
      if (scan.at(x, y) == colour::white && table.at(x, y) == 2) {
        ++count;
        scan.clear(scan.group(x, y));
      }
  return count;
}

void ladder(benchmark::State& state, const Position& p, int full, LadderMemo memo) {
  board b = boardOf(p);
  LadderResult result;
  for (auto _ : state) {
    result = findLadderCapture(b, colour::black, full, memo);
    benchmark::DoNotOptimize(result);
  }
  state.counters["twoLibertyGroups"] = twoLibertyGroups(b);
  state.counters["shortestLadder"] = result.depth;
  state.SetLabel(result.move.nopoint() ? "no ladder" : "ladder");
}

void capture(benchmark::State& state, const Position& p) {
  const board b = boardOf(p);
  for (auto _ : state) benchmark::DoNotOptimize(findCapture(b, colour::black));
}

void escape(benchmark::State& state, const Position& p) {
  const board b = boardOf(p);
  const LibTable table = b.libboard();
  for (auto _ : state) benchmark::DoNotOptimize(findEscape(b, table, colour::black));
}

const bool registered = [] {
  for (const Position& p : positions) {
    const std::string name = p.name;
    benchmark::RegisterBenchmark(("findLadderCapture/first/" + name).c_str(), ladder, p, 0,
                                 LadderMemo::on)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("findLadderCapture/full/" + name).c_str(), ladder, p, 1,
                                 LadderMemo::on)
        ->Unit(benchmark::kMicrosecond);
    if (!p.slowWithoutMemo)
      benchmark::RegisterBenchmark(("findLadderCapture/full-nomemo/" + name).c_str(), ladder, p, 1,
                                   LadderMemo::off)
          ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("findCapture/" + name).c_str(), capture, p);
    benchmark::RegisterBenchmark(("findEscape/" + name).c_str(), escape, p);
  }
  return true;
}();

}  // namespace
