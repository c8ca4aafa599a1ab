#include "search/solver.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "search/reading_rules.h"

namespace {

using Point = SearchBoard::Point;
using Clock = std::chrono::steady_clock;

constexpr int maxMoves = 19 * 19;

// Values: -1 lost, 0 drawn, 1 won, for the side to move.
struct Entry {
  std::uint64_t key = 0;
  std::int8_t lower = -1;
  std::int8_t upper = 1;
  std::uint16_t move = 0;
};

class Solver {
 public:
  Solver(SearchBoard& b, const SolveLimits& limits)
      : b_(b), limits_(limits), table_(std::size_t{1} << limits.tableBits),
        history_((b.width() + 2) * (b.height() + 2), 0), start_(Clock::now()) {}

  SolveResult run();

 private:
  int node(int alpha, int beta, int ply, Point* bestOut);
  bool outOfBudget();

  SearchBoard& b_;
  SolveLimits limits_;
  std::vector<Entry> table_;
  std::vector<int> history_;
  Clock::time_point start_;
  std::uint64_t nodes_ = 0;
  bool aborted_ = false;
};

bool Solver::outOfBudget() {
  if (aborted_) return true;
  if (limits_.nodeBudget > 0)
    aborted_ = nodes_ >= limits_.nodeBudget;
  else if ((nodes_ & 1023) == 0)
    aborted_ = Clock::now() - start_ >= std::chrono::milliseconds(limits_.milliseconds);
  return aborted_;
}

int Solver::node(int alpha, int beta, int ply, Point* bestOut) {
  ++nodes_;
  if (outOfBudget()) return 0;
  const Threats t = findThreats(b_);
  if (t.capture != SearchBoard::passPoint) {
    if (bestOut) *bestOut = t.capture;
    return 1;
  }
  if (t.ownInAtari > 0 && (!t.sharedLiberty || !isSafe(b_, t.ownLiberty))) return -1;

  const std::uint64_t key = b_.key();
  Entry& e = table_[key & (table_.size() - 1)];
  Point tableMove = SearchBoard::passPoint;
  if (e.key == key) {
    if (e.lower >= beta || e.lower == e.upper) {
      if (bestOut) *bestOut = e.move;
      return e.lower;
    }
    if (e.upper <= alpha) return e.upper;
    alpha = std::max<int>(alpha, e.lower);
    beta = std::min<int>(beta, e.upper);
    tableMove = e.move;
  }
  const int alphaAtStart = alpha;
  const int betaAtStart = beta;

  struct Candidate {
    Point point;
    int order;
  };
  Candidate moves[maxMoves];
  int count = 0;
  if (t.ownInAtari > 0) {
    moves[count++] = {t.ownLiberty, 0};
  } else {
    for (int i = 0; i < b_.emptyCount() && count < maxMoves; ++i) {
      const Point p = b_.emptyPoint(i);
      if (!isSafe(b_, p)) continue;
      int order = history_[p];
      if (putsInAtari(b_, p)) order += 1 << 24;
      if (p == tableMove) order += 1 << 28;
      // Insertion keeps equal orders in the order of the empty points.
      int k = count++;
      while (k > 0 && moves[k - 1].order < order) {
        moves[k] = moves[k - 1];
        --k;
      }
      moves[k] = {p, order};
    }
  }

  int best = -2;
  Point bestMove = SearchBoard::passPoint;
  for (int i = 0; i < count; ++i) {
    const Candidate& m = moves[i];
    b_.play(m.point);
    const int value = -node(-beta, -alpha, ply + 1, nullptr);
    b_.undo();
    if (aborted_) return 0;
    if (value > best) {
      best = value;
      bestMove = m.point;
      alpha = std::max(alpha, value);
      if (alpha >= beta) {
        history_[m.point] += 1 + b_.emptyCount();
        break;
      }
    }
  }
  if (alpha < beta && t.ownInAtari == 0) {
    int value = 0;
    if (!b_.lastWasPass()) {
      b_.play(SearchBoard::passPoint);
      value = -node(-beta, -alpha, ply + 1, nullptr);
      b_.undo();
      if (aborted_) return 0;
    }
    if (value > best) {
      best = value;
      bestMove = SearchBoard::passPoint;
    }
  }
  if (best == -2) best = -1;  // no move but the one into atari
  if (e.key != key) e = Entry{key, -1, 1, 0};
  if (best <= alphaAtStart)
    e.upper = static_cast<std::int8_t>(best);
  else if (best >= betaAtStart)
    e.lower = static_cast<std::int8_t>(best);
  else
    e.lower = e.upper = static_cast<std::int8_t>(best);
  if (best > alphaAtStart) e.move = static_cast<std::uint16_t>(bestMove);
  if (bestOut) *bestOut = bestMove;
  return best;
}

SolveResult Solver::run() {
  SolveResult result;
  // Two null windows, each pruning more than the whole one: a win or not,
  // then a loss or not.
  Point move = SearchBoard::passPoint;
  int value = node(0, 1, 0, &move);
  if (!aborted_ && value <= 0) value = node(-1, 0, 0, &move);
  result.nodes = nodes_;
  if (aborted_) return result;
  result.proof = value > 0 ? Proof::win : value < 0 ? Proof::loss : Proof::draw;
  if (value >= 0) result.move = move;
  return result;
}

}  // namespace

SolveResult solve(SearchBoard& b, const SolveLimits& limits) {
  Solver solver(b, limits);
  return solver.run();
}
