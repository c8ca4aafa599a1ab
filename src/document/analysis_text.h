#pragma once

#include <string>
#include <vector>

#include "board/game.h"
#include "player/game_analysis.h"

// What the window says of an analysis ("Partie analysieren").

// "Zug 31: verliert; besser D6", or without the better move when the
// analysis found none.
std::string thrownAwayText(const ThrownAway& thrown, int boardSize);
// The "Partieverlauf" lines (moveListLines), a move that threw the game
// away with that said after it.
std::vector<std::string> analysedMoveListLines(const game& g, const GameAnalysis& analysis);
// "Begründung" for the position after `shownMove` moves: the analysis'
// move for the side to move, how deep it read and what it found; empty when
// the analysis does not reach that position.
std::string analysisReasonsText(const GameAnalysis& analysis, const game& g, int shownMove);
