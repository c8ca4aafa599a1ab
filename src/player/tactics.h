#pragma once

#include <cstdint>

#include "board/board.h"
#include "board/stone.h"

// Capture and escape scans. Each returns stone(c, x, y) or the no-move
// record stone(empty); the board is left unchanged. `table` must be the
// board's current libboard().

// A move that takes an opponent group with one liberty.
stone findCapture(const board& b, const LibTable& table, std::uint8_t c);
stone findCapture(const board& b, std::uint8_t c);
// A move that gives an own group in atari at least two liberties.
stone findEscape(const board& b, const LibTable& table, std::uint8_t c);
