#pragma once

#include <cstdint>
#include <functional>

#include "board/board.h"
#include "board/stone.h"
#include "player/player_settings.h"

// The move choice a computer player uses: chooseMove, or a replacement in tests.
using MoveChooser = std::function<stone(board&, std::uint8_t, const PlayerSettings&)>;
// Whether the game in progress would accept the move; the caller knows the rules it keeps.
using MoveAllowed = std::function<bool(const stone&)>;

// The computer's move for `colour` at `position`: the chooser's point, as a
// stone of `colour`, when `allowed` accepts it, otherwise a pass
// (stone(colour), x 0). The chooser works on a copy of the position; a pass
// it chooses is not put to `allowed`.
stone computerMove(const board& position, std::uint8_t colour, const PlayerSettings& settings,
                   const MoveChooser& choose, const MoveAllowed& allowed);
