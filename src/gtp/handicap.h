#pragma once

#include <vector>

#include "board/stone.h"

// Handicap placement as GTP defines it, on a size x size board in board
// coordinates (row 1 at the top).

// The most stones fixed_handicap places: 9 on odd boards from 9 x 9, 4 on
// 7 x 7 and on even boards from 8 x 8, none below 7 x 7.
int maxFixedHandicap(int size);
// The first n points of the fixed placement (third line below 13 x 13,
// fourth line from there), in GTP's order; empty for n outside 2 to the most.
std::vector<stone> fixedHandicap(int size, int n);
// n points chosen for place_free_handicap: the fixed placement as far as it
// goes, then each further point as far as possible from those already chosen.
// Empty for n outside 2 to size * size - 1.
std::vector<stone> freeHandicap(int size, int n);
