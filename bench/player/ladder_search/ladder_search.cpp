// Figures for the ladder reading's node bound, printed rather than timed in
// a test:
//
//   kavanto-ladder-search games SIZE GAMES SEED
//     plays GAMES computer games on a SIZE x SIZE board (a few random stones,
//     then levels 0 to 3 in both styles by turns) and, before every move,
//     reads every ladder the move choice could read there: its own ladder,
//     the opponent's threat, and the opponent's refutation of a stone on
//     each empty point. Prints the largest node count, the largest sum of
//     them before one move (more than the move reads), and the times per move.
//
//   kavanto-ladder-search worst SIZE STEPS SEED
//     starts from the worst of 300 random positions of two to ten ladders
//     (most of them broken by a defender stone on their path) and climbs
//     towards the one whose readings examine the most positions: each step
//     adds, removes or moves a stone or adds a ladder, and is kept when the
//     largest node count of the four readings (either colour attacking,
//     both modes) does not fall. Prints the worst position and the move
//     times on it per level.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "board/ascii.h"
#include "board/board.h"
#include "board/game.h"
#include "player/choose_move.h"
#include "player/ladder.h"
#include "player/random.h"
#include "player/tactics.h"
#include "player/trace.h"

namespace {

class FixedRandom : public RandomSource {
 public:
  explicit FixedRandom(unsigned seed) : engine_(seed) {}
  int next() override { return static_cast<int>(engine_() & 0x7fff); }
  void seed(unsigned value) override { engine_.seed(value + 1); }
  std::time_t now() override { return 1700000000; }

