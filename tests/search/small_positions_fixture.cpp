/*
 * Supplies small positions and their true values, found by reading every line to its end. The
 * reading plays on the game passed in and takes each move back, so the game is unchanged on
 * return. Scores are from the side to move and change sign at each ply.
 */
#include "small_positions_fixture.h"

#include <algorithm>
#include <random>

#include "search/search.h"

int exhaustive(game& g, int ply, bool passing) {
  // Lower than any real score, so it still stands after the loops only if no stone was legal.
  int best = -winScore - 1;
  const std::uint8_t me = g.toMove();
  const board& now = g.current();
  for (int x = 1; x <= now.width(); ++x)
    for (int y = 1; y <= now.height(); ++y) {
      const stone move(me, x, y);
      const MoveOutcome o = g.outcome(move);
      if (isRefused(o)) continue;
      int score;
      if (o == MoveOutcome::capture) {
        // Subtracting the ply makes a quicker win score higher and, negated, a later loss score
        // better than an early one.
        score = winScore - ply;
      } else if (o == MoveOutcome::selfCapture) {
        score = -(winScore - ply);
      } else {
        g.apply(move);
        score = -exhaustive(g, ply + 1, passing);
        g.undo(1);
      }
      best = std::max(best, score);
    }
  if (!passing) return best < -winScore ? -(winScore - ply) : best;
  const stone pass(me);
  int score = 0;
  if (g.outcome(pass) != MoveOutcome::secondPass) {
    g.apply(pass);
    score = -exhaustive(g, ply + 1, passing);
    g.undo(1);
  }
  // The pass is always available, so here a side without a legal stone gets the pass's score.
  return std::max(best, score);
}

std::vector<std::unique_ptr<game>> smallPositions(int count, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<std::unique_ptr<game>> out;
  while (static_cast<int>(out.size()) < count) {
    const int w = 3 + static_cast<int>(rng() % 2);
    const int h = 3 + static_cast<int>(rng() % 2);
    auto g = std::make_unique<game>(w, h, 0);
    const int empties = 5 + static_cast<int>(rng() % 2);
    int tries = 0;
    // No passes are played, so nboards equals the stones placed: 4 x 4 with 6 empties needs 10. A
    // game stuck after 200 tries is dropped below and another is drawn.
    while (w * h - static_cast<int>(g->nboards()) > empties && tries++ < 200) {
      const stone move(g->toMove(), 1 + static_cast<int>(rng() % w), 1 + static_cast<int>(rng() % h));
      if (g->outcome(move) == MoveOutcome::none) g->apply(move);
    }
    if (w * h - g->nboards() == empties) out.push_back(std::move(g));
  }
  return out;
}
