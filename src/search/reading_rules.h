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
// Calls visit(colour, liberty) for every string in atari, in the order of
// its first point (row by row), until visit returns false.
template <class Visit>
void forEachStringInAtari(const SearchBoard& b, Visit visit) {
  for (int y = 1; y <= b.height(); ++y)
    for (int x = 1; x <= b.width(); ++x) {
      const SearchBoard::Point p = b.point(x, y);
      const std::uint8_t c = b.colourAt(p);
      if (c == colour::empty || b.stringOf(p) != p || b.liberties(p) != 1) continue;
      if (!visit(c, onlyLiberty(b, p))) return;
    }
}
// A stone of the side to move at p removes nothing and leaves its string
// two liberties or more. Assumes no own string elsewhere is in atari.
bool isSafe(SearchBoard& b, SearchBoard::Point p);
// A stone at p would put an opponent string in atari.
bool putsInAtari(const SearchBoard& b, SearchBoard::Point p);
