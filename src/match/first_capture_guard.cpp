/*
 * Chooses and judges moves by the liberties they leave, trying them out on a search board built
 * from the game record. All three guard functions rest on libertiesAfter, and guardAccepts calls
 * guardReplacement to decide whether a pass may stand.
 */
#include "match/first_capture_guard.h"

#include "search/reading_rules.h"
#include "search/search_board.h"

namespace {
using Point = SearchBoard::Point;

SearchBoard boardFor(const game& record, std::uint8_t colour) {
  SearchBoard b(record);
  b.setToMove(colour);
  return b;
}

// The liberties of the mover's string after a stone at p, or 0 when the
// stone removes anything or is no move.
int libertiesAfter(SearchBoard& b, Point p) {
  // The outcome is asked before the stone is played, and the undo restores the board, so callers
  // can try point after point on one board.
  if (b.outcome(p) != MoveOutcome::none) return 0;
  b.play(p);
  const int libs = b.liberties(p);
  b.undo();
  return libs;
}

stone stoneAt(const SearchBoard& b, Point p, std::uint8_t colour) {
  return stone(colour, b.xOf(p), b.yOf(p));
}
}  // namespace

stone guardForcedMove(const game& record, std::uint8_t colour) {
  SearchBoard b = boardFor(record, colour);
  Point capture = SearchBoard::passPoint;
  Point escape = SearchBoard::passPoint;
  forEachStringInAtari(b, [&](std::uint8_t c, Point liberty) {
    if (c != colour && b.outcome(liberty) == MoveOutcome::capture) {
      capture = liberty;
      return false;
    }
    // The first escape is only remembered, because a string visited later may still offer a
    // capture, which takes precedence.
    if (c == colour && escape == SearchBoard::passPoint && libertiesAfter(b, liberty) >= 2) escape = liberty;
    return true;
  });
  if (capture != SearchBoard::passPoint) return stoneAt(b, capture, colour);
  if (escape != SearchBoard::passPoint) return stoneAt(b, escape, colour);
  return stone(colour::empty);
}

bool guardAccepts(const game& record, const stone& move) {
  if (move.x < 1) return guardReplacement(record, move.colour).colour == colour::empty;
  SearchBoard b = boardFor(record, move.colour);
  return libertiesAfter(b, b.point(move.x, move.y)) >= 2;
}

stone guardReplacement(const game& record, std::uint8_t colour) {
  SearchBoard b = boardFor(record, colour);
  Point best = SearchBoard::passPoint;
  // Starting from 1 with a strict comparison demands at least two liberties and keeps the earliest
  // point on a tie: counts of 1, 2, 3, 3 choose the first 3.
  int bestLibs = 1;
  for (int y = 1; y <= b.height(); ++y)
    for (int x = 1; x <= b.width(); ++x) {
      const Point p = b.point(x, y);
      if (b.colourAt(p) != colour::empty) continue;
      const int libs = libertiesAfter(b, p);
      if (libs > bestLibs) {
        best = p;
        bestLibs = libs;
      }
    }
  if (best == SearchBoard::passPoint) return stone(colour::empty);
  return stoneAt(b, best, colour);
}
