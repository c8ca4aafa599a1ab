// Reading cost of the largest games a file may hold: a 25 x 25 board filled
// without a capture (every stone compared against the whole history), and
// the longest run of passes after a draw; and of the files of the largest
// size that are hardest to parse: one node with every property name a
// different one, and one whose setup paints the whole board over and over.
#include <benchmark/benchmark.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "board/game.h"
#include "record/sgf.h"

namespace {

// Random moves that capture nothing, until no such move is left.
std::string fullBoardFile(int size) {
  game g(size, size, 0);
  std::mt19937 rng(7);
  while (true) {
    std::vector<stone> quiet;
    for (int x = 1; x <= size; ++x)
      for (int y = 1; y <= size; ++y) {
        const stone s(g.toMove(), x, y);
        if (g.outcome(s) == MoveOutcome::none) quiet.push_back(s);
      }
    if (quiet.empty()) break;
    g.play(quiet[std::uniform_int_distribution<std::size_t>(0, quiet.size() - 1)(rng)]);
  }
  return writeSgf(g);
}

std::string passesFile() {
  std::string text = "(;SZ[25]";
  for (int i = 0; i < maxSgfMoves; ++i) text += i % 2 ? ";W[]" : ";B[]";
  return text + ")";
}

// "(;C[]D[]...Z[]AA[]AB[]...)" up to `bytes` long: no two names alike,
// none that the reader acts on.
std::string distinctNamesFile(std::size_t bytes) {
  const std::set<std::string> meaningful = {"B", "W", "AB", "AW", "AE", "PL", "GM", "FF", "SZ"};
  std::string text = "(;";
  for (unsigned n = 0; text.size() + 8 < bytes; ++n) {
    std::string name;
    for (unsigned k = n + 1; k > 0; k = (k - 1) / 26)
      name.insert(name.begin(), char('A' + (k - 1) % 26));
    if (!meaningful.count(name)) text += name + "[]";
  }
  return text + ")";
}

// One setup list of whole-board rectangles up to `bytes` long.
std::string paintedSetupFile(std::size_t bytes) {
  std::string text = "(;SZ[25]AB";
  while (text.size() + 17 <= bytes) text += "[aa:yy]";
  return text + "AE[aa:yy])";
}

void read(benchmark::State& state, const std::string& text) {
  int moves = 0;
  for (auto _ : state) {
    SgfGame g;
    std::string error;
    if (!readSgf(text, g, error)) state.SkipWithError(error.c_str());
    moves = g.record ? g.record->nmoves() : 0;
    benchmark::DoNotOptimize(g);
  }
  state.counters["moves"] = moves;
  state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_ReadFullBoard(benchmark::State& state) {
  static const std::string text = fullBoardFile(static_cast<int>(state.range(0)));
  read(state, text);
}
BENCHMARK(BM_ReadFullBoard)->Arg(maxSgfBoardSize)->Unit(benchmark::kMillisecond);

void BM_ReadPassesAfterDraw(benchmark::State& state) {
  static const std::string text = passesFile();
  read(state, text);
}
BENCHMARK(BM_ReadPassesAfterDraw)->Unit(benchmark::kMillisecond);

void BM_ReadDistinctPropertyNames(benchmark::State& state) {
  const std::string text = distinctNamesFile(static_cast<std::size_t>(state.range(0)));
  read(state, text);
}
BENCHMARK(BM_ReadDistinctPropertyNames)
    ->Arg(1 << 16)
    ->Arg(1 << 18)
    ->Arg(maxSgfFileSize)
    ->Unit(benchmark::kMillisecond);

void BM_ReadPaintedSetup(benchmark::State& state) {
  const std::string text = paintedSetupFile(maxSgfFileSize);
  read(state, text);
}
BENCHMARK(BM_ReadPaintedSetup)->Unit(benchmark::kMillisecond);

void BM_WriteFullBoard(benchmark::State& state) {
  static const std::string text = fullBoardFile(maxSgfBoardSize);
  SgfGame g;
  std::string error;
  readSgf(text, g, error);
  for (auto _ : state) benchmark::DoNotOptimize(writeSgf(*g.record));
}
BENCHMARK(BM_WriteFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
