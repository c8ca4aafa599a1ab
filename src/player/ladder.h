#pragma once

#include <cstdint>

#include "board/board.h"
#include "board/stone.h"

// Ladder reading: the attacker c chases a defender group with two
// liberties. The board is read in place and left exactly as found.

// Nesting depth of readLadder, 0 outside a reading.
extern thread_local int ladderDepth;
// Depth of the shortest successful chase of the last findLadderCapture, or 999.
extern thread_local int shortestLadder;

// The attacker's first atari move of a successful chase, or stone(empty).
// full == 0 stops at the first success; otherwise both liberties are tried.
stone findLadderCapture(board& b, std::uint8_t c, int full);
// One level of the reading; `table` must be b's current libboard().
stone readLadder(board& b, const libtable& table, std::uint8_t c, int full);

// Positions that a reading has found hopeless are remembered for the rest of
// that reading; off, every chase is read out again. Results are the same.
void setLadderMemo(bool enabled);
