#include "player/ladder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "board/ascii.h"
#include "player/tactics.h"
#include "player/trace.h"

namespace {

struct LadderCase {
  const char* name;
  const char* picture;
  std::uint8_t attacker;
  LadderResult first;  // stop at the first success
  LadderResult full;   // both liberties of every group
};

void PrintTo(const LadderCase& c, std::ostream* os) { *os << c.name; }

constexpr LadderResult none{stone(colour::empty), noLadder};

// Reads a copy of the picture and checks what every reading must keep: the
// board as it was, no trace.
LadderResult read(const char* picture, std::uint8_t attacker, int full, LadderMemo memo = LadderMemo::on) {
  board b = fromAscii(picture);
  const board before = b;
  std::string traced;
  setTraceSink([&](std::string_view m) { traced += m; });
  const LadderResult result = findLadderCapture(b, attacker, full, memo);
  setTraceSink({});
  EXPECT_EQ(b, before) << toAscii(b);
  EXPECT_EQ(traced, "");
  return result;
}

// The same with the split into independent parts tried from the first
// position on. The readings of the random positions below settle within the
// plain share that comes before it, so without this they never split.
LadderResult readInParts(const char* picture, std::uint8_t attacker, int full) {
  board b = fromAscii(picture);
  const board before = b;
  LadderReading reading;
  reading.plainFirst = 0;
  const stone move = readLadder(b, b.libboard(), attacker, full, reading);
  EXPECT_EQ(b, before) << toAscii(b);
  return {move, reading.shortest, reading.abandoned};
}

class LadderTest : public ::testing::TestWithParam<LadderCase> {};

TEST_P(LadderTest, StopAtFirstSuccess) {
  const LadderCase& c = GetParam();
  const LadderResult r = read(c.picture, c.attacker, 0);
  EXPECT_EQ(r.move, c.first.move);
  EXPECT_EQ(r.depth, c.first.depth);
}

TEST_P(LadderTest, FullSearch) {
  const LadderCase& c = GetParam();
  const LadderResult r = read(c.picture, c.attacker, 1);
  EXPECT_EQ(r.move, c.full.move);
  EXPECT_EQ(r.depth, c.full.depth);
}

// x is the column, y the row (the line of the picture). White's liberties
// are tried in the order liberties() lists them.
INSTANTIATE_TEST_SUITE_P(Positions, LadderTest, ::testing::Values(
    // (4,3) ataris, the extension (3,4) is left with (3,5) only. The second
    // liberty would take two moves more and is cut off.
    LadderCase{"AtariAtDepthOne", R"(
      .......
      ..X....
      .XO....
      .X.X...
      .......
      .......
      .......
    )", colour::black, {stone(colour::black, 4, 3), 1}, {stone(colour::black, 4, 3), 1}},
    LadderCase{"WhiteChasesBlack", R"(
      .......
      ..O....
      .OX....
      .O.O...
      .......
      .......
      .......
    )", colour::white, {stone(colour::white, 4, 3), 1}, {stone(colour::white, 4, 3), 1}},
    // Both extensions stay in atari: the first liberty, (4,3), ends the
    // stop-at-first reading; full search lets the second, (3,4), replace it.
    LadderCase{"BothLibertiesWorkAtOnce", R"(
      .......
      ..XX...
      .XO....
      .X.X...
      .......
      .......
      .......
    )", colour::black, {stone(colour::black, 4, 3), 1}, {stone(colour::black, 3, 4), 1}},
    // The corner ladder: (1,2), extension (2,1), then (3,1) and the stone
    // dies on (1,1).
    LadderCase{"CornerLadderAtDepthTwo", R"(
      .....
      .OX..
      .X...
      .....
      .....
    )", colour::black, {stone(colour::black, 1, 2), 2}, {stone(colour::black, 1, 2), 2}},
    // As above, but the second liberty (2,1) now wins at once because
    // (1,3) is black: only full search finds the shorter ladder.
    LadderCase{"FullSearchPrefersTheShorterSecondLiberty", R"(
      .....
      .OX..
      XX...
      .....
      .....
    )", colour::black, {stone(colour::black, 1, 2), 2}, {stone(colour::black, 2, 1), 1}},
    // The corner group alone would fall at depth 2, the stone at (5,5)
    // alone at depth 1; the scan ends with the first group that succeeds.
    LadderCase{"ScanEndsWithTheFirstSuccessfulGroup", R"(
      .....
      .OX..
      .X...
      ...X.
      ....O
    )", colour::black, {stone(colour::black, 1, 2), 2}, {stone(colour::black, 1, 2), 2}},
    // Both extensions of the corner stone stay in atari.
    LadderCase{"SecondGroupAlone", R"(
      .....
      .....
      .....
      ...X.
      ....O
    )", colour::black, {stone(colour::black, 4, 5), 1}, {stone(colour::black, 5, 4), 1}},
    // White (2,3) runs free, but the second level finds the stone at (5,5)
    // instead: the recorded success is the first group's atari at depth 2.
    LadderCase{"ChaseSwitchesToAnotherGroup", R"(
      .....
      .X...
      XO...
      ...X.
      ....O
    )", colour::black, {stone(colour::black, 3, 3), 2}, {stone(colour::black, 3, 3), 2}},
    // After (4,3) and (3,4) White has three liberties, but the stone on
    // (7,7) is in atari: any capture wins, so the second liberty wins too.
    LadderCase{"UnrelatedDefenderStoneInAtari", R"(
      .......
      ..X....
      .XO....
      .......
      .......
      .......
      .....XO
    )", colour::black, {stone(colour::black, 4, 3), 1}, {stone(colour::black, 3, 4), 1}},
    // Black at (4,3) would have the single liberty (4,4); the extension on
    // (3,4) would be left with that point only.
    LadderCase{"AttackerNeverPlaysIntoAtari", R"(
      ......
      ..XO..
      .XO.O.
      .X....
      ..X...
      ......
    )", colour::black, none, none},
    // Black on (1,1) would have no liberty at all (so White could not even
    // "capture" it) and would kill the group; it is still never played, and
    // full search keeps the first liberty (1,3).
    LadderCase{"AttackerWithoutLibertiesIsRefused", R"(
      .OX..
      OOX..
      .X...
      X....
      .....
    )", colour::black, {stone(colour::black, 1, 3), 1}, {stone(colour::black, 1, 3), 1}},
    // The depth-one ladder of the first case, but the black corner pair is
    // in atari: after either atari White would capture first.
    LadderCase{"DefenderCounterCaptureRefused", R"(
      .......
      ..X....
      .XO....
      .X.X...
      .......
      OO.....
      XX.....
    )", colour::black, none, none},
    // White reaches three liberties either way and nothing else has two.
    LadderCase{"DefenderEscapes", R"(
      .....
      .X...
      XO...
      .....
      .....
    )", colour::black, none, none},
    // Groups with one or with three liberties are not chased.
    LadderCase{"OneLibertyIsNotALadder", R"(
      XOX..
      .....
      .....
    )", colour::black, none, none},
    LadderCase{"ThreeLibertiesAreNotALadder", R"(
      .....
      .XO..
      .....
      .....
    )", colour::black, none, none},
    LadderCase{"EmptyBoard", R"(
      .........
      .........
      .........
    )", colour::white, none, none}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LadderDepthTest, ComesBackToItsEarlierValue) {
  board b = fromAscii(R"(
      .....
      .OX..
      .X...
      .....
      .....
  )");
  const board before = b;
  LadderReading reading;
  reading.depth = 3;
  EXPECT_EQ(readLadder(b, b.libboard(), colour::black, 1, reading), stone(colour::black, 1, 2));
  EXPECT_EQ(reading.depth, 3);
  EXPECT_EQ(reading.shortest, 5);  // counted from the depth it started at
  EXPECT_EQ(b, before);
}

// Games on separate threads read at the same time; each thread has its own
// scratch, so every reading gives what it gives alone.
TEST(LadderThreadTest, ReadingsSideBySide) {
  const std::vector<LadderCase> all = {
      LadderCase{"", R"(
        .....
        .OX..
        XX...
        .....
        .....
      )", colour::black, {stone(colour::black, 1, 2), 2}, {stone(colour::black, 2, 1), 1}},
      LadderCase{"", R"(
        .....
        .X...
        XO...
        ...X.
        ....O
      )", colour::black, {stone(colour::black, 3, 3), 2}, {stone(colour::black, 3, 3), 2}},
      LadderCase{"", R"(
        .....
        .X...
        XO...
        .....
        .....
      )", colour::black, none, none},
  };
  std::vector<int> wrong(all.size(), 0);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < all.size(); ++i)
    threads.emplace_back([&, i] {
      const LadderCase& c = all[i];
      board b = fromAscii(c.picture);
      const board before = b;
      for (int round = 0; round < 300; ++round) {
        const int full = round % 2;
        const LadderResult expected = full ? c.full : c.first;
        if (!(findLadderCapture(b, c.attacker, full) == expected) || !(b == before)) ++wrong[i];
      }
    });
  for (std::thread& t : threads) t.join();
  for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(wrong[i], 0) << "position " << i;
}

// A position as play could reach it: stones of both colours, white a little
// more often, and no group left without liberties (or, with `inAtari`
// false, none left with fewer than two).
board randomPosition(std::mt19937& random, int size, bool inAtari) {
  board b(size, size);
  const int wanted = size * size * (30 + static_cast<int>(random() % 35)) / 100;
  for (int placed = 0, tries = 0; placed < wanted && tries < 2000; ++tries) {
    const int x = static_cast<int>(random() % size) + 1, y = static_cast<int>(random() % size) + 1;
    if (b.at(x, y) != colour::empty) continue;
    board next = b;
    next[x][y] = random() % 100 < 58 ? colour::white : colour::black;
    const LibTable table = next.libboard();
    bool keep = true;
    for (int i = 1; i <= size; ++i)
      for (int j = 1; j <= size; ++j)
        if (next.at(i, j) != colour::empty && table.at(i, j) < (inAtari ? 1 : 2)) keep = false;
    if (!keep) continue;
    b = next;
    ++placed;
  }
  return b;
}

// Whatever the reading finds must be an atari on a two-liberty group; full
// search can only shorten the ladder; both modes agree on whether there is
// one; the board comes back intact; and remembering hopeless positions
// changes nothing.
TEST(LadderPropertyTest, RandomPositions) {
  std::mt19937 random(20261218);
  for (int round = 0; round < 400; ++round) {
    const board before = randomPosition(random, 5 + round % 4, round % 4 == 0);
    const std::uint8_t c = round % 2 ? colour::black : colour::white;
    SCOPED_TRACE(toAscii(before));
    board b = before;
    const LibTable table = b.libboard();

    LadderResult first, full;
    for (const LadderMemo memo : {LadderMemo::off, LadderMemo::on}) {
      const LadderResult f = findLadderCapture(b, c, 0, memo);
      const LadderResult a = findLadderCapture(b, c, 1, memo);
      if (memo == LadderMemo::on) {
        EXPECT_EQ(f.move, first.move);
        EXPECT_EQ(f.depth, first.depth);
        EXPECT_EQ(a.move, full.move);
        EXPECT_EQ(a.depth, full.depth);
      }
      first = f;
      full = a;
    }
    ASSERT_EQ(b, before);

    EXPECT_EQ(first.move.nopoint(), full.move.nopoint());
    EXPECT_LE(full.depth, first.depth);
    if (first.move.nopoint()) {
      EXPECT_EQ(first.depth, noLadder);
      EXPECT_EQ(full.depth, noLadder);
    }
    for (const stone& move : {first.move, full.move}) {
      if (move.nopoint()) continue;
      EXPECT_EQ(move.colour, c);
      EXPECT_EQ(move.flags, 0);
      ASSERT_EQ(b.at(move.x, move.y), colour::empty);
      bool nextToTwoLibertyDefender = false;
      for (int d = 0; d < 4; ++d) {
        static constexpr int dx[] = {1, 0, -1, 0}, dy[] = {0, 1, 0, -1};
        const int nx = move.x + dx[d], ny = move.y + dy[d];
        if (b.at(nx, ny) == opponent(c) && table.at(nx, ny) == 2) nextToTwoLibertyDefender = true;
      }
      EXPECT_TRUE(nextToTwoLibertyDefender);
    }
  }
}

// The reading as its rules state it, with a fresh libboard() after every
// placement and counters of its own: the yardstick for the fast tables and
// the memory of settled positions. `calls` bounds the work; once it runs out
// the result means nothing. With `hopeless` given, positions found hopeless
// are remembered by their cells with the largest budget they failed with, the
// one shortcut whose soundness is plain: a level that finds nothing has read
// every chase its budget allows.
stone plainReading(board& b, const LibTable& table, std::uint8_t c, int full, int& depth, int& shortest,
                   long& calls, std::map<std::string, int>* hopeless = nullptr) {
  const std::uint8_t o = opponent(c);
  stone result(colour::empty);
  const int d = ++depth;
  const int budget = std::max(1, shortest - d);
  const std::string cells(reinterpret_cast<const char*>(b.cells()), b.width() * b.height());
  if (hopeless) {
    const auto known = hopeless->find(cells);
    if (known != hopeless->end() && known->second >= budget) {
      --depth;
      return result;
    }
  }
  board scan = b;
  for (int x = 1; x <= b.width() && result.nopoint() && calls > 0; ++x)
    for (int y = 1; y <= b.height() && result.nopoint(); ++y) {
      if (scan.at(x, y) != o || table.at(x, y) != 2) continue;
      const stones libs = b.liberties(b.group(x, y));
      scan.clear(b.group(x, y));
      for (int k = 0; k < 2 && (full || result.nopoint()); ++k) {
        const stone a = libs[k], e = libs[1 - k];
        b += stone(c, a.x, a.y);
        const LibTable t1 = b.libboard();
        if (t1.at(a.x, a.y) > 1 && findCapture(b, t1, o).nopoint()) {
          b[e.x][e.y] = o;
          const LibTable t2 = b.libboard();
          if (t2.at(e.x, e.y) <= 1 || !findCapture(b, t2, c).nopoint()) {
            if (result.nopoint() || d < shortest) shortest = d;
            result = stone(c, a.x, a.y);
          } else if (d + 1 < shortest && --calls > 0) {
            const int s = shortest;
            if (!plainReading(b, t2, c, full, depth, shortest, calls, hopeless).nopoint() && shortest < s)
              result = stone(c, a.x, a.y);
          }
          b -= e;
        }
        b -= a;
      }
    }
  if (hopeless && result.nopoint() && calls > 0) {
    int& known = (*hopeless)[cells];
    known = std::max(known, budget);
  }
  --depth;
  return result;
}

struct PlainResult {
  LadderResult reading;
  long calls;  // levels read; negative when the bound ran out
};

PlainResult plainLadder(board b, std::uint8_t c, int full, long bound, bool remember = false) {
  int depth = 0, shortest = noLadder;
  long calls = bound;
  const LibTable table = b.libboard();
  std::map<std::string, int> hopeless;
  const stone move = plainReading(b, table, c, full, depth, shortest, calls, remember ? &hopeless : nullptr);
  return {{move, shortest}, calls > 0 ? bound - calls + 1 : -1};
}

int twoLibertyGroups(const board& b, std::uint8_t colour) {
  board scan = b;
  const LibTable table = b.libboard();
  int count = 0;
  for (int x = 1; x <= b.width(); ++x)
    for (int y = 1; y <= b.height(); ++y)
      if (scan.at(x, y) == colour && table.at(x, y) == 2) {
        ++count;
        scan.clear(scan.group(x, y));
      }
  return count;
}

// Positions with several defender groups of two liberties, the defender
// stronger, and no group in atari, so that chases cross, switch groups and
// come back to one position through several orders.
board chasePosition(std::mt19937& random, int size, std::uint8_t defender) {
  for (;;) {
    board b(size, size);
    const int wanted = size * size * (25 + static_cast<int>(random() % 20)) / 100;
    for (int placed = 0, tries = 0; placed < wanted && tries < 4000; ++tries) {
      const int x = static_cast<int>(random() % size) + 1, y = static_cast<int>(random() % size) + 1;
      if (b.at(x, y) != colour::empty) continue;
      b[x][y] = random() % 100 < 70 ? defender : opponent(defender);
      // Only the new stone's group and the groups next to it change.
      bool keep = b.liberties(b.group(x, y)).count() >= 2;
      for (const stone& n : b.neighbours(b.group(x, y), opponent(b.at(x, y))))
        if (b.liberties(b.group(n)).count() < 2) keep = false;
      if (!keep) {
        b[x][y] = colour::empty;
        continue;
      }
      ++placed;
    }
    if (twoLibertyGroups(b, defender) >= 3) return b;
  }
}

// Whatever the fast tables and the memory do inside, the move and the depth
// are those of the plain reading, in both modes; the board and the trace are
// checked by read().
TEST(LadderPlainReadingTest, SameResultsAsThePlainReading) {
  std::mt19937 random(424242);
  int ladders = 0, deep = 0, failures = 0, bigTrees = 0;
  for (int round = 0; round < 1000; ++round) {
    const std::uint8_t c = round % 2 ? colour::black : colour::white;
    const board position = chasePosition(random, 7 + round % 4, opponent(c));
    const std::string picture = toAscii(position);
    SCOPED_TRACE(picture);
    PlainResult expected[2];
    for (const int full : {0, 1}) expected[full] = plainLadder(position, c, full, 2000);
    if (expected[0].calls < 0 || expected[1].calls < 0) continue;  // too long to read plainly
    // Most positions are read in a few levels; a sample of those is enough.
    if (expected[1].calls < 20 && round % 8 != 0) continue;
    if (expected[1].calls >= 100) ++bigTrees;
    for (const int full : {0, 1}) {
      const LadderResult& e = expected[full].reading;
      if (e.move.nopoint()) ++failures;
      else ++ladders;
      if (e.depth > 2 && e.depth < noLadder) ++deep;
      for (const LadderMemo memo : {LadderMemo::on, LadderMemo::off}) {
        const bool remember = memo == LadderMemo::on;
        const LadderResult r = read(picture.c_str(), c, full, memo);
        EXPECT_EQ(r.move, e.move) << "full " << full << ", memory " << remember;
        EXPECT_EQ(r.depth, e.depth) << "full " << full << ", memory " << remember;
      }
      const LadderResult parts = readInParts(picture.c_str(), c, full);
      EXPECT_EQ(parts.move, e.move) << "full " << full << ", in parts";
      EXPECT_EQ(parts.depth, e.depth) << "full " << full << ", in parts";
    }
  }
  // The positions must reach what they are meant to test.
  EXPECT_GE(ladders, 200);
  EXPECT_GE(failures, 50);
  EXPECT_GE(deep, 80);
  EXPECT_GE(bigTrees, 10);
}

// The memory lasts as long as the reading's state: a failure found with
// little room to read deeper must not answer a later level with more.
TEST(LadderMemoryTest, FailureWithLessRoomDoesNotHideALongerLadder) {
  const char* corner = R"(
      .....
      .OX..
      .X...
      .....
      .....
  )";
  for (const int full : {0, 1}) {
    board b = fromAscii(corner);
    const board before = b;
    const LibTable table = b.libboard();
    LadderReading reading;
    reading.shortest = 2;  // only the first level may be read
    EXPECT_EQ(readLadder(b, table, colour::black, full, reading), stone(colour::empty));
    EXPECT_EQ(reading.shortest, 2);
    reading.shortest = noLadder;
    EXPECT_EQ(readLadder(b, table, colour::black, full, reading), stone(colour::black, 1, 2)) << "full " << full;
    EXPECT_EQ(reading.shortest, 2);
    EXPECT_EQ(b, before);
    EXPECT_EQ(reading.depth, 0);
  }
}


