#pragma once

#include <string>

#include "gtp/referee.h"

// How an ended game came out, for a front end to show the player:
// "the game is over: white won by the first capture at K10". Empty while the
// game runs.
std::string gameOverText(const Referee& game);
// The same without its opening words: "white won by the first capture at K10".
std::string endingText(const Referee& game);

// final_score's answer: "B+n" or "W+n" with the stones the ending move
// removed, "B+R" or "W+R" after a resignation, "0" for a draw; empty while
// the game runs.
std::string finalScoreText(const Referee& game);
