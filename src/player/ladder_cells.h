#pragma once

// The ladder's cells: its liberty tables and flood fills over the raw cells.
// Convention: a cell is indexed as board::cells() stores it, column after
// column: (x, y), 1-based, at cell (x-1)*height + (y-1) (cellAt, cellX, cellY).
// Private to the ladder reading (ladder.cpp, ladder_parts.cpp).

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "board/board.h"
#include "board/stone.h"

namespace ladder {

// The reading needs a fresh liberty table after every placement, twice per
// atari; rebuilding it with board::libboard() took nearly all of its time.
// These give the same tables from flood fills over the raw cells. Inside
// the reading a table is kept by cell index, like the cells, and after a
// placement only the groups next to the new stone are counted again.

// The cell of (x, y), 1-based, on b.
inline int cellAt(const board& b, int x, int y) { return (x - 1) * b.height() + (y - 1); }
// The 1-based column and row of a cell of b.
inline int cellX(const board& b, int cell) { return cell / b.height() + 1; }
inline int cellY(const board& b, int cell) { return cell % b.height() + 1; }
// Where LibTable, which stores row after row, keeps a cell of b.
inline int libTableEntryOfCell(const board& b, int cell) {
  return (cell % b.height()) * b.width() + cell / b.height();
}

// Points found by a fill, in a buffer sized once for the board, so that
// adding one needs no test for room.
class Points {
 public:
  void reserve(std::size_t room) {
    if (store_.size() < room) store_.resize(room);
  }
  void clear() { size_ = 0; }
  void push_back(int p) { store_[size_++] = p; }
  // For a fill that adds points itself: the buffer, and how many it holds.
  int* data() { return store_.data(); }
  void resize(std::size_t size) { size_ = size; }
  std::size_t size() const { return size_; }
  int operator[](std::size_t i) const { return store_[i]; }
  const int* begin() const { return store_.data(); }
  const int* end() const { return store_.data() + size_; }

 private:
  std::vector<int> store_;
  std::size_t size_ = 0;
};

// Scratch for the fills, one per thread (the reading hands its own to each
// call); every fill takes a new mark, so nothing is cleared between fills.
struct Scratch {
  std::vector<unsigned> seen;     // mark of the fill that took the point
  std::vector<unsigned> counted;  // mark of the fill that counted it as a liberty
  Points members;                 // points of the latest fill
  Points liberties;               // its liberties, in the order board::liberties() lists them
  Points border;                  // its other neighbours, where asked for (some twice)
  unsigned mark = 0;
  // Each cell's neighbours in neighbourOffsets order, -1 off the board, for
  // a board of neighboursWidth x neighboursHeight.
  std::vector<std::array<int, 4>> neighbours;
  int neighboursWidth = 0, neighboursHeight = 0;

  // Room for one call on a board of `points` cells (at most one mark per cell).
  void prepare(int points) {
    if (static_cast<int>(seen.size()) < points || mark > 0xf0000000u) {
      seen.assign(std::max<std::size_t>(seen.size(), points), 0);
      counted.assign(seen.size(), 0);
      members.reserve(seen.size());
      liberties.reserve(seen.size());
      border.reserve(4 * seen.size());
      mark = 0;
    }
  }

  void prepare(const board& b) {
    prepare(b.width() * b.height());
    if (b.width() == neighboursWidth && b.height() == neighboursHeight) return;
    layNeighbours(b);
  }