// A position of several ladders: each a defender stone with three attacker
// stones behind it, running diagonally towards (dx, dy); along its path a
// defender stone that breaks it, an attacker stone that ends it early, or
// nothing, so that it runs to the edge. Some start close enough to cross,
// and a few loose stones lie around. No group is left with fewer than two
// liberties.
board ladderPosition(std::mt19937& random, int size, int ladders, std::uint8_t defender) {
  const std::uint8_t attacker = opponent(defender);
  // Whether the point and its neighbours are empty.
  auto clear = [](const board& b, int x, int y) {
    if (!b.onBoard(x, y)) return false;
    for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}})
      if (b.at(x + dx, y + dy) != colour::empty && b.at(x + dx, y + dy) != colour::edge) return false;
    return true;
  };
  for (;;) {
    board b(size, size);
    int placed = 0;
    for (int tries = 0; placed < ladders && tries < 200; ++tries) {
      const int x = 2 + static_cast<int>(random() % (size - 2)), y = 2 + static_cast<int>(random() % (size - 2));
      // Mostly towards the far edges, so that the breaker comes first.
      const int dx = (2 * x <= size) == (random() % 5 != 0) ? 1 : -1;
      const int dy = (2 * y <= size) == (random() % 5 != 0) ? 1 : -1;
      const int along = 2 + static_cast<int>(random() % 3), side = static_cast<int>(random() % 2);
      const int kind = static_cast<int>(random() % 20);  // mostly broken
      const stone shape[] = {stone(defender, x, y), stone(attacker, x - dx, y), stone(attacker, x, y - dy),
                             stone(attacker, x + dx, y - dy),
                             stone(kind < 18 ? defender : kind < 19 ? attacker : std::uint8_t{colour::empty},
                                   x + along * dx + side * dx, y + along * dy)};
      // Now and then one that touches another: their chases cross.
      const bool mayTouch = random() % 4 == 0;
      bool free = true;
      for (const stone& s : shape)
        if (!b.onBoard(s.x, s.y) || b.at(s.x, s.y) != colour::empty || (!mayTouch && !clear(b, s.x, s.y)))
          free = false;
      if (!free) continue;
      for (const stone& s : shape) b[s.x][s.y] = s.colour;
      ++placed;
    }
    const int loose = static_cast<int>(random() % 3);
    for (int i = 0; i < loose; ++i) {
      const int x = 1 + static_cast<int>(random() % size), y = 1 + static_cast<int>(random() % size);
      if (b.at(x, y) == colour::empty) b[x][y] = random() % 2 ? defender : attacker;
    }
    const LibTable table = b.libboard();
    bool sound = placed == ladders;
    for (int x = 1; x <= size; ++x)
      for (int y = 1; y <= size; ++y)
        if (b.at(x, y) != colour::empty && table.at(x, y) < 2) sound = false;
    if (sound) return b;
  }
}

