#include "search/search.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <vector>

#include "search/leaf_evaluation.h"
#include "search/reading_rules.h"

namespace {

using Point = SearchBoard::Point;
using Clock = std::chrono::steady_clock;

enum class Bound : std::uint8_t { exact, lower, upper };

struct TableEntry {
  std::uint64_t key = 0;
  int score = 0;
  std::int16_t depth = -1;
  Bound bound = Bound::exact;
  std::uint16_t move = 0;
};

// Proven scores are kept at this depth: no search needs more.
constexpr int provenDepth = 1000;
// Past the nominal depth: answers to ataris up to this many plies, and at
// most this many ataris tried at one node.
constexpr int quiescencePlies = 40;
constexpr int quiescenceThreats = 3;
// Deeper in, fewer: where several strings of both sides stand at two
// liberties, three ataris at every ply once made one iteration take the
// whole budget.
constexpr int quiescenceTwoThreatsFrom = 4;
constexpr int quiescenceOneThreatFrom = 10;

int toTable(int score, int ply) {
  if (isWinScore(score)) return score + ply;
  if (isLossScore(score)) return score - ply;
  return score;
}
int fromTable(int score, int ply) {
  if (isWinScore(score)) return score - ply;
  if (isLossScore(score)) return score + ply;
  return score;
}

struct Candidate {
  Point point;
  int order;
  bool threat;  // puts an opponent string in atari
};

// Quiet moves late in the order are read one ply shallower first, and again
// at full depth only when they look better than the best so far.
constexpr int reductionMinDepth = 3;
constexpr int reductionAfterMoves = 3;

class Searcher {
 public:
  Searcher(SearchBoard& b, const SearchLimits& limits, const CoefficientSet& weights)
      : b_(b), limits_(limits), weights_(weights), table_(std::size_t{1} << 18),
        history_((b.width() + 2) * (b.height() + 2), 0) {
    start_ = Clock::now();
  }

  SearchResult run();

 private:
  int evaluate() const;
  // A draw as the side to move at `ply` sees it: the root's side takes a
  // draw only for want of anything better.
  int drawScore(int ply) const { return ply % 2 == 0 ? -limits_.drawContempt : limits_.drawContempt; }
  void candidates(std::vector<Candidate>& out, bool threatsOnly, Point tableMove, int ply);
  int negamax(int depth, int alpha, int beta, int ply);
  int quiescence(int alpha, int beta, int ply, int qply);
  bool outOfBudget();
  TableEntry* probe(std::uint64_t key) { return &table_[key & (table_.size() - 1)]; }
  void store(std::uint64_t key, int depth, int score, Bound bound, Point move, int ply);