 private:
  // The neighbour table for b's shape.
  void layNeighbours(const board& b);
};

// Fills the group on cell `start` into scratch.members; its liberty count.
// With `withBorder`, its neighbours that are neither its own stones nor
// liberties go to scratch.border: members, liberties and border are then
// the group with its surroundings. scratch.prepare(b) must have been called
// for b's shape.
template <bool withBorder = false>
int fill(Scratch& scratch, const board& b, int start) {
  const std::uint8_t* cells = b.cells();
  const std::array<int, 4>* neighbours = scratch.neighbours.data();
  unsigned* seen = scratch.seen.data();
  unsigned* counted = scratch.counted.data();
  const std::uint8_t colour = cells[start];
  const unsigned id = ++scratch.mark;
  int* const members = scratch.members.data();
  int* const liberties = scratch.liberties.data();
  int* const border = scratch.border.data();
  std::size_t memberCount = 0, libertyCount = 0, borderCount = 0;
  members[memberCount++] = start;
  seen[start] = id;
  for (std::size_t i = 0; i < memberCount; ++i) {
    for (const int n : neighbours[members[i]]) {
      if (n < 0) continue;
      const std::uint8_t cell = cells[n];
      if (cell == colour) {
        if (seen[n] != id) {
          seen[n] = id;
          members[memberCount++] = n;
        }
      } else if (cell == colour::empty) {
        if (counted[n] != id) {
          counted[n] = id;
          liberties[libertyCount++] = n;
        }
      } else if (withBorder) {
        border[borderCount++] = n;
      }
    }
  }
  scratch.members.resize(memberCount);
  scratch.liberties.resize(libertyCount);
  if (withBorder) scratch.border.resize(borderCount);
  return static_cast<int>(libertyCount);
}

// b's liberty table as board::libboard() gives it, from fills.
LibTable libertyTable(Scratch& scratch, const board& b);

#ifndef NDEBUG
// Whether `counts`, by cell, is b's liberty table.
bool sameTable(const board& b, const std::int16_t* counts);
#endif

// The reading places stones only on the liberties of a group it has just
// filled with Reader::groupAt(), which prepares the scratch: a handful of
// fills follow, far fewer than the marks it leaves room for.
// The table of b into `table`, given the table `before` of b as it was with
// cell p still empty: the groups next to the new stone lose that liberty, and
// its own group, joined through it, is counted again. `counted` is called
// after the fill of each of these groups, the only ones whose count changed,
// with scratch.border filled where `withBorder`. `next`, where given, is a
// group next to p, of the other colour, as the board holds it: it loses the
// liberty without being filled again, and `counted` is not called for it.
template <bool withBorder, typename Counted>
void afterPlacing(Scratch& scratch, const board& b, const std::int16_t* before, std::int16_t* table,
                  int p, Counted counted, const std::vector<int>* next = nullptr) {
  const int points = b.width() * b.height();
  std::copy(before, before + points, table);
  const unsigned first = scratch.mark + 1;
  if (next) {
    const unsigned id = ++scratch.mark;
    for (const int m : *next) {
      scratch.seen[m] = id;
      --table[m];
    }
  }
  const std::uint8_t* cells = b.cells();
  for (const int n : scratch.neighbours[p]) {
    if (n < 0) continue;
    if (cells[n] == colour::empty || cells[n] == cells[p] || scratch.seen[n] >= first) continue;
    fill<withBorder>(scratch, b, n);
    for (const int m : scratch.members) --table[m];
    counted();
  }
  const auto liberties = static_cast<std::int16_t>(fill<withBorder>(scratch, b, p));
  for (const int m : scratch.members) table[m] = liberties;
  counted();
  assert(sameTable(b, table));
}

inline constexpr auto nothingCounted = [] {};

// What one pass over a position of the reading finds. The stones in atari,
// by colour: all the reading asks of findCapture is whether a side has any,
// and after a placement only these and the groups next to the new stone can
// be in atari. And the defender's stones in groups of two liberties, in the
// board's column-major order.
struct InAtari {
  std::vector<int> attacker;
  std::vector<int> defender;
  std::vector<int> twoLiberties;

  bool none() const { return attacker.empty() && defender.empty(); }
};

// Whether any of the four 16-bit counts in `w` is 1 or 2. Each count is at
// least 0 and below 0x7ffd (a count is at most the board's points): adding
// 0x7fff sets its top bit where it is at least 1, adding 0x7ffd where it is
// at least 3, and neither sum carries into the next count.
constexpr bool oneOrTwo(std::uint64_t w) {
  constexpr std::uint64_t tops = 0x8000800080008000ull;
  return ((w + 0x7fff7fff7fff7fffull) & ~(w + 0x7ffd7ffd7ffd7ffdull) & tops) != 0;
}

inline void inAtari(const board& b, const std::int16_t* table, std::uint8_t attacker,
                    InAtari& found) {
  found.attacker.clear();
  found.defender.clear();
  found.twoLiberties.clear();
  const int points = b.width() * b.height();
  const std::uint8_t* cells = b.cells();
  const std::uint8_t defender = opponent(attacker);
  auto look = [&](int p) {
    const std::int16_t count = table[p];
    if (count == 1)
      (cells[p] == attacker ? found.attacker : found.defender).push_back(p);
    else if (count == 2 && cells[p] == defender)
      found.twoLiberties.push_back(p);
  };
  // Four points at a time: most points are empty or in groups of more than
  // two liberties, and four such are passed with one test.
  int p = 0;
  for (; p + 4 <= points; p += 4) {
    std::uint64_t counts;
    std::memcpy(&counts, table + p, sizeof counts);
    if (!oneOrTwo(counts)) continue;
    for (int q = p; q < p + 4; ++q) look(q);
  }
  for (; p < points; ++p) look(p);
}

}  // namespace ladder