// Several ladders at once: the positions whose chases interleave in every
// order, which the reading splits into parts where they cannot meet. The
// move and depth are those of the plain reading, in both modes, whether the
// ladders all fail, one of them works or two of them cross.
TEST(LadderPlainReadingTest, SameResultsOnSeveralLadders) {
  std::mt19937 random(20261219);
  int ladders = 0, failures = 0, bigTrees = 0;
  for (int round = 0; round < 500; ++round) {
    const std::uint8_t c = round % 2 ? colour::black : colour::white;
    const int size = 9 + round % 5;
    const board position = ladderPosition(random, size, 2 + round % 3, opponent(c));
    const std::string picture = toAscii(position);
    SCOPED_TRACE(picture);
    for (const int full : {0, 1}) {
      const PlainResult expected = plainLadder(position, c, full, 300000, true);
      if (expected.calls < 0) continue;  // too long even for the remembering plain reading
      if (expected.calls >= 1000) ++bigTrees;
      if (expected.reading.move.nopoint()) ++failures;
      else ++ladders;

      const LadderResult r = read(picture.c_str(), c, full);
      EXPECT_EQ(r.move, expected.reading.move) << "full " << full;
      EXPECT_EQ(r.depth, expected.reading.depth) << "full " << full;
      EXPECT_FALSE(r.abandoned);
      const LadderResult parts = readInParts(picture.c_str(), c, full);
      EXPECT_EQ(parts.move, expected.reading.move) << "full " << full << ", in parts";
      EXPECT_EQ(parts.depth, expected.reading.depth) << "full " << full << ", in parts";
      EXPECT_FALSE(parts.abandoned);
    }
  }
  // The positions must reach what they are meant to test.
  EXPECT_GE(ladders, 400);
  EXPECT_GE(failures, 80);
  EXPECT_GE(bigTrees, 15);
}


