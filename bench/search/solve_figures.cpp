// The solver on small boards, one core: the cross-cut in the centre (black
// on one diagonal, white on the other, black to move) and the empty board,
// under the game's rules (passing allowed, two passes draw) and under the
// rules without passing (a side with no move that keeps its stones out of
// atari must play into atari).
// Usage: kavanto_solve_figures [SECONDS [LARGEST [SMALLEST [RULES [BOARDS]]]]]
//   RULES: both (default), passing or no-passing; BOARDS: both (default), cross or empty.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "board/board.h"
#include "search/solver.h"

namespace {
const char* proofText(Proof p) {
  switch (p) {
    case Proof::win: return "win for black";
    case Proof::loss: return "win for white";
    case Proof::draw: return "draw";
    case Proof::unknown: break;
  }
  return "unknown";
}

void run(const char* name, const board& start, int seconds, bool passing) {
  SearchBoard b(start, colour::black);
  SolveLimits limits;
  limits.milliseconds = seconds * 1000;
  limits.tableBits = 25;
  limits.passing = passing;
  const auto t0 = std::chrono::steady_clock::now();
  const SolveResult r = solve(b, limits);
  const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::printf("%-16s %-11s %-14s", name, passing ? "passing" : "no passing", proofText(r.proof));
  if (r.proof == Proof::win && r.move != SearchBoard::passPoint)
    std::printf(" (%d,%d)", b.xOf(r.move), b.yOf(r.move));
  else
    std::printf("      ");
  std::printf("  %12llu nodes  %8.2f s  %6.2f M nodes/s\n", static_cast<unsigned long long>(r.nodes),
              spent, static_cast<double>(r.nodes) / spent / 1e6);
  std::fflush(stdout);
}

bool chosen(const char* choice, const char* name) {
  return std::strcmp(choice, "both") == 0 || std::strcmp(choice, name) == 0;
}
}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
  const int largest = argc > 2 ? std::atoi(argv[2]) : 7;
  const int smallest = argc > 3 ? std::atoi(argv[3]) : 4;
  const char* rules = argc > 4 ? argv[4] : "both";
  const char* boards = argc > 5 ? argv[5] : "both";
  for (int n = smallest; n <= largest; ++n) {
    board cross(n, n);
    const int c = n / 2;
    cross[c][c] = colour::black;
    cross[c + 1][c + 1] = colour::black;
    cross[c + 1][c] = colour::white;
    cross[c][c + 1] = colour::white;
    char name[40];
    for (const bool passing : {true, false}) {
      if (!chosen(rules, passing ? "passing" : "no-passing")) continue;
      if (chosen(boards, "cross")) {
        std::snprintf(name, sizeof name, "%dx%d cross-cut", n, n);
        run(name, cross, seconds, passing);
      }
      if (chosen(boards, "empty")) {
        std::snprintf(name, sizeof name, "%dx%d empty", n, n);
        run(name, board(n, n), seconds, passing);
      }
    }
  }
}