 private:
  std::minstd_rand engine_;
};

long nodesOf(const board& position, std::uint8_t c, int full) {
  board b = position;
  const LibTable table = b.libboard();
  LadderReading reading;
  readLadder(b, table, c, full, reading);
  return reading.abandoned ? ladderNodeBound + 1 : reading.nodes;
}

double millisecondsOfMove(const board& position, std::uint8_t c, const PlayerSettings& settings) {
  FixedRandom random(1);
  setRandomSource(&random);
  board b = position;
  const auto start = std::chrono::steady_clock::now();
  chooseMove(b, c, settings);
  const auto end = std::chrono::steady_clock::now();
  setRandomSource(nullptr);
  return std::chrono::duration<double, std::milli>(end - start).count();
}

bool sound(const board& b) {
  const LibTable table = b.libboard();
  for (int x = 1; x <= b.width(); ++x)
    for (int y = 1; y <= b.height(); ++y)
      if (b.at(x, y) != colour::empty && table.at(x, y) < 2) return false;
  return true;
}

// The largest of the readings a move choice for c can make on b; `total`
// gets what all of them examine together, more than one move reads.
long largestReading(const board& b, std::uint8_t c, long& readings, long& total) {
  const std::uint8_t o = opponent(c);
  const long own = nodesOf(b, c, 0), threat = nodesOf(b, o, 1);
  long largest = std::max(own, threat);
  total = own + threat;
  readings += 2;
  for (int x = 1; x <= b.width(); ++x)
    for (int y = 1; y <= b.height(); ++y) {
      if (b.at(x, y) != colour::empty) continue;
      board trial = b;
      trial[x][y] = c;
      if (trial.liberties(trial.group(x, y)).count() < 2 || !findCapture(trial, o).nopoint())
        continue;
      const long refutation = nodesOf(trial, o, 1);
      largest = std::max(largest, refutation);
      total += refutation;
      ++readings;
    }
  return largest;
}

int games(int size, int count, unsigned seed) {
  std::mt19937 random(seed);
  setTraceEnabled(false);
  long largest = 0, readings = 0, largestTotal = 0;
  std::string largestPicture;
  std::vector<double> times[4];
  for (int g = 0; g < count; ++g) {
    game record(size, size, 1);
    const int opening = static_cast<int>(random() % (size * size / 8 + 1));
    for (int i = 0; i < opening; ++i) {
      const stone s(record.toMove(), static_cast<int>(random() % size) + 1,
                    static_cast<int>(random() % size) + 1);
      board after(1, 1);
      stones captured;
      if (record.trymove(s, after, &captured) && captured.isEmpty()) record.play(s);
    }
    int passes = 0;
    for (int move = 0; move < size * size && passes < 2; ++move) {
      const std::uint8_t c = record.toMove();
      const PlayerSettings settings{(g + move) % 4, (g / 4 + move / 2) % 2 == 1};
      long total = 0;
      const long reading = largestReading(record.current(), c, readings, total);
      largestTotal = std::max(largestTotal, total);
      if (reading > largest) {
        largest = reading;
        largestPicture = toAscii(record.current());
      }
      FixedRandom moveRandom(seed + static_cast<unsigned>(move));
      setRandomSource(&moveRandom);
      board b = record.current();
      const auto start = std::chrono::steady_clock::now();
      const stone m = chooseMove(b, c, settings);
      times[settings.level].push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
      setRandomSource(nullptr);
      stones captured;
      board after(1, 1);
      if (m.nopoint() || !record.trymove(m, after, &captured)) {
        ++passes;
        record.play(stone(c));
        continue;
      }
      passes = 0;
      record.play(m);
      if (!captured.isEmpty()) break;
    }
  }
  std::printf("%d games on %d x %d, %ld readings: the largest examined %ld positions (bound %ld)\n",
              count, size, size, readings, largest, ladderNodeBound);
  std::printf("all readings before one move together: at most %ld positions (move bound %ld)\n",
              largestTotal, moveNodeBoundFor(size, size));
  std::printf("%s", largestPicture.c_str());
  for (int level = 0; level < 4; ++level) {
    std::vector<double>& t = times[level];
    if (t.empty()) continue;
    std::sort(t.begin(), t.end());
    std::printf("level %d: %zu moves, median %.3f ms, worst %.3f ms\n", level, t.size(),
                t[t.size() / 2], t.back());
  }
  return 0;
}

long worstOf(const board& b) {
  long worst = 0;
  for (const std::uint8_t c : {colour::black, colour::white})
    for (const int full : {0, 1}) worst = std::max(worst, nodesOf(b, c, full));
  return worst;
}

// A defender stone with three attacker stones behind it, the ladder running
// towards (dx, dy), mostly towards the far edges, and on its path, two to
// four steps along, a defender stone that breaks it (now and then an
// attacker stone that ends it, or nothing).
void addLadder(board& b, std::mt19937& random) {
  const int size = b.width();
  const int x = 2 + static_cast<int>(random() % (size - 2));
  const int y = 2 + static_cast<int>(random() % (size - 2));
  const int dx = (2 * x <= size) == (random() % 5 != 0) ? 1 : -1;
  const int dy = (2 * y <= size) == (random() % 5 != 0) ? 1 : -1;
  const std::uint8_t defender = random() % 2 ? colour::white : colour::black;
  const std::uint8_t attacker = opponent(defender);
  const int along = 2 + static_cast<int>(random() % 3), side = static_cast<int>(random() % 2);
  const int kind = static_cast<int>(random() % 20);
  const stone shape[] = {stone(defender, x, y), stone(attacker, x - dx, y),
                         stone(attacker, x, y - dy), stone(attacker, x + dx, y - dy),
                         stone(kind < 18   ? defender
                               : kind < 19 ? attacker
                                           : std::uint8_t{colour::empty},
                               x + along * dx + side * dx, y + along * dy)};
  for (const stone& s : shape)
    if (!b.onBoard(s.x, s.y) || b.at(s.x, s.y) != colour::empty) return;
  for (const stone& s : shape) b[s.x][s.y] = s.colour;
}

int worst(int size, int steps, unsigned seed) {
  std::mt19937 random(seed);
  // The worst of a few hundred positions of two to ten ladders to start from.
  board best(size, size);
  long bestNodes = -1;
  for (int start = 0; start < 300; ++start) {
    board b(size, size);
    const int ladders = 2 + static_cast<int>(random() % 9);
    for (int i = 0; i < ladders; ++i) addLadder(b, random);
    if (!sound(b)) continue;
    const long nodes = worstOf(b);
    if (nodes > bestNodes) {
      best = b;
      bestNodes = nodes;
    }
  }
  std::fprintf(stderr, "start: %ld\n", bestNodes);
  for (int step = 0; step < steps; ++step) {
    board b = best;
    const int kind = static_cast<int>(random() % 4);
    const int x = static_cast<int>(random() % size) + 1, y = static_cast<int>(random() % size) + 1;
    if (kind == 0) {
      addLadder(b, random);
    } else if (kind == 1) {
      if (b.at(x, y) == colour::empty) b[x][y] = random() % 2 ? colour::white : colour::black;
    } else if (kind == 2) {
      b -= stone(colour::empty, x, y);
    } else {
      const int nx = std::clamp(x + static_cast<int>(random() % 3) - 1, 1, size);
      const int ny = std::clamp(y + static_cast<int>(random() % 3) - 1, 1, size);
      if (b.at(x, y) != colour::empty && b.at(nx, ny) == colour::empty) {
        b[nx][ny] = b.at(x, y);
        b -= stone(colour::empty, x, y);
      }
    }
    if (b == best || !sound(b)) continue;
    const long nodes = worstOf(b);
    if (nodes >= bestNodes) {
      best = b;
      if (nodes > bestNodes) std::fprintf(stderr, "step %d: %ld\n", step, nodes);
      bestNodes = nodes;
    }
  }
  std::printf("worst found on %d x %d after %d steps: %ld positions examined (bound %ld)\n%s", size,
              size, steps, bestNodes, ladderNodeBound, toAscii(best).c_str());
  setTraceEnabled(false);
  for (const std::uint8_t c : {colour::black, colour::white})
    for (const int full : {0, 1}) {
      board b = best;
      const auto start = std::chrono::steady_clock::now();
      const LadderResult r = findLadderCapture(b, c, full);
      std::printf(
          "%s attacks, full %d: %ld positions, %.1f ms%s\n", c == colour::black ? "black" : "white",
          full, nodesOf(best, c, full),
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count(),
          r.abandoned ? ", bound reached" : "");
    }
  for (const std::uint8_t c : {colour::black, colour::white})
    for (int level = 0; level < 4; ++level)
      for (const bool aggressive : {false, true})
        std::printf("%s to move, level %d %s: %.1f ms\n", c == colour::black ? "black" : "white",
                    level, aggressive ? "aggressive" : "defensive",
                    millisecondsOfMove(best, c, PlayerSettings{level, aggressive}));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s games|worst SIZE COUNT SEED\n", argv[0]);
    return 2;
  }
  const std::string mode = argv[1];
  const int size = std::atoi(argv[2]), count = std::atoi(argv[3]);
  const auto seed = static_cast<unsigned>(std::strtoul(argv[4], nullptr, 10));
  if (size < 5 || size > 25 || count < 1) {
    std::fprintf(stderr, "SIZE is 5 to 25, COUNT at least 1\n");
    return 2;
  }
  if (mode == "games") return games(size, count, seed);
  if (mode == "worst") return worst(size, count, seed);
  std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
  return 2;
}
