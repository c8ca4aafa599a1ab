/*
 * Builds the table once by walking the move list, so that a lookup is a plain index.
 */
#include "document/move_numbers.h"

MoveNumbers::MoveNumbers(const game& g)
    : width_(g.current().width()),
      height_(g.current().height()),
      numbers_(static_cast<std::size_t>(width_ * height_), 0) {
  const board& now = g.current();
  const std::vector<stone>& moves = g.moves();
  const int setupMoves = g.setupMoves();
  // A point emptied by a capture and taken again keeps the later number.
  for (int i = setupMoves; i < int(moves.size()); ++i) {
    const stone& m = moves[i];
    if (!now.onBoard(m.x, m.y)) continue;  // a pass
    // Coordinates start at 1: on a board 9 wide, point (3, 2) lands at index 1 * 9 + 2 = 11.
    numbers_[static_cast<std::size_t>((m.y - 1) * width_ + m.x - 1)] = i - setupMoves + 1;
  }
  // Captures are not followed above; a point empty at the end loses its number here.
  for (int y = 1; y <= height_; ++y)
    for (int x = 1; x <= width_; ++x)
      if (now.at(x, y) == colour::empty)
        numbers_[static_cast<std::size_t>((y - 1) * width_ + x - 1)] = 0;
}

int MoveNumbers::at(int x, int y) const {
  if (x < 1 || y < 1 || x > width_ || y > height_) return 0;
  return numbers_[static_cast<std::size_t>((y - 1) * width_ + x - 1)];
}
