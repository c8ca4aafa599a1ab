/*
 * Finds connected stones and their liberties by scanning the four neighbours of each point, and
 * plays moves with their captures. group collects one connected set, liberties lists the empty
 * points around it, and libboard and place build on both. place works on a copy, so the board it
 * is called on stays unchanged.
 */
#include "board/board.h"
#include "board/neighbours.h"

stones board::group(int x, int y) const {
  stones result;
  if (!onBoard(x, y)) return result;
  const std::uint8_t c = at(x, y);
  result.add(stone(c, x, y));
  // The list doubles as the work queue: stones appended below are scanned later, and add drops
  // points already held, so the loop ends.
  for (int i = 0; i < result.count(); ++i) {
    const stone s = result[i];
    for (const auto [dx, dy] : neighbourOffsets) {
      const int nx = s.x + dx, ny = s.y + dy;
      if (onBoard(nx, ny) && at(nx, ny) == c) result.add(stone(c, nx, ny));
    }
  }
  return result;
}

stones board::liberties(const stones& list) const {
  stones result;
  for (const stone& s : list)
    for (const auto [dx, dy] : neighbourOffsets) {
      const int nx = s.x + dx, ny = s.y + dy;
      if (at(nx, ny) == colour::empty) result.add(stone(colour::liberty, nx, ny));
    }
  return result;
}

stones board::neighbours(const stones& list, std::uint8_t colour) const {
  stones result;
  for (const stone& s : list)
    for (const auto [dx, dy] : neighbourOffsets) {
      const int nx = s.x + dx, ny = s.y + dy;
      if (!list.contains(nx, ny) && at(nx, ny) == colour) result.add(stone(colour, nx, ny));
    }
  return result;
}

LibTable board::libboard() const {
  LibTable table(width_, height_);
  for (int x = 1; x <= width_; ++x)
    for (int y = 1; y <= height_; ++y) {
      // A nonzero cell was filled by an earlier stone of the same group.
      if (at(x, y) == colour::empty || table.at(x, y) != 0) continue;
      const stones g = group(x, y);
      const auto n = static_cast<std::int16_t>(liberties(g).count());
      for (const stone& s : g) table.at(s.x, s.y) = n;
    }
  return table;
}

board board::place(const stone& s, stones* captured) const {
  if (captured) captured->clear();
  if (at(s.x, s.y) != colour::empty) return *this;

  board t = *this + s;
  const std::uint8_t enemy = opponent(s.colour);
  for (const auto [dx, dy] : neighbourOffsets) {
    const int nx = s.x + dx, ny = s.y + dy;
    if (t.at(nx, ny) != enemy) continue;
    const stones g = t.group(nx, ny);
    if (t.liberties(g).isEmpty()) {
      t.clear(g);
      if (captured) captured->merge(g);
    }
  }
  // Looked at only after the enemy groups: taking a single stone frees its point, which can be the
  // new stone's only liberty.
  const stones own = t.group(s);
  if (t.liberties(own).isEmpty()) {
    t.clear(own);
    if (captured) captured->merge(own);
  }
  return t;
}
