#pragma once

#include <cstdint>
#include <functional>

#include "board/board.h"
#include "engine/referee.h"
#include "board/stone.h"

// The move choice a computer player uses: chooseMove, or a replacement in tests.
using MoveChooser = std::function<stone(board&, std::uint8_t)>;

// The computer's move for `colour` in the referee's game: the chooser's move
// when the game accepts it, otherwise a pass (stone(colour), x 0). The
// chooser works on a copy of the position.
stone computerMove(const Referee& game, std::uint8_t colour, const MoveChooser& choose);
