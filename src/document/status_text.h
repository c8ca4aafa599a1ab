#pragma once

#include <optional>
#include <string>

#include "player/move_reasons.h"

class CKavantoDoc;

// A point as the window names it: the column letter from the left, without
// I, then the row number counted from the bottom ("C3"), as GTP and other Go
// programs show them. Empty for a point off a board of that size.
std::string pointName(int x, int y, int boardSize);

// A computer move being worked out: the time so far, and the searching
// level's budget (0 at the other levels, which keep no time).
struct ThinkingTime {
  int elapsedMs = 0;
  int budgetMs = 0;
};

// The game's state for the status bar: how to begin before any game, whose
// turn it is and the number of the next move while it runs, a pass just
// made, and at the end the result with the number of the last move and why
// (a self-capture, a resignation). `thinking` while the computer works out
// the move: it says so in place of the turn. While an earlier position is
// shown, which move it follows ("Zug 12 von 54").
std::string gameStatusText(const CKavantoDoc& doc, std::optional<ThinkingTime> thinking = {});

// The status bar's text: while training the games and wins so far, then
// the game's state, then the window's notice about it, if any.
std::string statusBarText(const CKavantoDoc& doc, const std::string& notice,
                          std::optional<ThinkingTime> thinking = {});

// The level the computer plays at, by its menu text ("Schwer"), while a
// game with the computer on a side is on the board; empty otherwise.
std::string computerLevelText(const CKavantoDoc& doc);

// The window's notices: the hint for the human to move, a pass or a point
// (x < 1 for a pass), with what the reading proved of it, and why a click
// there was refused.
std::string hintNotice(int x, int y, int boardSize, ReadingOutcome outcome = ReadingOutcome::estimate);
std::string loneSuicideNotice(int x, int y, int boardSize);
