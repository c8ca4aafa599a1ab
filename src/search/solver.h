#pragma once

#include <cstdint>

#include "search/search.h"
#include "search/search_board.h"

struct SolveLimits {
  int milliseconds = 10000;      // time allowed; unused when nodeBudget is above 0
  std::uint64_t nodeBudget = 0;  // above 0: the only limit
  int tableBits = 22;            // the table holds 2^tableBits positions
  // False: the rules without passing, under which a side with no move that
  // keeps its stones out of atari must play into atari (and loses). The
  // game is never drawn then. Only for comparing figures; the game passes.
  bool passing = true;
  HardBound bound = {};
};

struct SolveResult {
  Proof proof = Proof::unknown;  // unknown: the limit came first
  SearchBoard::Point move = SearchBoard::passPoint;  // a move that keeps a win or a draw
  std::uint64_t nodes = 0;
};

// The exact result of the position for the side to move under perfect play:
// a win, a loss or a draw (two passes), read to the end of every line with
// no evaluation. Proof-number search on two questions, whether the side to
// move wins and, if not, whether it loses, with the reading rules of
// reading_rules.h and chases of ataris (atari_chase.h) as exact shortcuts.
// b is restored before the call returns.
SolveResult solve(SearchBoard& b, const SolveLimits& limits);
