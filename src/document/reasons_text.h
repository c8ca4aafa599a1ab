#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/game.h"
#include "player/move_reasons.h"

// The "Begründung" panel's text for the computer's move of `colour` on a
// board of `boardSize`: the stage that decided, the point played, and for
// the evaluation the groups, the target and the candidates in rank order
// with why each one skipped was unsafe; for the searching level how deep
// and how many positions it read and what that proved or estimated. Points
// as pointName gives them.
std::string reasonsText(const MoveReasons& reasons, std::uint8_t colour, int boardSize);

// What the searching level's reading found, from the view of `colour`, the
// side it read for: depth and positions, then the proof or the estimate.
std::string readingText(const MoveReasons& reasons, std::uint8_t colour);

// One line of the "Partieverlauf" list: "12. Schwarz C3" or "13. Weiß passt".
std::string moveListLine(int number, const stone& move, std::uint8_t colour, int boardSize);
// Every line of the list for a game's moves, its setup left out.
std::vector<std::string> moveListLines(const game& g);