// Four ladders from the centre towards the corners, each broken by a white
// stone: read plainly, every order of the four chases is tried. Black to
// play; nothing is in atari.
const char* const fourBrokenLadders = R"(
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
  )";

// The 9 x 9 position of several ladders whose move once took tens of
// milliseconds. Black's chase succeeds after some tens of positions, a few
// hundred with both liberties read.
const char* const nineLadders = R"(
      .........
      .........
      ...O.....
      .......OX
      XO..XXXX.
      .X.XO..XO
      OX....OO.
      .OO....O.
      .........
  )";

// The bound counts positions exactly: a reading given as many as it needs
// finds what it finds unbounded, one given a single position less finds
// nothing, says so, and leaves the board and its counters as they were.
TEST(LadderBoundTest, ReadingThatReachesTheBoundFindsNothing) {
  for (const int full : {0, 1}) {
    SCOPED_TRACE(full);
    const board position = fromAscii(nineLadders);
    board b = position;
    const LibTable table = b.libboard();
    LadderReading unbounded;
    const stone move = readLadder(b, table, colour::black, full, unbounded);
    ASSERT_FALSE(unbounded.abandoned);
    ASSERT_FALSE(move.nopoint());
    ASSERT_GT(unbounded.nodes, 10);

    LadderReading enough(LadderMemo::on, unbounded.nodes);
    EXPECT_EQ(readLadder(b, table, colour::black, full, enough), move);
    EXPECT_EQ(enough.shortest, unbounded.shortest);
    EXPECT_FALSE(enough.abandoned);

    LadderReading tooFew(LadderMemo::on, unbounded.nodes - 1);
    tooFew.depth = 2;  // the same budgets as above, from a deeper start
    tooFew.shortest = noLadder + 2;
    EXPECT_EQ(readLadder(b, table, colour::black, full, tooFew), stone(colour::empty));
    EXPECT_TRUE(tooFew.abandoned);
    EXPECT_EQ(tooFew.shortest, noLadder + 2);
    EXPECT_EQ(tooFew.depth, 2);
    EXPECT_EQ(b, position);
    // Once reached, the bound holds for the rest of the reading.
    EXPECT_EQ(readLadder(b, table, colour::black, full, tooFew), stone(colour::empty));

    const LadderResult bounded = findLadderCapture(b, colour::black, full, LadderMemo::on, unbounded.nodes - 1);
    EXPECT_EQ(bounded, (LadderResult{stone(colour::empty), noLadder, true}));
    EXPECT_EQ(b, position);
  }
}

