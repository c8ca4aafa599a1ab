#pragma once

#include <string>
#include <string_view>

#include "board/board.h"

// Positions as text, for tests and diagnostics. One line per row, row 1
// first (the window's top row); '.' empty, 'X' black, 'O' white, '#' edge.
// Blanks are ignored, empty lines skipped; every row must be equally long.
// Returns false on a malformed picture.
bool tryFromAscii(std::string_view text, board& out);
board fromAscii(std::string_view text);  // asserts on a malformed picture
std::string toAscii(const board& b);
