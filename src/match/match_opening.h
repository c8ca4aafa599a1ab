#pragma once

#include <cstdint>
#include <vector>

#include "board/stone.h"

// Moves that open a match game before its players take over, so that two
// players who always answer a position the same way still meet in many
// games. Each is a free point of the side to move with no stone next to it
// and three free neighbours at least (so nobody loses a liberty and the new
// stone cannot be chased at once), drawn evenly from the seed; the same
// start position, number and seed give the same moves. Fewer come back when
// no such point is left.
std::vector<stone> randomOpening(int startPos, int moves, std::uint32_t seed);
