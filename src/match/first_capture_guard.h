#pragma once

#include <cstdint>

#include "board/game.h"
#include "board/stone.h"

// What a first-capture guard makes of an engine that plays ordinary Go, for
// `colour` in the game so far. Results are stone(colour, x, y), or the
// no-move record stone(empty) when the guard has nothing to say.

// A capture when there is one; else a move that gives an own string in
// atari two liberties or more.
stone guardForcedMove(const game& record, std::uint8_t colour);
// Whether the guard lets the engine's move stand: a stone that leaves its
// string two liberties or more, or a pass when no such stone exists.
bool guardAccepts(const game& record, const stone& move);
// The stone the guard plays instead: of the moves that put no own string in
// atari, the one whose string has the most liberties (the first such point
// in the scan order on a tie); stone(empty) when there is none.
stone guardReplacement(const game& record, std::uint8_t colour);
