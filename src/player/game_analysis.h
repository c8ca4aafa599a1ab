#pragma once

#include <cstdint>
#include <vector>

#include "board/stone.h"
#include "player/move_reasons.h"

// What an analysis of a finished or unfinished game found, position by
// position: the move the reading chose, its result and how deep it read.
// Index k is the position after k moves past the setup.
struct PositionAnalysis {
  std::uint8_t toMove = colour::black;
  stone best{colour::empty};  // all zero: a pass, or nothing to play after the game's end
  // From the side to move's view: 100 per unit of the weighted sum, and
  // whether the result is proven. After the game's end: the result itself.
  int score = 0;
  ReadingOutcome outcome = ReadingOutcome::estimate;
  int depth = 0;
  std::uint64_t positions = 0;
  bool over = false;  // the game ended before this position; nothing was read
  friend bool operator==(const PositionAnalysis&, const PositionAnalysis&) = default;
};

struct GameAnalysis {
  std::uint64_t budget = 0;  // positions read at most per position
  std::vector<PositionAnalysis> positions;
  friend bool operator==(const GameAnalysis&, const GameAnalysis&) = default;
};

// The outcome from black's view.
ReadingOutcome blackOutcome(const PositionAnalysis& p);
// How good the position looks for black, from -1 (lost) to 1 (won); a
// proven result is exactly -1, 0 or 1, an estimate lies strictly between.
double blackEstimate(const PositionAnalysis& p);

// A move after which the mover's won or drawn position was lost: proven, or
// by a clear drop of the estimate. `better` is the move the analysis chose
// instead (x 0 when it chose the move played, or a pass).
struct ThrownAway {
  int move = 0;  // 1 for the first move after the setup
  std::uint8_t mover = colour::black;
  stone better{colour::empty};
  bool proven = false;  // the loss after it is proven
  friend bool operator==(const ThrownAway&, const ThrownAway&) = default;
};
// `moves` are the game's moves after the setup, as many as the analysis has
// positions less one (or more: those beyond are not judged).
std::vector<ThrownAway> thrownAwayMoves(const GameAnalysis& analysis,
                                        const std::vector<stone>& moves);