// The readings of one move share an allowance: each takes from it what it
// examined, none may examine more than is left, and once it is spent every
// further reading finds nothing, says so, and takes nothing more.
TEST(LadderBoundTest, ReadingsOfOneMoveShareAnAllowance) {
  const board position = fromAscii(nineLadders);
  for (const int full : {0, 1}) {
    SCOPED_TRACE(full);
    board b = position;
    LadderReading alone;
    const stone move = readLadder(b, b.libboard(), colour::black, full, alone);
    ASSERT_FALSE(move.nopoint());
    const long n = alone.nodes;
    ASSERT_GT(n, 10);
    const LadderResult found{move, alone.shortest, false};
    const LadderResult none{stone(colour::empty), noLadder, true};
    auto readWith = [&](LadderAllowance& allowance, long bound) {
      return findLadderCapture(b, colour::black, full, LadderMemo::on, bound, &allowance);
    };

    LadderAllowance allowance{2 * n + n / 2};
    EXPECT_EQ(readWith(allowance, ladderNodeBound), found);
    EXPECT_EQ(allowance.left, n + n / 2);
    EXPECT_EQ(readWith(allowance, ladderNodeBound), found);
    EXPECT_EQ(allowance.left, n / 2);
    // Less than this reading needs is left.
    EXPECT_EQ(readWith(allowance, ladderNodeBound), none);
    EXPECT_EQ(allowance.left, 0);
    EXPECT_EQ(readWith(allowance, ladderNodeBound), none);
    EXPECT_EQ(allowance.left, 0);
    // A reading's own bound still holds where the allowance is larger.
    LadderAllowance large{10 * n};
    EXPECT_EQ(readWith(large, n - 1), none);
    EXPECT_EQ(large.left, 10 * n - (n - 1));
    EXPECT_EQ(b, position);
  }
}