  SearchBoard& b_;
  SearchLimits limits_;
  const CoefficientSet& weights_;
  std::vector<TableEntry> table_;
  std::vector<int> history_;
  // Two moves per ply that refuted a sibling line, tried early there.
  std::vector<std::array<Point, 2>> killers_ = std::vector<std::array<Point, 2>>(maxPly + 1, {0, 0});
  Clock::time_point start_;
  std::uint64_t nodes_ = 0;
  bool aborted_ = false;
};

bool Searcher::outOfBudget() {
  if (aborted_) return true;
  if (limits_.nodeBudget > 0) {
    aborted_ = nodes_ >= limits_.nodeBudget || ((nodes_ & 255) == 0 && limits_.bound.reached());
  } else if ((nodes_ & 255) == 0) {
    aborted_ = Clock::now() - start_ >= std::chrono::milliseconds(limits_.thinkMs) ||
               limits_.bound.reached();
  }
  return aborted_;
}

int Searcher::evaluate() const {
  const double value = std::round(100.0 * leafScore(b_, weights_, limits_.safePointWeight));
  return static_cast<int>(std::clamp(value, -evaluationBound + 1.0, evaluationBound - 1.0));
}

void Searcher::candidates(std::vector<Candidate>& out, bool threatsOnly, Point tableMove, int ply) {
  out.clear();
  const std::array<Point, 2>& killers = killers_[static_cast<std::size_t>(ply)];
  for (int i = 0; i < b_.emptyCount(); ++i) {
    const Point p = b_.emptyPoint(i);
    const bool threat = putsInAtari(b_, p);
    if (threatsOnly && !threat) continue;
    if (!isSafe(b_, p)) continue;
    int order = std::min(history_[p], (1 << 20) - 1);
    if (p == killers[0] || p == killers[1]) order += 1 << 21;
    if (threat) order += 1 << 22;
    if (p == tableMove) order += 1 << 28;
    out.push_back({p, order, threat});
  }
  // Ties keep the order of the points, so the search is the same everywhere.
  std::stable_sort(out.begin(), out.end(),
                   [](const Candidate& a, const Candidate& c) { return a.order > c.order; });
}

void Searcher::store(std::uint64_t key, int depth, int score, Bound bound, Point move, int ply) {
  TableEntry* e = probe(key);
  const bool proven = isWinScore(score) || isLossScore(score);
  if (proven && !(bound == Bound::lower && isLossScore(score)) &&
      !(bound == Bound::upper && isWinScore(score)))
    depth = provenDepth;
  if (e->key == key && e->depth > depth) return;
  *e = {key, toTable(score, ply), static_cast<std::int16_t>(depth), bound,
        static_cast<std::uint16_t>(move)};
}

int Searcher::quiescence(int alpha, int beta, int ply, int qply) {
  ++nodes_;
  if (outOfBudget()) return 0;
  const Threats t = findThreats(b_);
  if (t.capture != SearchBoard::passPoint) return winScore - ply;
  if (t.ownInAtari > 0) {
    // No standing pat in atari: the one answer, or the loss.
    if (!t.sharedLiberty || !isSafe(b_, t.ownLiberty)) return -(winScore - (ply + 1));
    if (qply >= quiescencePlies || ply >= maxPly - 2) return evaluate();
    b_.play(t.ownLiberty);
    const int score = -quiescence(-beta, -alpha, ply + 1, qply + 1);
    b_.undo();
    return score;
  }
  int best = evaluate();
  if (best >= beta || qply >= quiescencePlies || ply >= maxPly - 2) return best;
  alpha = std::max(alpha, best);
  std::vector<Candidate> moves;
  candidates(moves, true, SearchBoard::passPoint, ply);
  const std::size_t allowed = qply >= quiescenceOneThreatFrom    ? 1
                              : qply >= quiescenceTwoThreatsFrom ? 2
                                                                 : quiescenceThreats;
  if (moves.size() > allowed) moves.resize(allowed);
  for (const Candidate& m : moves) {
    b_.play(m.point);
    const int score = -quiescence(-beta, -alpha, ply + 1, qply + 1);
    b_.undo();
    if (aborted_) return 0;
    if (score > best) {
      best = score;
      alpha = std::max(alpha, score);
      if (alpha >= beta) break;
    }
  }
  return best;
}

int Searcher::negamax(int depth, int alpha, int beta, int ply) {
  ++nodes_;
  if (outOfBudget()) return 0;
  const Threats t = findThreats(b_);
  if (t.capture != SearchBoard::passPoint) return winScore - ply;
  if (t.ownInAtari > 0 && (!t.sharedLiberty || !isSafe(b_, t.ownLiberty)))
    return -(winScore - (ply + 1));
  if (ply >= maxPly - 2) return evaluate();

  const std::uint64_t key = b_.key();
  TableEntry* e = probe(key);
  Point tableMove = SearchBoard::passPoint;
  if (e->key == key) {
    tableMove = e->move;
    if (e->depth >= depth) {
      const int score = fromTable(e->score, ply);
      if (e->bound == Bound::exact) return score;
      if (e->bound == Bound::lower && score >= beta) return score;
      if (e->bound == Bound::upper && score <= alpha) return score;
    }
  }

  std::vector<Candidate> moves;
  int childDepth = depth - 1;
  if (t.ownInAtari > 0) {
    moves.push_back({t.ownLiberty, 0, false});
    childDepth = depth;  // a forced answer costs no depth
  } else {
    if (depth <= 0) return quiescence(alpha, beta, ply, 0);
    candidates(moves, false, tableMove, ply);
  }

  const int alphaAtStart = alpha;
  int best = -winScore - 1;
  Point bestMove = SearchBoard::passPoint;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const Candidate& m = moves[i];
    b_.play(m.point);
    int score;
    if (i == 0) {
      score = -negamax(childDepth, -beta, -alpha, ply + 1);
    } else {
      // A null window first: most later moves only have to be shown no better.
      const bool reduce = depth >= reductionMinDepth && i >= reductionAfterMoves && !m.threat &&
                          m.point != tableMove && t.ownInAtari == 0;
      score = -negamax(childDepth - (reduce ? 1 : 0), -alpha - 1, -alpha, ply + 1);
      if (!aborted_ && reduce && score > alpha) score = -negamax(childDepth, -alpha - 1, -alpha, ply + 1);
      if (!aborted_ && score > alpha && score < beta) score = -negamax(childDepth, -beta, -alpha, ply + 1);
    }
    b_.undo();
    if (aborted_) return 0;
    if (score > best) {
      best = score;
      bestMove = m.point;
      if (score > alpha) alpha = score;
      if (alpha >= beta) {
        history_[m.point] += depth * depth;
        std::array<Point, 2>& killers = killers_[static_cast<std::size_t>(ply)];
        if (killers[0] != m.point) killers = {m.point, killers[0]};
        break;
      }
    }
  }
  // Passing: a draw after the opponent's pass, otherwise the opponent moves on
  // the same stones. Never needed in atari (the opponent would capture).
  if (alpha < beta && t.ownInAtari == 0) {
    int score = drawScore(ply);
    if (!b_.lastWasPass()) {
      b_.play(SearchBoard::passPoint);
      score = -negamax(depth - 1, -beta, -alpha, ply + 1);
      b_.undo();
      if (aborted_) return 0;
    }
    if (score > best) {
      best = score;
      bestMove = SearchBoard::passPoint;
    }
  }
  const Bound bound = best <= alphaAtStart ? Bound::upper : best >= beta ? Bound::lower : Bound::exact;
  store(key, depth, best, bound, bestMove, ply);
  return best;
}

