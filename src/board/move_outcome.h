#pragma once

#include <cstdint>

#include "board/stone.h"

// What a move does to a first-capture game: the first move that removes
// stones ends it, and so does a pass right after a pass.
enum class MoveOutcome {
  none,         // recorded; the game goes on
  capture,      // recorded; it took opponent stones: the mover wins
  selfCapture,  // recorded; it removed only the mover's own stones: the opponent wins
  secondPass,   // recorded; a pass right after a pass: a draw
  occupied,     // refused: the point is taken or off the board
  notToMove,    // refused: the stone is not of the side to move
  repetition,   // refused: the board after it was there before
};

constexpr bool isRefused(MoveOutcome outcome) {
  return outcome == MoveOutcome::occupied || outcome == MoveOutcome::notToMove ||
         outcome == MoveOutcome::repetition;
}

constexpr bool endsGame(MoveOutcome outcome) {
  return outcome == MoveOutcome::capture || outcome == MoveOutcome::selfCapture ||
         outcome == MoveOutcome::secondPass;
}

// The side that wins by a move of `mover` with this outcome; empty after a
// draw, while the game goes on and for a refused move.
constexpr std::uint8_t winnerOf(MoveOutcome outcome, std::uint8_t mover) {
  if (outcome == MoveOutcome::capture) return mover;
  if (outcome == MoveOutcome::selfCapture) return opponent(mover);
  return colour::empty;
}
