#pragma once

#include <string>

class CKavantoDoc;

// A point as the window names it: the column letter from the left, without
// I, then the row number counted from the bottom ("C3"), as GTP and other Go
// programs show them. Empty for a point off a board of that size.
std::string pointName(int x, int y, int boardSize);

// The game's state for the status bar: how to begin before any game, whose
// turn it is and the number of the next move while it runs, a pass just
// made, and at the end the result with the number of the last move and why
// (a self-capture, a resignation).
std::string gameStatusText(const CKavantoDoc& doc);