SearchResult Searcher::run() {
  SearchResult result;
  const Threats t = findThreats(b_);
  if (t.capture != SearchBoard::passPoint) {
    result.move = t.capture;
    result.score = winScore;
    result.proof = Proof::win;
    result.nodes = 1;
    return result;
  }
  struct RootMove {
    Point point;
    int score;
    int order;  // the candidates' order: ataris first
    std::uint32_t tie;
    bool provenLoss;
  };
  std::vector<RootMove> root;
  std::uint32_t tieState = limits_.seed * 2654435761u + 0x9E3779B9u;
  const auto nextTie = [&tieState] {
    tieState ^= tieState << 13;
    tieState ^= tieState >> 17;
    tieState ^= tieState << 5;
    return tieState;
  };
  if (t.ownInAtari > 0) {
    if (t.sharedLiberty && isSafe(b_, t.ownLiberty)) root.push_back({t.ownLiberty, 0, 0, nextTie(), false});
  } else {
    std::vector<Candidate> moves;
    candidates(moves, false, SearchBoard::passPoint, 0);
    for (const Candidate& m : moves) root.push_back({m.point, 0, m.order, nextTie(), false});
  }
  // Passing is a root move too; it never beats an equal stone move.
  root.push_back({SearchBoard::passPoint, 0, -1, 0, false});
  // The first iteration may not finish on a crowded board: ataris come
  // first, the seed orders the rest.
  std::stable_sort(root.begin(), root.end(), [](const RootMove& a, const RootMove& c) {
    return a.order != c.order ? a.order > c.order : a.tie > c.tie;
  });

  Point best = root.front().point;
  int bestScore = -winScore - 1;
  for (int depth = 1; depth <= limits_.maxDepth; ++depth) {
    int alpha = -winScore - 1;
    Point iterationBest = SearchBoard::passPoint;
    int iterationScore = -winScore - 1;
    bool firstDone = false;
    for (RootMove& m : root) {
      if (m.provenLoss) continue;
      int score;
      if (m.point == SearchBoard::passPoint && b_.lastWasPass()) {
        score = drawScore(0);
      } else {
        b_.play(m.point);
        score = -negamax(depth - 1, -winScore - 1, -alpha, 1);
        b_.undo();
      }
      if (aborted_) break;
      m.score = score;
      m.provenLoss = isLossScore(score);
      if (score > iterationScore) {
        iterationScore = score;
        iterationBest = m.point;
        alpha = std::max(alpha, score);
      }
      firstDone = true;
    }
    if (aborted_ && !firstDone) break;
    // A partly searched iteration still counts: it began with the best move
    // so far, and its best among the moves it finished is the better guess.
    best = iterationBest;
    bestScore = iterationScore;
    if (!aborted_) result.depth = depth;
    if (aborted_ || isWinScore(bestScore)) break;
    bool allProven = true;
    for (const RootMove& m : root) allProven &= m.provenLoss;
    if (allProven) break;
    // The next iteration starts with the best move, then the rest by score.
    std::stable_sort(root.begin(), root.end(), [](const RootMove& a, const RootMove& c) {
      return a.score > c.score;
    });
  }
  // Never a move proven lost while another one is not: when the search
  // stopped after proving its best guess (always a root move) lost, the best
  // of the others.
  bool allLost = true;
  for (const RootMove& m : root) allLost &= m.provenLoss;
  const auto chosen = std::find_if(root.begin(), root.end(), [best](const RootMove& m) { return m.point == best; });
  if (!allLost && chosen->provenLoss) {
    const RootMove* other = nullptr;
    for (const RootMove& m : root)
      if (!m.provenLoss && (!other || m.score > other->score)) other = &m;
    best = other->point;
    bestScore = other->score;
  }
  if (allLost) {
    // Every move loses: the longest line.
    const auto longest = std::max_element(root.begin(), root.end(), [](const RootMove& a, const RootMove& c) {
      return a.score < c.score;
    });
    best = longest->point;
    bestScore = longest->score;
  }
  result.move = best;
  result.score = bestScore;
  result.proof = isWinScore(bestScore) ? Proof::win : allLost ? Proof::loss : Proof::unknown;
  result.nodes = nodes_;
  return result;
}

}  // namespace

SearchResult searchMove(SearchBoard& b, const SearchLimits& limits, const CoefficientSet& weights) {
  Searcher searcher(b, limits, weights);
  return searcher.run();
}
