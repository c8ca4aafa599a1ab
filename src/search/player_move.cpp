/*
 * Chooses a computer player's move by level. For the searching level, meisterMove copies the board
 * and calls readAhead, which may try the solver first and then gives searchMove what is left of
 * the budget. Other levels go to computerMove.
 */
#include "search/player_move.h"

#include <algorithm>

#include "search/search_board.h"
#include "search/solver.h"

SearchLimits searchLimitsOf(const PlayerSettings& settings) {
  SearchLimits limits;
  limits.thinkMs = settings.thinkMs > 0 ? settings.thinkMs : 1;
  limits.nodeBudget = settings.nodeBudget;
  limits.seed = settings.seed;
  limits.safePointWeight = settings.safePointWeight;
  // The deadline is a fixed moment counted from this call; with clockMs at 0 or below none is set
  // here.
  if (settings.clockMs > 0)
    limits.bound.deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(settings.clockMs);
  return limits;
}

CoefficientSet leafWeightsOf(const PlayerSettings& settings) {
  CoefficientSet weights = settings.coefficients;
  // Odd places hold the opponent's features: a weight of 0.5 at place 1 becomes 1.0, while place 0
  // stays.
  if (settings.aggressive)
    for (std::size_t i = 1; i < weights.size(); i += 2) weights[i] *= 2.0;
  return weights;
}

namespace {
// With this few empty points left the solver may settle the game.
constexpr int solverEmptyPoints = 30;

// A quarter of the budget for the solver on a small position; its proof of
// a draw is final, and its winning move stands in when the search finds no
// win of its own.
SearchResult readAhead(SearchBoard& b, const PlayerSettings& settings, const StopFlag* stop) {
  SearchLimits limits = searchLimitsOf(settings);
  limits.bound.stop = stop;
  SolveResult proof;
  if (b.emptyCount() <= solverEmptyPoints) {
    SolveLimits solveLimits;
    solveLimits.milliseconds = std::max(1, limits.thinkMs / 4);
    solveLimits.nodeBudget = limits.nodeBudget / 4;
    // A budget of 3 divides to 0, which would read as no budget, so the solver gets 1.
    if (limits.nodeBudget > 0 && solveLimits.nodeBudget == 0) solveLimits.nodeBudget = 1;
    solveLimits.tableBits = 18;
    // Solver and search share one deadline and stop flag.
    solveLimits.bound = limits.bound;
    proof = solve(b, solveLimits);
    if (proof.proof == Proof::draw) {
      SearchResult drawn;
      drawn.move = proof.move;
      drawn.proof = Proof::draw;
      drawn.nodes = proof.nodes;
      return drawn;
    }
    limits.thinkMs = std::max(1, limits.thinkMs - solveLimits.milliseconds);
    // At least one position stays for the search, and the unsigned number cannot wrap: 200000 less
    // 50000 solved leaves 150000.
    if (limits.nodeBudget > 0) limits.nodeBudget -= std::min(limits.nodeBudget - 1, proof.nodes);
  }
  SearchResult result = searchMove(b, limits, leafWeightsOf(settings));
  // Only move and proof are replaced; score and depth remain the search's. A loss proved by the
  // solver changes nothing here.
  if (proof.proof == Proof::win && result.proof != Proof::win) {
    result.move = proof.move;
    result.proof = Proof::win;
  }
  result.nodes += proof.nodes;
  return result;
}
}  // namespace

stone meisterMove(const game& record, std::uint8_t colour, const PlayerSettings& settings,
                  const MoveAllowed& allowed, SearchResult* details, const StopFlag* stop) {
  return meisterMove(SearchBoard(record), colour, settings, allowed, details, stop);
}

stone meisterMove(const SearchBoard& start, std::uint8_t colour, const PlayerSettings& settings,
                  const MoveAllowed& allowed, SearchResult* details, const StopFlag* stop) {
  SearchBoard b = start;
  b.setToMove(colour);
  const SearchResult result = readAhead(b, settings, stop);
  // Filled before the checks below, so details may name a point although a pass is returned.
  if (details) *details = result;
  if (result.move == SearchBoard::passPoint) return stone(colour);
  const stone move(colour, b.xOf(result.move), b.yOf(result.move));
  return allowed(move) ? move : stone(colour);
}

stone playerMove(const game& record, std::uint8_t colour, const PlayerSettings& settings,
                 const MoveChooser& choose, const MoveAllowed& allowed, const StopFlag* stop) {
  // Only this branch hands on the stop flag; computerMove runs without it.
  if (settings.level == meisterLevel) return meisterMove(record, colour, settings, allowed, nullptr, stop);
  return computerMove(record.current(), colour, settings, choose, allowed);
}
