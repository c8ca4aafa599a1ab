#include "player/ladder.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <string>
#include <vector>

#include "board/neighbours.h"
#include "player/tactics.h"

namespace {

// The reading needs a fresh liberty table after every placement, twice per
// atari; rebuilding it with board::libboard() took nearly all of its time.
// These give the same tables from flood fills over the raw cells (index
// (x-1)*height + (y-1)), and after a placement only the groups next to the
// new stone are counted again.

// Per-thread scratch; every fill takes a new mark, so nothing is cleared
// between fills.
struct Scratch {
  std::vector<unsigned> seen;     // mark of the fill that took the point
  std::vector<unsigned> counted;  // mark of the fill that counted it as a liberty
  std::vector<int> members;       // points of the latest fill
  unsigned mark = 0;

  // Room for one call on a board of `points` cells (at most one mark per cell).
  void prepare(int points) {
    if (static_cast<int>(seen.size()) < points || mark > 0xf0000000u) {
      seen.assign(std::max<std::size_t>(seen.size(), points), 0);
      counted.assign(seen.size(), 0);
      mark = 0;
    }
  }
};
thread_local Scratch scratch;

// Fills the group on point `start` into scratch.members; its liberty count.
int fill(const board& b, int start) {
  const int width = b.width(), height = b.height();
  const std::uint8_t* cells = b.cells();
  const std::uint8_t colour = cells[start];
  const unsigned id = ++scratch.mark;
  std::vector<int>& members = scratch.members;
  members.clear();
  members.push_back(start);
  scratch.seen[start] = id;
  int liberties = 0;
  for (std::size_t i = 0; i < members.size(); ++i) {
    const int p = members[i];
    const int x = p / height, y = p % height;  // from 0 here
    for (const auto [dx, dy] : neighbourOffsets) {
      const int nx = x + dx, ny = y + dy;
      if (nx < 0 || nx >= width || ny < 0 || ny >= height) continue;
      const int n = nx * height + ny;
      if (cells[n] == colour) {
        if (scratch.seen[n] != id) {
          scratch.seen[n] = id;
          members.push_back(n);
        }
      } else if (cells[n] == colour::empty && scratch.counted[n] != id) {
        scratch.counted[n] = id;
        ++liberties;
      }
    }
  }
  return liberties;
}

// The libtable stores row after row.
int entryOf(const board& b, int p) { return (p % b.height()) * b.width() + p / b.height(); }

LibTable libertyTable(const board& b) {
  const int points = b.width() * b.height();
  LibTable table(b.width(), b.height());
  scratch.prepare(points);
  const unsigned first = scratch.mark + 1;
  for (int start = 0; start < points; ++start) {
    if (b.cells()[start] == colour::empty || scratch.seen[start] >= first) continue;
    const auto liberties = static_cast<std::int16_t>(fill(b, start));
    for (const int p : scratch.members) table.entries()[entryOf(b, p)] = liberties;
  }
  return table;
}

#ifndef NDEBUG
bool sameTables(const LibTable& a, const LibTable& b) {
  return a.width() == b.width() && a.height() == b.height() &&
         std::equal(a.entries(), a.entries() + a.width() * a.height(), b.entries());
}
#endif

// The table of b, given the table `before` of b as it was with (x, y) still
// empty: the groups next to the new stone lose that liberty, and its own
// group, joined through it, is counted again.
LibTable afterPlacing(const board& b, const LibTable& before, int x, int y) {
  const int width = b.width(), height = b.height();
  LibTable table(width, height);
  std::copy(before.entries(), before.entries() + width * height, table.entries());
  scratch.prepare(width * height);
  const unsigned first = scratch.mark + 1;
  const std::uint8_t* cells = b.cells();
  const int p = (x - 1) * height + (y - 1);
  for (const auto [dx, dy] : neighbourOffsets) {
    if (!b.onBoard(x + dx, y + dy)) continue;
    const int n = p + dx * height + dy;
    if (cells[n] == colour::empty || cells[n] == cells[p] || scratch.seen[n] >= first) continue;
    fill(b, n);
    for (const int m : scratch.members) --table.entries()[entryOf(b, m)];
  }
  const auto liberties = static_cast<std::int16_t>(fill(b, p));
  for (const int m : scratch.members) table.entries()[entryOf(b, m)] = liberties;
  assert(sameTables(table, b.libboard()));
  return table;
}

// Positions whose reading is known to find nothing (LadderReading::failures).
// The same position comes back through every order in which independent
// chases can be played, and without this a crowded board costs seconds. A
// reading that fails touches no counter and, since nothing prunes it,
// explores every chase it may up to depth shortest - 1: whether it fails
// depends on the position, the attacker and shortest - depth only, not on
// the search mode. So a failure recorded with a budget answers every later
// reading of that position with the same or a smaller budget, with the same
// result.
constexpr std::size_t failureCapacity = 1 << 18;  // some 40 MB on 10 x 10

std::string failureKey(const board& b, std::uint8_t c) {
  std::string k{static_cast<char>(b.width()), static_cast<char>(c)};
  k.append(reinterpret_cast<const char*>(b.cells()),
           static_cast<std::size_t>(b.width()) * b.height());
  return k;
}

}  // namespace

