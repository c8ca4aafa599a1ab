#pragma once

#include <cstdint>

#include "search/search.h"
#include "search/search_board.h"

struct SolveLimits {
  int milliseconds = 10000;      // time allowed; unused when nodeBudget is above 0
  std::uint64_t nodeBudget = 0;  // above 0: the only limit
  int tableBits = 22;            // the transposition table holds 2^tableBits entries
};

struct SolveResult {
  Proof proof = Proof::unknown;  // unknown: the limit came first
  SearchBoard::Point move = SearchBoard::passPoint;  // a move that keeps a win or a draw
  std::uint64_t nodes = 0;
};

// The exact result of the position for the side to move under perfect play:
// a win, a loss or a draw (two passes), read to the end of every line with
// no evaluation. Uses the reading rules of search.h (a capture wins, a move
// into atari is not read) and a transposition table of bounds on the three
// values. b is restored before the call returns.
SolveResult solve(SearchBoard& b, const SolveLimits& limits);
