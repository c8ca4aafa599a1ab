#pragma once

#include <cstdint>

#include "board/game.h"
#include "board/stone.h"
#include "player/computer_move.h"
#include "player/player_settings.h"
#include "search/search.h"
#include "search/search_board.h"

// The searching level's move for `colour` in the game so far (its board
// history included): stone(colour, x, y), or the pass stone(colour) when the
// search passes or `allowed` refuses its move.
// A stop set meanwhile ends the search early with its best guess so far.
stone meisterMove(const game& record, std::uint8_t colour, const PlayerSettings& settings,
                  const MoveAllowed& allowed, SearchResult* details = nullptr,
                  const StopFlag* stop = nullptr);
// The same from a search board made of the game (a copy is read, so a
// thread of its own may think on it while the game goes on).
stone meisterMove(const SearchBoard& start, std::uint8_t colour, const PlayerSettings& settings,
                  const MoveAllowed& allowed, SearchResult* details = nullptr,
                  const StopFlag* stop = nullptr);

// Any level's move: the searching level for level 4, otherwise computerMove
// with `choose` on the current board, exactly as before the searching level.
stone playerMove(const game& record, std::uint8_t colour, const PlayerSettings& settings,
                 const MoveChooser& choose, const MoveAllowed& allowed,
                 const StopFlag* stop = nullptr);

// The search limits a player's settings ask for (the clock's deadline from now).
SearchLimits searchLimitsOf(const PlayerSettings& settings);
// The leaf weights a player's settings ask for: the coefficient set, with the
// opponent's features ("opp...") weighing twice as much in the aggressive style.
CoefficientSet leafWeightsOf(const PlayerSettings& settings);
