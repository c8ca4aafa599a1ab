#pragma once

#include <cstdint>

#include "board/board.h"
#include "board/stone.h"
#include "player/move_reasons.h"
#include "player/player_settings.h"

// The computer's move for `colour` on b: capture, escape, ladder (level 1
// and up), evaluation, random move. Returns stone(colour, x, y) or the pass
// record stone(empty). The ladder stage reads on b and restores it.
stone chooseMove(board& b, std::uint8_t colour, const PlayerSettings& settings);
// The same choice, the same random numbers and trace, and why in `reasons`
// (when not null).
stone chooseMoveExplained(board& b, std::uint8_t colour, const PlayerSettings& settings,
                          MoveReasons* reasons);
