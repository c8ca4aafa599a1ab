#pragma once

#include <cstdint>

#include "board/board.h"
#include "board/stone.h"

// "Zugvorschlag": the point the strongest computer player would choose for
// `colour` (a pass when it finds none), whatever level the opponent plays.
// Writes no reasoning trace and leaves the player's random numbers as they
// were, so that a hint changes nothing of the game that follows.
stone hintMove(const board& position, std::uint8_t colour, bool aggressive);
