#pragma once

#include <cstdint>

#include "board/board.h"
#include "player/group_evaluation.h"
#include "board/stone.h"
#include "board/stones.h"
#include "player/move_reasons.h"
#include "player/player_settings.h"

struct LadderAllowance;

// The positional stage of the move choice of levels 0 to 3: picks a target
// group, ranks the points around it against `bias` (-20 aggressive, +20
// defensive) and returns the first one the opponent cannot punish at once,
// or stone(empty). The style of `settings` decides between attack and
// defence when the groups leave the choice open.
// `reasons`, when not null, gets the groups, the target and every candidate
// checked with its verdict. The ladder readings take their work from
// `allowance` when given (ladder.h).
stone evalGroups(board& b, std::uint8_t c, int bias, const PlayerSettings& settings,
                 MoveReasons* reasons = nullptr, LadderAllowance* allowance = nullptr);

// Traces the influence table, reseeds the random source from the clock and
// reorders `candidates` by |influence - bias|, ascending, a coin deciding
// whether each newcomer goes before or after equal keys. Entries become
// stone(c, x, y).
void rankCandidates(const board& b, const InfluenceTable& table, std::uint8_t c, int bias,
                    stones& candidates);
