#pragma once

#include <cstdint>

#include "board.h"
#include "stone.h"

// The positional stage of the move choice: picks a target group, ranks the
// points around it against `bias` (-20 aggressive, +20 defensive) and returns
// the first one the opponent cannot punish at once, or stone(empty).
stone evalGroups(board& b, std::uint8_t c, int bias);
