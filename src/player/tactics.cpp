#include "player/tactics.h"

stone findCapture(const board& b, const LibTable& table, std::uint8_t c) {
  const std::uint8_t o = opponent(c);
  for (int x = 1; x <= b.width(); ++x)
    for (int y = 1; y <= b.height(); ++y) {
      if (b.at(x, y) != o || table.at(x, y) != 1) continue;
      const stones libs = b.liberties(b.group(x, y));
      // Only a table out of step with the board can leave this empty.
      if (libs.isEmpty()) continue;
      return stone(c, libs[0].x, libs[0].y);
    }
  return stone(colour::empty);
}

stone findCapture(const board& b, std::uint8_t c) {
  const LibTable table = b.libboard();
  return findCapture(b, table, c);
}

stone findEscape(const board& b, const LibTable& table, std::uint8_t c) {
  for (int x = 1; x <= b.width(); ++x)
    for (int y = 1; y <= b.height(); ++y) {
      if (b.at(x, y) != c || table.at(x, y) != 1) continue;
      const stones libs = b.liberties(b.group(x, y));
      if (libs.isEmpty()) continue;
      const stone exit = libs[0];
      // A plain placement: with no opponent group in atari (the move choice
      // tries captures first) nothing could be taken, so the count is exact.
      board extended(b);
      extended[exit.x][exit.y] = c;
      if (extended.liberties(extended.group(x, y)).count() > 1) return stone(c, exit.x, exit.y);
    }
  return stone(colour::empty);
}
