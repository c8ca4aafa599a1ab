#include "board/board.h"

namespace {
constexpr int dx[4] = {1, 0, -1, 0};
constexpr int dy[4] = {0, 1, 0, -1};
}  // namespace

stones board::group(int x, int y) const {
  stones result;
  if (!onBoard(x, y)) return result;
  const std::uint8_t c = at(x, y);
  result.add(stone(c, x, y));
  for (int i = 0; i < result.count(); ++i) {
    const stone s = result[i];
    for (int d = 0; d < 4; ++d) {
      const int nx = s.x + dx[d], ny = s.y + dy[d];
      if (onBoard(nx, ny) && at(nx, ny) == c) result.add(stone(c, nx, ny));
    }
  }
  return result;
}

stones board::liberties(const stones& list) const {
  stones result;
  for (const stone& s : list)
    for (int d = 0; d < 4; ++d) {
      const int nx = s.x + dx[d], ny = s.y + dy[d];
      if (at(nx, ny) == empty) result.add(stone(liberty, nx, ny));
    }
  return result;
}

stones board::neighbours(const stones& list, std::uint8_t colour) const {
  stones result;
  for (const stone& s : list)
    for (int d = 0; d < 4; ++d) {
      const int nx = s.x + dx[d], ny = s.y + dy[d];
      if (!list.contains(nx, ny) && at(nx, ny) == colour) result.add(stone(colour, nx, ny));
    }
  return result;
}

libtable board::libboard() const {
  libtable table(width_, height_);
  for (int x = 1; x <= width_; ++x)
    for (int y = 1; y <= height_; ++y) {
      if (at(x, y) == empty || table.at(x, y) != 0) continue;
      const stones g = group(x, y);
      const auto n = static_cast<std::int16_t>(liberties(g).count());
      for (const stone& s : g) table.at(s.x, s.y) = n;
    }
  return table;
}

board board::place(const stone& s, stones* captured) const {
  if (captured) captured->clear();
  if (at(s.x, s.y) != empty) return *this;

  board t = *this + s;
  const std::uint8_t enemy = opponent(s.colour);
  for (int d = 0; d < 4; ++d) {
    const int nx = s.x + dx[d], ny = s.y + dy[d];
    if (t.at(nx, ny) != enemy) continue;
    const stones g = t.group(nx, ny);
    if (t.liberties(g).isEmpty()) {
      t.clear(g);
      if (captured) captured->merge(g);
    }
  }
  const stones own = t.group(s);
  if (t.liberties(own).isEmpty()) {
    t.clear(own);
    if (captured) captured->merge(own);
  }
  return t;
}
