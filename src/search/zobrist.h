#pragma once

#include <cstdint>

#include "board/board.h"

// The random key of a stone of `colour` (black or white) at (x, y), for
// boards of up to maxBoardSide x maxBoardSide. Fixed for every run, so that
// hashes made on one machine mean the same on another.
std::uint64_t zobristKey(std::uint8_t colour, int x, int y);
// The exclusive or of the keys of every stone on b.
std::uint64_t zobristHash(const board& b);

// What a position's key adds when White is to move (the search's table and
// the solver's).
inline constexpr std::uint64_t whiteToMoveKey = 0x5D1B4C2A9E7F3861ull;
