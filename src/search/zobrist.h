#pragma once

#include <cstdint>

#include "board/board.h"

// The random key of a stone of `colour` (black or white) at (x, y), for
// boards of up to 19 x 19. Fixed for every run, so that hashes made on one
// machine mean the same on another.
std::uint64_t zobristKey(std::uint8_t colour, int x, int y);
// The exclusive or of the keys of every stone on b.
std::uint64_t zobristHash(const board& b);
