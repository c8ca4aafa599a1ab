#pragma once

#include <cstdint>

#include "board/board.h"
#include "board/stone.h"
#include "board/stones.h"

// The group evaluation behind the positional move: every group of both
// colours described by liberties, territory, status, influence and
// movability, and the summed influence table. Lists compare points by x and
// y only.

// One evaluated group: its stones (the group's flood order, then the stones
// of groups merged into it) plus its figures.
class evalgroup : public stones {
 public:
  explicit evalgroup(const stones& list) : stones(list) {}
  virtual ~evalgroup();

  stones libs;       // liberty points, as liberties() gives them
  stones territory;  // empty regions next to the group that touch no opponent stone
  stones area;       // empty points reached over influence of the group's sign
  int status = 0;    // 0..100, set by groupStatus before anything reads it

  int movability() const { return area.count(); }
};

// An ordered collection that owns its records; destroyed last to first.
class groups {
 public:
  groups() = default;
  groups(const groups&) = delete;
  groups& operator=(const groups&) = delete;
  groups(groups&& other) noexcept;
  groups& operator=(groups&& other) noexcept;
  virtual ~groups();

  // Takes ownership of g, which must come from new.
  void addgroup(evalgroup* g);
  int count() const { return count_; }
  evalgroup& operator[](int i) const { return *items_[i]; }
  bool contains(int x, int y) const;
  // Destroys record i; later records move down one place.
  void removeAt(int i);

 private:
  void destroyAll();

  evalgroup** items_ = nullptr;
  int count_ = 0;
  int capacity_ = 0;
};

// Signed 16-bit influence per point, laid out like libtable; sums wrap at
// 16 bits. Positive where the side to move dominates.
class InfluenceTable {
 public:
  InfluenceTable() = default;
  InfluenceTable(int width, int height);
  InfluenceTable(const InfluenceTable&) = delete;
  InfluenceTable& operator=(const InfluenceTable&) = delete;
  InfluenceTable(InfluenceTable&& other) noexcept;
  InfluenceTable& operator=(InfluenceTable&& other) noexcept;
  ~InfluenceTable();

  int width() const { return width_; }
  int height() const { return height_; }
  // (x, y) must lie on the table.
  std::int16_t at(int x, int y) const { return entries_[(y - 1) * width_ + (x - 1)]; }
  void add(int x, int y, int value);

 private:
  int width_ = 0;
  int height_ = 0;
  std::int16_t* entries_ = nullptr;
};

// The result of one evaluation pass, for colour c to move.
struct Assessment {
  groups own;
  groups opponent;
  InfluenceTable table;
};

// The whole pass: collect, merge, status, influence, movability.
Assessment assessGroups(const board& b, std::uint8_t c);
// Joins records sharing at least two liberties; sets every record's libs.
void mergeGroups(const board& b, groups& collection);
// Sets g.territory and returns the status of a group of colour `colour`.
int groupStatus(const board& b, evalgroup& g, std::uint8_t colour);
// Spreads the group's status over its front and rings (sign +1 own, -1
// opponent) and returns the total it spread.
int groupInfluence(const board& b, InfluenceTable& table, const evalgroup& g, int sign);
// Sets g.area and returns its size.
int groupMovability(const board& b, const InfluenceTable& table, evalgroup& g, int sign);
// Empty points next to the list and not in it, in list-then-neighbour order.
stones emptyRing(const board& b, const stones& list);
