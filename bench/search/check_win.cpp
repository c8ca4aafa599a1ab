// Checks the solver's proof that black wins the cross-cut, apart from the
// solver: black's moves come from it, but every answer of white's (every
// legal stone and, with passing, the pass) is tried with the game's own
// rules, and every line must end in a capture by black. Positions already
// checked are not checked again.
// Usage: kavanto_check_win [SIZE [RULES]]   RULES: passing (default) or no-passing
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_set>

#include "board/game.h"
#include "search/solver.h"
#include "search/zobrist.h"

namespace {

class WinCheck {
 public:
  explicit WinCheck(bool passing) : passing_(passing) {}
  bool blackMoves(game& g);
  long blackPositions() const { return blackPositions_; }
  long whitePositions() const { return whitePositions_; }

 private:
  bool whiteMoves(game& g);
  bool fails(const char* why) {
    std::printf("not a win: %s\n", why);
    return false;
  }

  bool passing_;
  std::unordered_set<std::uint64_t> checked_;  // positions with black to move
  long blackPositions_ = 0;
  long whitePositions_ = 0;
};

bool WinCheck::whiteMoves(game& g) {
  ++whitePositions_;
  const std::uint8_t me = g.toMove();
  const board& now = g.current();
  for (int x = 1; x <= now.width(); ++x)
    for (int y = 1; y <= now.height(); ++y) {
      const stone move(me, x, y);
      const MoveOutcome o = g.outcome(move);
      if (isRefused(o) || o == MoveOutcome::selfCapture) continue;
      if (o == MoveOutcome::capture) return fails("white captures");
      g.apply(move);
      const bool won = blackMoves(g);
      g.undo(1);
      if (!won) return false;
    }
  if (!passing_) return true;
  const stone pass(me);
  if (g.outcome(pass) == MoveOutcome::secondPass) return fails("two passes");
  g.apply(pass);
  const bool won = blackMoves(g);
  g.undo(1);
  return won;
}

bool WinCheck::blackMoves(game& g) {
  const std::uint64_t key = zobristHash(g.current());
  if (checked_.count(key) != 0) return true;
  ++blackPositions_;
  SearchBoard b(g);
  SolveLimits limits{100000, 2000000, 16};
  limits.passing = passing_;
  SolveResult r = solve(b, limits);
  if (r.proof == Proof::unknown) {
    limits.nodeBudget = 200000000;
    limits.tableBits = 24;
    r = solve(b, limits);
  }
  if (r.proof != Proof::win) return fails("the solver finds no win");
  if (r.move == SearchBoard::passPoint) return fails("a pass named as the win");
  const stone move(g.toMove(), b.xOf(r.move), b.yOf(r.move));
  const MoveOutcome o = g.outcome(move);
  bool won = o == MoveOutcome::capture;
  if (o == MoveOutcome::none) {
    g.apply(move);
    won = whiteMoves(g);
    g.undo(1);
  } else if (!won) {
    return fails("the winning move is refused or loses");
  }
  if (won) checked_.insert(key);
  return won;
}

}  // namespace

int main(int argc, char** argv) {
  const int n = argc > 1 ? std::atoi(argv[1]) : 6;
  const bool passing = argc <= 2 || std::strcmp(argv[2], "no-passing") != 0;
  if (n < 2 || n > 19) return 2;
  game g(n, n, 0);
  const int c = n / 2;
  g.apply(stone(colour::black, c, c));
  g.apply(stone(colour::white, c + 1, c));
  g.apply(stone(colour::black, c + 1, c + 1));
  g.apply(stone(colour::white, c, c + 1));
  WinCheck check(passing);
  const bool won = check.blackMoves(g);
  std::printf("%dx%d cross-cut, %s: %s (%ld positions with black to move, %ld with white)\n", n, n,
              passing ? "passing" : "no passing", won ? "checked, a win for black" : "not checked",
              check.blackPositions(), check.whitePositions());
  return won ? 0 : 1;
}
