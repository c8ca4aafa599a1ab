#include "search/solver.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "search/atari_chase.h"
#include "search/proof_table.h"
#include "search/reading_rules.h"
#include "search/symmetric_hash.h"
#include "search/zobrist.h"

namespace {

using Point = SearchBoard::Point;
using Clock = std::chrono::steady_clock;

constexpr std::uint32_t infinity = ProofNumbers::infinity;
// Unsettled numbers stay below infinity, however large their sums grow.
constexpr std::uint32_t largest = infinity - 1;
constexpr std::uint64_t whiteAttacksKey = 0x2F6A81D3C4B95E17ull;
// Positions one chase of ataris may read before the search goes on without it.
constexpr std::uint64_t chaseLimit = 24;
// The proof number of an attacker's stone not read yet that puts nothing in
// atari: such a stone rarely wins, so the ataris are read first.
constexpr std::uint32_t quietProof = 4;

std::uint32_t sum(std::uint64_t a, std::uint32_t b) {
  if (a >= infinity || b == infinity) return infinity;
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(a + b, largest));
}

// A threshold just above the second best child: the best one is read until
// it is clearly worse, not at once when it is a little worse.
std::uint32_t justAbove(std::uint32_t second) {
  if (second >= largest) return infinity;
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(
      std::uint64_t{second} + std::max<std::uint32_t>(1, second / 4), largest));
}

struct Child {
  Point move;
  std::uint64_t key;
  int order;
  ProofNumbers numbers;  // the last known, for when the table has let them go
};

// Proves or disproves that `attacker_` wins. In a position where the
// attacker moves (an or-position) one stone that wins is enough; where the
// defender moves (an and-position) every stone and the pass must lose. The
// attacker never passes: with a pass the defender could end the game drawn
// by passing too. So whether the attacker wins depends on the stones and
// the side to move, not on a pass before.
class Solver {
 public:
  Solver(SearchBoard& b, const SolveLimits& limits)
      : b_(b), limits_(limits), start_(Clock::now()), table_(limits.tableBits), stones_(b) {
    children_.reserve(64 * static_cast<std::size_t>(b.emptyCount() + 1));
  }

  SolveResult run();

 private:
  enum class Answer { yes, no, unknown };
  Answer attackerWins(std::uint8_t attacker, Point* move);
  ProofNumbers search(std::uint64_t key, std::uint32_t proofLimit, std::uint32_t disproofLimit, int ply);
  int addChildren(const Threats& t, bool orPosition);
  std::uint64_t keyOf(std::uint64_t hash, std::uint8_t toMove) const {
    return hash ^ (toMove == colour::white ? whiteToMoveKey : 0) ^
           (attacker_ == colour::white ? whiteAttacksKey : 0);
  }
  ProofNumbers numbersOf(std::uint64_t key) const {
    ProofNumbers n;
    table_.find(key, n);
    return n;
  }
  bool outOfBudget();

  SearchBoard& b_;
  SolveLimits limits_;
  // Before the table: setting it up is part of the time asked for.
  Clock::time_point start_;
  ProofTable table_;
  SymmetricHash stones_;  // keys a position and its mirror images alike
  std::vector<Child> children_;  // the children of every position on the path, one after another
  std::uint8_t attacker_ = colour::black;
  Point rootMove_ = SearchBoard::passPoint;
  std::uint64_t nodes_ = 0;   // positions read, by the search and by its chases
  // For looking at the clock now and then: a visit on a large board can take
  // a tenth of a millisecond in a sanitizer build.
  std::uint64_t visits_ = 0;
  bool aborted_ = false;
};

bool Solver::outOfBudget() {
  if (aborted_) return true;
  if (limits_.nodeBudget > 0)
    aborted_ = nodes_ >= limits_.nodeBudget || ((++visits_ & 15) == 0 && limits_.bound.reached());
  else if ((++visits_ & 15) == 0)
    aborted_ = Clock::now() - start_ >= std::chrono::milliseconds(limits_.milliseconds) ||
               limits_.bound.reached();
  return aborted_;
}

// The moves worth reading: the only liberty of a string in atari, or every
// stone that keeps the mover's strings out of atari (any other loses at once,
// so passing is never worse), and the defender's pass. Stones that put an
// opponent string in atari come first.
int Solver::addChildren(const Threats& t, bool orPosition) {
  const std::uint8_t next = opponent(b_.toMove());
  const std::size_t base = children_.size();
  if (t.ownInAtari > 0) {
    children_.push_back({t.ownLiberty, keyOf(stones_.leastAfter(b_.toMove(), t.ownLiberty), next), 0, {}});
    return 1;
  }
  for (int i = 0; i < b_.emptyCount(); ++i) {
    const Point p = b_.emptyPoint(i);
    if (!isSafe(b_, p)) continue;
    const bool atari = putsInAtari(b_, p);
    const std::uint32_t proof = orPosition && !atari ? quietProof : 1;
    children_.push_back({p, keyOf(stones_.leastAfter(b_.toMove(), p), next), atari ? 1 : 0, {proof, 1}});
  }
  // Stable, so that equal children keep the order of the empty points.
  std::stable_sort(children_.begin() + static_cast<std::ptrdiff_t>(base), children_.end(),
                   [](const Child& a, const Child& b) { return a.order > b.order; });
  if (!orPosition && limits_.passing)
    children_.push_back({SearchBoard::passPoint, keyOf(stones_.least(), next), 0, {}});
  return static_cast<int>(children_.size() - base);
}

