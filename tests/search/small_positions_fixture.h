#pragma once

#include <memory>
#include <vector>

#include "board/game.h"

// Plain exhaustive reading on the game record: every legal stone and, when
// `passing`, the pass, to the end of every line. The score is the search's:
// winScore - k for a capture at ply k, the negation for being captured, 0 for
// a draw. Without passing a side with no legal stone has lost.
int exhaustive(game& g, int ply, bool passing = true);

// Small games: random moves that remove nothing, from a random board size
// of 3 to 4 by 3 to 4, until 5 or 6 points are empty, so that the rest can
// be read to the end.
std::vector<std::unique_ptr<game>> smallPositions(int count, unsigned seed);
