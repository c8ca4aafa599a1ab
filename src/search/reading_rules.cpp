/*
 * Answers short questions about atari from liberty counts, for the side to move. The board is only
 * read, except that isSafe may play a stone and take it back.
 */
#include "search/reading_rules.h"

using Point = SearchBoard::Point;

Point onlyLiberty(const SearchBoard& b, Point string) {
  Point q = string;
  do {
    for (int i = 0; i < 4; ++i) {
      const Point r = b.neighbour(q, i);
      if (b.colourAt(r) == colour::empty) return r;
    }
    q = b.nextInString(q);
  } while (q != string);
  return SearchBoard::passPoint;
}

Threats findThreats(const SearchBoard& b) {
  Threats t;
  const std::uint8_t me = b.toMove();
  forEachStringInAtari(b, [&](std::uint8_t c, Point liberty) {
    if (c != me) {
      if (t.capture == SearchBoard::passPoint && b.outcome(liberty) == MoveOutcome::capture)
        t.capture = liberty;
    } else {
      // The first own string sets the liberty; a later one with a different liberty clears the
      // flag for good.
      if (t.ownInAtari > 0 && liberty != t.ownLiberty) t.sharedLiberty = false;
      t.ownLiberty = liberty;
      ++t.ownInAtari;
    }
    return true;
  });
  return t;
}

bool isSafe(SearchBoard& b, Point p) {
  if (b.outcome(p) != MoveOutcome::none) return false;
  const std::uint8_t me = b.toMove();
  int empties = 0;
  for (int i = 0; i < 4; ++i) {
    const Point r = b.neighbour(p, i);
    const std::uint8_t c = b.colourAt(r);
    if (c == colour::empty && ++empties >= 2) return true;
    // The stone takes one of that string's liberties, so 3 leave at least 2.
    if (c == me && b.liberties(r) >= 3) return true;
  }
  // Joined strings may share liberties, so their counts can't simply be added; playing the stone
  // gives the true number.
  b.play(p);
  const bool ok = b.liberties(p) >= 2;
  b.undo();
  return ok;
}

bool putsInAtari(const SearchBoard& b, Point p) {
  const std::uint8_t me = b.toMove();
  for (int i = 0; i < 4; ++i) {
    const Point r = b.neighbour(p, i);
    const std::uint8_t c = b.colourAt(r);
    if (c != me && (c == colour::black || c == colour::white) && b.liberties(r) == 2) return true;
  }
  return false;
}
