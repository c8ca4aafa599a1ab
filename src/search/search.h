#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

#include "player/coefficients.h"
#include "player/player_settings.h"
#include "search/search_board.h"

// Scores of the search, from the side to move's view. Won and lost
// positions lie outside the band any evaluation reaches: a capture at ply k
// (the root's own move is ply 0) scores winScore - k for the side that makes
// it, so a shorter win scores higher and a longer loss lower.
inline constexpr int winScore = 1000000;
inline constexpr int maxPly = 400;
inline constexpr int evaluationBound = winScore / 2;  // |evaluation| stays below this

constexpr bool isWinScore(int score) { return score > winScore - maxPly; }
constexpr bool isLossScore(int score) { return score < -winScore + maxPly; }

// Set by another thread when a search's answer is no longer wanted: the
// search ends as if its budget were spent.
using StopFlag = std::atomic<bool>;

// A bound that holds whatever the budget: the controller's clock, or a
// stop from another thread. Checked now and then, so that a budget the
// bound does not cut gives exactly the same search.
struct HardBound {
  std::optional<std::chrono::steady_clock::time_point> deadline;
  const StopFlag* stop = nullptr;
  bool reached() const {
    return (stop && stop->load(std::memory_order_relaxed)) ||
           (deadline && std::chrono::steady_clock::now() >= *deadline);
  }
};

// What the search may spend on one move: the time, and a node budget that
// when above 0 is the only limit, so that the same position and seed give
// the same move on any machine.
struct SearchLimits {
  int thinkMs = defaultThinkMs;
  std::uint64_t nodeBudget = 0;
  std::uint32_t seed = 0;  // breaks ties between equal root moves
  int maxDepth = 64;       // nominal depth of the deepest iteration
  // What a draw costs the root's side, in evaluation units (100 per unit of
  // the weighted sum): a draw is worth less than an even position.
  int drawContempt = 200;
  // Weight of each safe point the side to move has more than its opponent
  // (see safePoints), beside the twelve coefficients: who runs out of safe
  // moves first must pass or put itself in atari.
  double safePointWeight = startSafePointWeight;
  HardBound bound = {};
};

enum class Proof { unknown, win, loss, draw };

struct SearchResult {
  SearchBoard::Point move = SearchBoard::passPoint;  // passPoint: pass
  int score = 0;
  Proof proof = Proof::unknown;  // what the score proves about the root
  int depth = 0;                 // deepest iteration completed
  std::uint64_t nodes = 0;
};

// Alpha-beta with iterative deepening over the moves of the side to move,
// later moves read with a null window first and quiet ones late in the
// order one ply shallower (read again in full when they do better); ataris
// come first, at the root too, so that a chase that wins is found even
// when the first iteration cannot finish. Captures end a line as a win; a
// move that puts an own string in atari or removes own stones is never read
// (passing is never worse); strings in atari are answered at no cost of
// depth, and past the nominal depth only ataris and their answers are read. Proven scores go to the transposition
// table and hold at every depth. The root plays a proven win by its shortest
// line and never a move it proved lost while another one is not, also
// when the budget ends an iteration right after such a proof.
// b is restored before the call returns.
SearchResult searchMove(SearchBoard& b, const SearchLimits& limits, const CoefficientSet& weights);