ProofNumbers Solver::search(std::uint64_t key, std::uint32_t proofLimit, std::uint32_t disproofLimit, int ply) {
  ProofNumbers here;
  const bool known = table_.find(key, here);
  if (outOfBudget()) return here;
  ++nodes_;
  const std::uint64_t nodesAtStart = nodes_;
  const bool orPosition = b_.toMove() == attacker_;
  if (known && (here.proof >= proofLimit || here.disproof >= disproofLimit)) return here;

  // The mover wins or loses whatever follows.
  const auto settle = [&](bool moverWins) {
    const bool proven = moverWins == orPosition;
    const ProofNumbers settled = proven ? ProofNumbers{0, infinity} : ProofNumbers{infinity, 0};
    table_.store(key, settled, 1);
    return settled;
  };
  const Threats t = findThreats(b_);
  if (t.capture != SearchBoard::passPoint) {
    if (ply == 0) rootMove_ = t.capture;
    return settle(true);
  }
  if (t.ownInAtari > 0 && (!t.sharedLiberty || !isSafe(b_, t.ownLiberty))) return settle(false);
  // A chase that has failed once fails again: read it on the first visit only.
  if (!known && t.ownInAtari == 0) {
    std::uint64_t limit = chaseLimit;
    if (limits_.nodeBudget > 0) limit = std::min(limit, limits_.nodeBudget - nodes_);
    Point first = SearchBoard::passPoint;
    if (winsByAtaris(b_, nodes_, limit, &first)) {
      if (ply == 0) rootMove_ = first;
      return settle(true);
    }
  }
  const std::size_t base = children_.size();
  const int count = addChildren(t, orPosition);
  if (count == 0) {
    // No stone for the attacker: it cannot win. None for the defender
    // (only without passing): it must play into atari.
    children_.resize(base);
    return settle(false);
  }

  std::uint32_t proof = 0;
  std::uint32_t disproof = 0;
  while (true) {
    // The or-position: proof the least of its children, disproof their sum;
    // the and-position the other way round.
    std::uint64_t total = 0;
    std::uint32_t best = infinity;
    std::uint32_t second = infinity;
    int bestIndex = 0;
    for (int i = 0; i < count; ++i) {
      Child& c = children_[base + i];
      table_.find(c.key, c.numbers);
      const ProofNumbers n = c.numbers;
      const std::uint32_t least = orPosition ? n.proof : n.disproof;
      total = sum(total, orPosition ? n.disproof : n.proof);
      if (least < best) {
        second = best;
        best = least;
        bestIndex = i;
      } else if (least < second) {
        second = least;
      }
    }
    proof = orPosition ? best : static_cast<std::uint32_t>(total);
    disproof = orPosition ? static_cast<std::uint32_t>(total) : best;
    if (ply == 0 && best == 0) rootMove_ = children_[base + bestIndex].move;
    if (proof >= proofLimit || disproof >= disproofLimit) break;

    const Child child = children_[base + bestIndex];
    const ProofNumbers n = child.numbers;
    std::uint32_t childProof;
    std::uint32_t childDisproof;
    if (orPosition) {
      childProof = std::min(proofLimit, justAbove(second));
      childDisproof = sum(disproofLimit - std::uint64_t{disproof}, n.disproof);
      if (disproofLimit == infinity) childDisproof = infinity;
    } else {
      childDisproof = std::min(disproofLimit, justAbove(second));
      childProof = sum(proofLimit - std::uint64_t{proof}, n.proof);
      if (proofLimit == infinity) childProof = infinity;
    }
    const std::uint8_t mover = b_.toMove();
    if (child.move != SearchBoard::passPoint) stones_.toggle(mover, child.move);
    b_.play(child.move);
    const ProofNumbers found = search(child.key, childProof, childDisproof, ply + 1);
    b_.undo();
    if (child.move != SearchBoard::passPoint) stones_.toggle(mover, child.move);
    if (aborted_) break;
    children_[base + bestIndex].numbers = found;
  }
  const ProofNumbers result{proof, disproof};
  table_.store(key, result, nodes_ - nodesAtStart + 1);
  children_.resize(base);
  return result;
}

Solver::Answer Solver::attackerWins(std::uint8_t attacker, Point* move) {
  attacker_ = attacker;
  rootMove_ = SearchBoard::passPoint;
  const std::uint64_t key = keyOf(stones_.least(), b_.toMove());
  ProofNumbers n = numbersOf(key);
  while (!aborted_ && n.proof != 0 && n.disproof != 0) n = search(key, infinity, infinity, 0);
  if (aborted_) return Answer::unknown;
  if (move) *move = rootMove_;
  return n.proof == 0 ? Answer::yes : Answer::no;
}

SolveResult Solver::run() {
  SolveResult result;
  const std::uint8_t me = b_.toMove();
  Point move = SearchBoard::passPoint;
  const Answer win = attackerWins(me, &move);
  if (win == Answer::yes) {
    result.proof = Proof::win;
    result.move = move;
  } else if (win == Answer::no) {
    if (!limits_.passing) {
      // Every line ends in a capture or a suicide: no win is a loss.
      result.proof = Proof::loss;
    } else if (b_.lastWasPass()) {
      result.proof = Proof::draw;  // a second pass ends it so
    } else {
      // The opponent attacks: proven means every move of ours loses, a
      // disproof names a move after which the opponent does not win.
      const Answer loss = attackerWins(opponent(me), &move);
      if (loss == Answer::yes) result.proof = Proof::loss;
      if (loss == Answer::no) {
        result.proof = Proof::draw;
        result.move = move;
      }
    }
  }
  result.nodes = nodes_;
  return result;
}

}  // namespace

SolveResult solve(SearchBoard& b, const SolveLimits& limits) {
  Solver solver(b, limits);
  return solver.run();
}
