#pragma once

#include <vector>

#include "board/game.h"

// The number of the move that put each stone now on the board there, as
// the move list counts: from 1 after the start position's setup stones,
// passes included. 0 for an empty point, a setup stone and a point off the
// board.
class MoveNumbers {
 public:
  explicit MoveNumbers(const game& g);
  int at(int x, int y) const;

 private:
  int width_;
  int height_;
  std::vector<int> numbers_;  // row after row
};
