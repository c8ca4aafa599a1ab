#include "board/game.h"

#include <new>

#include "base/fatal_error.h"

game::game(int width, int height, int handicap)
    : current_(width, height), blackmoves_(handicap > 0 ? handicap : 1) {}

int game::trymove(const stone& move, board& out, stones* captured) const {
  if (current_.at(move.x, move.y) != empty) return 0;
  if (move.colour != toMove()) return 0;
  out = current_.place(move, captured);
  for (auto it = boards_.rbegin(); it != boards_.rend(); ++it)
    if (*it == out) return 0;
  return 1;
}

int game::play(const stone& move, stones* captured) {
  if (move.x >= 1) {
    board after(current_.width(), current_.height());
    if (!trymove(move, after, captured)) return 0;
    current_ = std::move(after);
  }
  try {
    moves_.push_back(move);
  } catch (const std::bad_alloc&) {
    FatalError("memory allocation error (newmoves)");
  }
  if (--blackmoves_ < 0) blackmoves_ = 1;
  addboard(current_);
  return 1;
}

void game::addboard(const board& b) {
  try {
    boards_.push_back(b);
  } catch (const std::bad_alloc&) {
    FatalError("memory allocation error (newboards)");
  }
}

int game::undo(int n) {
  // Taking back every move (or none of none) leaves no board to restore.
  if (n < 0 || n > nmoves() || n > nboards() || n >= nboards()) return 0;
  moves_.resize(moves_.size() - n);
  if (n % 2 == 1) blackmoves_ = blackmoves_ == 0 ? 1 : 0;
  boards_.resize(boards_.size() - n);
  current_ = boards_.back();
  return 1;
}