// The plain reading gives up after its first 8,000 positions; reading each
// of the four broken ladders alone and checking that they never meet then
// settles the position in a few dozen more, in both modes.
TEST(LadderBoundTest, SeparateLaddersStayFarBelowTheBound) {
  for (const int full : {0, 1}) {
    board b = fromAscii(fourBrokenLadders);
    LadderReading reading;
    EXPECT_EQ(readLadder(b, b.libboard(), colour::black, full, reading), stone(colour::empty));
    EXPECT_FALSE(reading.abandoned);
    EXPECT_LT(reading.nodes, 8500);
  }
}

// A position found by kavanto-ladder-search (docs/ladder.md): many
// chases that cross in one crowded area, White attacking with full search.
// Unbounded the reading needs some 160,000 positions; with the default bound
// it stops, reports no ladder, and the board is as it was.
TEST(LadderBoundTest, CrowdedChasesReachTheDefaultBound) {
#ifdef NDEBUG
  constexpr long bound = ladderNodeBound;
#else
  // Debug builds check every liberty table against libboard(), which makes
  // the default bound take minutes; any bound stops the reading alike.
  constexpr long bound = 3000;
#endif
  const board position = fromAscii(R"(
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
  )");
  board b = position;
  const LadderResult r = findLadderCapture(b, colour::white, 1, LadderMemo::on, bound);
  EXPECT_EQ(r, (LadderResult{stone(colour::empty), noLadder, true}));
  EXPECT_EQ(b, position);
  // The first success is found long before.
  EXPECT_FALSE(findLadderCapture(b, colour::white, 0, LadderMemo::on, bound).abandoned);
}

}  // namespace
