#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/board.h"
#include "board/game.h"
#include "board/stone.h"
#include "board/stones.h"

// How a first-capture game ended.
enum class Ending {
  none,         // still running
  capture,      // the mover took stones and wins
  selfCapture,  // the mover removed its own group and loses
  passes,       // two passes in a row: a draw
};

// Why a move was not recorded.
enum class Verdict { ok, offBoard, occupied, repetition, over };

// A first-capture game on a `game` record: moves of either colour in any
// order (the colour played becomes the side that moved), the end at the first
// capture or the second pass in a row, and undo back to the start position.
class Referee {
 public:
  // An empty size x size board, black to move.
  static Referee emptyBoard(int size);
  // One of the three start positions, set up as a new game does (other values give 1).
  static Referee fromStart(int startPos);

  Referee(Referee&&) noexcept = default;
  Referee& operator=(Referee&&) noexcept = default;

  int size() const { return size_; }
  int startPos() const { return startPos_; }  // 0 for an empty board
  const game& record() const { return *game_; }
  const board& position() const { return game_->current(); }
  std::uint8_t toMove() const { return game_->toMove(); }
  // The moves after the setup, passes as stone(colour) with x 0.
  const std::vector<stone>& moves() const { return moves_; }

  // What play() would say, changing nothing. A pass is always ok while the
  // game runs.
  Verdict check(const stone& move) const;
  // Records the move of move.colour (black or white) when check() allows it.
  Verdict play(const stone& move);
  // Takes back the newest move after the setup, reopening an ended game.
  bool undo();

  bool over() const { return ending_ != Ending::none; }
  Ending howEnded() const { return ending_; }
  std::uint8_t winner() const { return winner_; }  // 0 while running or after a draw
  // The stones the ending move removed; empty otherwise.
  const stones& captured() const { return captured_; }

 private:
  Referee(int size, int startPos);
  void record(const stone& move);

  int size_;
  int startPos_;
  std::unique_ptr<game> game_;
  std::vector<stone> moves_;
  Ending ending_ = Ending::none;
  std::uint8_t winner_ = 0;
  stones captured_;
};
