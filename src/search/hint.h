#pragma once

#include <cstdint>

#include "board/game.h"
#include "board/stone.h"
#include "player/coefficients.h"
#include "search/search.h"
#include "search/search_board.h"

// How far the hint reads: positions, not time, so that the same game always
// gets the same hint (a few tenths of a second).
inline constexpr std::uint64_t hintNodeBudget = 200000;

// "Zugvorschlag": the point the strongest computer player (Meister, with
// `weights`) would choose for `colour` in the game so far (a pass when
// it finds none), whatever level the opponent plays. Writes no reasoning
// trace and leaves the player's random numbers as they were, so that a hint
// changes nothing of the game that follows.
stone hintMove(const game& record, std::uint8_t colour, bool aggressive,
               const MeisterWeights& weights = {});
// The same from a search board made of the game, on any thread: the point
// as the search finds it, which the caller checks against the game (a point
// the game refuses is a pass).
// `details` (may be null) gets what the reading found: whether the point
// wins, draws or only holds out longest in a lost position.
stone hintMove(const SearchBoard& start, std::uint8_t colour, bool aggressive,
               const MeisterWeights& weights, SearchResult* details = nullptr);
// The same reading with another budget of positions, ended early by `stop`:
// what the hint and the analysis of a game read.
stone quietMeisterMove(const SearchBoard& start, std::uint8_t colour, bool aggressive,
                       const MeisterWeights& weights, std::uint64_t nodeBudget,
                       SearchResult* details, const StopFlag* stop = nullptr);
