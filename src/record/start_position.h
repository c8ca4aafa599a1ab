#pragma once

#include <array>
#include <memory>

#include "board/game.h"
#include "board/stone.h"

// The three start positions of a new game: the board size, the number of
// black moves before white's first, and four setup stones in playing order.
struct StartPosition {
  int size;
  int handicap;
  std::array<stone, 4> setup;
};

// Position 2 or 3, and 1 for every other value (as settings are read unchecked).
StartPosition startPositionFor(int startPos);

// A game record with the position's four setup stones played, so that they
// are the first moves and boards of its history.
std::unique_ptr<game> newStartGame(int startPos);
