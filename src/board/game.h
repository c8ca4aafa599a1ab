#pragma once

#include <memory>
#include <vector>

#include "board/board.h"
#include "board/move_outcome.h"
#include "board/stone.h"
#include "board/stones.h"

// The record of one game: the current board, every move (passes included),
// the board after each move, and whose turn it is. Not copied by accident:
// upTo is the one copy, of an earlier state.
class game {
 public:
  // handicap: black moves before white's first; 0 counts as 1.
  game(int width, int height, int handicap);
  game& operator=(const game&) = delete;

  const board& current() const { return current_; }
  const std::vector<stone>& moves() const { return moves_; }
  const std::vector<board>& boards() const { return boards_; }
  int nmoves() const { return static_cast<int>(moves_.size()); }
  int nboards() const { return static_cast<int>(boards_.size()); }
  // Black is to move while this is above 0.
  int blackmoves() const { return blackmoves_; }
  std::uint8_t toMove() const { return blackmoves_ > 0 ? colour::black : colour::white; }
  // Hands the turn to `colour` for one move, for protocols in which either
  // side may move next; a colour already to move keeps its count.
  void setToMove(std::uint8_t colour) {
    if (colour != toMove()) blackmoves_ = colour == colour::black ? 1 : 0;
  }

  // 1 when the move is legal (free point, side to move, no earlier board
  // recreated); records nothing. out and captured are untouched when the
  // point or the colour is wrong, and hold place's result on a repetition.
  int trymove(const stone& move, board& out, stones* captured = nullptr) const;
  // Records a legal move, or any pass (x below 1) without a test; 1 when recorded.
  int play(const stone& move, stones* captured = nullptr);
  // Whether play() would record the move: any pass, or a stone that trymove
  // accepts.
  bool isLegal(const stone& move) const;
  // What the move would do, whoever is to move (the turn is trymove's and
  // apply's test, not this one's); records nothing. For a stone, `removed`
  // gets place's list as trymove fills `captured`; a pass leaves it alone.
  MoveOutcome outcome(const stone& move, stones* removed = nullptr) const;
  // Records the move as play() does and tells what it did; a refused move
  // (notToMove included) records nothing.
  MoveOutcome apply(const stone& move, stones* removed = nullptr);
  // What the newest recorded move did (none when there is none), replayed on
  // the board before it.
  MoveOutcome lastMoveOutcome() const;
  // Takes back n moves; refused (0) when that would leave no board to restore.
  int undo(int n);
  // A copy of the record as undo leaves it with only its first n moves;
  // null when undo would refuse.
  std::unique_ptr<game> upTo(int n) const;

  // The moves recorded so far set the position up rather than play it (a
  // start position's stones, a file's setup stones): moves are counted after
  // them, and a game file writes them as its setup. Undo never goes below it.
  void markSetup();
  int setupMoves() const { return setupMoves_; }
  // Who was to move once the setup stood.
  std::uint8_t setupToMove() const { return setupToMove_; }
  void addboard(const board& b);

 private:
  game(const game&) = default;
  MoveOutcome passOutcome() const;
  // A stone's outcome; `after` gets the board after it unless the point is taken.
  MoveOutcome stoneOutcome(const stone& move, board& after, stones* removed) const;
  void record(const stone& move);

  board current_;
  std::vector<stone> moves_;
  std::vector<board> boards_;
  int blackmoves_;
  int setupMoves_ = 0;
  std::uint8_t setupToMove_ = colour::black;
};
