#pragma once

#include "search/search_board.h"

// What every reading of a first-capture position relies on: the side to
// move wins by any capture; a string of its own in atari must be answered at
// once on its liberty or the game is lost; and a stone that leaves its own
// string one liberty (or removes stones of its own) loses at once, so that
// passing is never worse.

struct Threats {
  SearchBoard::Point capture = SearchBoard::passPoint;  // a legal capture, if any
  int ownInAtari = 0;                                   // own strings with one liberty
  SearchBoard::Point ownLiberty = SearchBoard::passPoint;  // their liberty, when shared
  bool sharedLiberty = true;                            // all of them share ownLiberty
};
Threats findThreats(const SearchBoard& b);

// The one liberty of a string in atari (passPoint for a string with more).
SearchBoard::Point onlyLiberty(const SearchBoard& b, SearchBoard::Point string);
// A stone of the side to move at p removes nothing and leaves its string
// two liberties or more. Assumes no own string elsewhere is in atari.
bool isSafe(SearchBoard& b, SearchBoard::Point p);
// A stone at p would put an opponent string in atari.
bool putsInAtari(const SearchBoard& b, SearchBoard::Point p);