stone readLadder(board& b, const LibTable& table, std::uint8_t c, int full,
                 LadderReading& reading) {
  const std::uint8_t o = opponent(c);
  stone result(colour::empty);
  const int d = ++reading.depth;
  // Reading levels this call may open, itself included; below 1 it still
  // reads its own level, just as with 1.
  const int budget = std::max(1, reading.shortest - d);
  std::string key;
  if (reading.remember) {
    key = failureKey(b, c);
    const auto known = reading.failures.find(key);
    if (known != reading.failures.end() && known->second >= budget) {
      --reading.depth;
      return result;
    }
  }
  // Examined groups are cleared here so that each is chased once per level,
  // while the board itself keeps every stone for the chase.
  board scan(b);

  for (int x = 1; x <= b.width() && result.nopoint(); ++x)
    for (int y = 1; y <= b.height() && result.nopoint(); ++y) {
      if (scan.at(x, y) != o || table.at(x, y) != 2) continue;
      const stones g = b.group(x, y);
      const stones libs = b.liberties(g);
      scan.clear(g);
      if (libs.count() != 2) continue;  // only a table out of step with b

      for (int k = 0; k < 2 && (full || result.nopoint()); ++k) {
        const stone atari = libs[k];
        const stone extension = libs[1 - k];
        b += stone(c, atari.x, atari.y);
        const LibTable afterAtari = afterPlacing(b, table, atari.x, atari.y);
        // The attacker never plays into atari, nor leaves the defender a capture.
        if (afterAtari.at(atari.x, atari.y) > 1 && findCapture(b, afterAtari, o).nopoint()) {
          b[extension.x][extension.y] = o;
          const LibTable t = afterPlacing(b, afterAtari, extension.x, extension.y);
          // Any capture wins the game, not only one of the chased group.
          if (t.at(extension.x, extension.y) <= 1 || !findCapture(b, t, c).nopoint()) {
            if (result.nopoint() || d < reading.shortest) reading.shortest = d;
            result = stone(c, atari.x, atari.y);
          } else if (d + 1 < reading.shortest) {
            const int before = reading.shortest;
            if (!readLadder(b, t, c, full, reading).nopoint() && reading.shortest < before)
              result = stone(c, atari.x, atari.y);
          }
          b -= extension;
        }
        b -= atari;
      }
    }

  if (reading.remember && result.nopoint() && reading.failures.size() < failureCapacity) {
    const auto [known, added] = reading.failures.try_emplace(std::move(key), budget);
    if (!added) known->second = std::max(known->second, budget);
  }
  --reading.depth;
  return result;
}

LadderResult findLadderCapture(board& b, std::uint8_t c, int full, LadderMemo memo) {
  const LibTable table = libertyTable(b);
  LadderReading reading(memo);  // nothing is kept from one reading to the next
  const stone move = readLadder(b, table, c, full, reading);
  return {move, reading.shortest};
}
