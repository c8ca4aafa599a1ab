/*
 * Plays one random line on the caller's board to see which side could capture first, then takes
 * the line back.
 */
#include "search/playout.h"

PlayoutResult randomPlayout(SearchBoard& b, PlayoutRandom& random, int maxMoves,
                            std::vector<SearchBoard::Point>* moves) {
  PlayoutResult result{colour::empty, 0};
  b.beginLine();
  while (result.moves < maxMoves) {
    const int n = b.emptyCount();
    const int start = n > 0 ? random.below(n) : 0;
    SearchBoard::Point chosen = SearchBoard::passPoint;
    MoveOutcome what = MoveOutcome::none;
    for (int k = 0; k < n; ++k) {
      // The scan wraps round: with n = 5 and start = 3 it tries 3, 4, 0, 1, 2.
      const int i = start + k < n ? start + k : start + k - n;
      const SearchBoard::Point p = b.emptyPoint(i);
      what = b.outcome(p);
      if (what == MoveOutcome::none || what == MoveOutcome::capture) {
        chosen = p;
        break;
      }
    }
    ++result.moves;
    if (moves) moves->push_back(chosen);
    if (chosen != SearchBoard::passPoint && what == MoveOutcome::capture) {
      // The capturing move is counted but not played, since it already settles the winner.
      result.winner = b.toMove();
      break;
    }
    if (chosen == SearchBoard::passPoint && b.lastWasPass()) break;
    b.playInLine(chosen);
  }
  b.endLine();
  return result;
}
