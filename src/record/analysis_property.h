#pragma once

#include <optional>
#include <string>

#include "player/game_analysis.h"

// The analysis of a game in its file: one property of our own in the root,
// which other programs keep or ignore as they do any property they do not
// know, KVA[budget][position 0][position 1]..., each position
// "mover:best:result:score:depth:positions" (B or W; the best move as a
// point, empty for a pass; e estimate, w win, l loss, d draw, for the
// mover, with "!" after it when the game had ended before it).
inline constexpr const char* analysisPropertyName = "KVA";

// The property for the analysis's first `positions` positions; empty when none.
std::string analysisProperty(const GameAnalysis& analysis, std::size_t positions);
// Takes the property out of the root's other properties (as the reader
// keeps them) and reads it; nothing when it is not there or not readable,
// which leaves the property where it was.
std::optional<GameAnalysis> takeAnalysisProperty(std::string& rootExtras);
