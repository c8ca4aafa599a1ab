#pragma once

// One ladder reading: the board it plays on, its key, and the state it
// carries; read level by level in ladder.cpp, split into independent parts in
// ladder_parts.cpp. Convention: the board's (x, y), 1-based, for stones;
// cell index (x-1)*height + (y-1) (cellOf) for tables and sets.
// Private to the ladder reading.

#include <cstdint>
#include <optional>
#include <vector>

#include "board/board.h"
#include "board/stone.h"
#include "player/ladder.h"
#include "player/ladder_cells.h"
#include "player/ladder_memory.h"
#include "player/ladder_parts.h"

namespace ladder {

// What one level of the reading works with (ladder.cpp).
struct Frame;

class Reader {
 public:
  // Splitting into parts is tried while `split`; the reader stops once the
  // reading's node count passes `limit`.
  Reader(board& b, std::uint8_t c, int full, LadderReading& reading, bool split, long limit,
         Scratch& scratch)
      : b_(b),
        c_(c),
        o_(opponent(c)),
        full_(full),
        reading_(reading),
        points_(b.width() * b.height()),
        split_(split),
        limit_(limit),
        key_(positionKey(b, c)),
        scratch_(scratch) {}

  stone level(const std::int16_t* table);
  bool stopped() const { return stopped_; }

 private:
  int cellOf(const stone& s) const { return cellAt(b_, s.x, s.y); }
  void put(const stone& s, std::uint8_t colour) {
    b_[s.x][s.y] = colour;
    key_ ^= pointKey(cellOf(s), colour);
  }
  void take(const stone& s, std::uint8_t colour) {
    b_ -= s;
    key_ ^= pointKey(cellOf(s), colour);
  }
  // Counts one more position; false once the bound is reached.
  bool visit() {
    if (++reading_.nodes > limit_) stopped_ = true;
    return !stopped_;
  }

  bool fails(const std::int16_t* table, int budget, Part* part, bool mayCut);
  bool branchesFail(const std::int16_t* table, Frame& frame, int budget, Part* part);
  // Defined in ladder_parts.cpp.
  std::optional<bool> splitFails(const std::int16_t* table, const InAtari& now, int budget,
                                 Part* part);
  // Whether the attacker's stone on `atari` is refused: in atari itself, or
  // leaving any attacker stone in atari. `before` is of the position without it.
  bool refused(const std::int16_t* afterAtari, const stone& atari, const InAtari& before) const;
  // Whether the chase wins once the defender has extended: the extended group
  // or any other defender group is left in atari.
  bool won(const std::int16_t* t, const stone& atari, const stone& extension,
           const InAtari& before) const;
  bool chaseSucceeds(const std::int16_t* table, Frame& frame, const stone& atari,
                     const stone& extension, int budget, Part* part);

  // A part's stone goes on the board. The groups on it and next to it, which
  // may have changed, are looked at by afterPlacing().
  void enter(Part* part, const stone& s) {
    if (!part) return;
    part->line.add(cellOf(s));
    part->written.add(cellOf(s));
  }
  void leave(Part* part, const stone& s) {
    if (part) part->line.remove(cellOf(s));
  }
  // The part chases its own groups and every group its stones have touched.
  bool chases(const Part& part, const std::vector<int>& group) const {
    for (const int p : group) {
      if (part.initial.has(p) || part.line.has(p)) return true;
      for (const int n : scratch_.neighbours[p])
        if (n >= 0 && part.line.has(n)) return true;
    }
    return false;
  }
  // The group on `cell` into `group`, in board::group() order; its liberty
  // count, and its first two liberties in board::liberties() order.
  int groupAt(int cell, std::vector<int>& group, stone (&libs)[2]) const {
    scratch_.prepare(b_);
    const int count = fill(scratch_, b_, cell);
    group.assign(scratch_.members.begin(), scratch_.members.end());
    for (std::size_t i = 0; i < 2 && i < scratch_.liberties.size(); ++i) {
      const int p = scratch_.liberties[i];
      libs[i] = stone(colour::liberty, cellX(b_, p), cellY(b_, p));
    }
    return count;
  }
  // The point and its neighbours on the board.
  void addSurroundings(PointSet& set, int p) const {
    set.add(p);
    for (const int n : scratch_.neighbours[p])
      if (n >= 0) set.add(n);
  }
  Key cellsKey(const PointSet& set) const {
    Key k;
    set.forEach([&](int p) { k ^= pointKey(p, b_.cells()[p] | 4); });
    return k;
  }

  board& b_;
  const std::uint8_t c_, o_;
  const int full_;
  LadderReading& reading_;
  const int points_;
  const bool split_;
  const long limit_;
  bool stopped_ = false;
  Key key_;
  // Whether the budget cut some chase short in the fails() under way: a
  // failure without that holds for every budget.
  bool limited_ = false;
  // The thread's scratch for fills, taken once per reading.
  Scratch& scratch_;
};

}  // namespace ladder
