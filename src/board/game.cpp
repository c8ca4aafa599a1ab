/*
 * Keeps the record of a game: each recorded move adds a stone to moves_, a copy of the resulting
 * position to boards_ and a step to the turn counter. Stones go through stoneOutcome, which plays
 * them on a trial board and refuses a taken point or a repeated position; passes skip those tests.
 * trymove and outcome stop there, while apply goes on to change current_ and call record.
 */
#include "board/game.h"

#include <new>

#include "base/fatal_error.h"

namespace {

// place() lists the opponent's groups first and the mover's own only when it
// captured nothing, so the first record tells the two apart.
MoveOutcome removalOutcome(const stone& move, const stones& removed) {
  if (removed.isEmpty()) return MoveOutcome::none;
  return removed[0].colour == move.colour ? MoveOutcome::selfCapture : MoveOutcome::capture;
}

bool isPass(const stone& move) { return move.x < 1; }

}  // namespace

game::game(int width, int height, int handicap)
    : current_(width, height), blackmoves_(handicap > 0 ? handicap : 1) {}

MoveOutcome game::passOutcome() const {
  return !moves_.empty() && isPass(moves_.back()) ? MoveOutcome::secondPass : MoveOutcome::none;
}

// A point off the board reads as edge, so the first test refuses it as occupied too. Once a move
// is recorded the newest board equals current_, so a lone stone that removes only itself is a
// repetition.
MoveOutcome game::stoneOutcome(const stone& move, board& after, stones* removed) const {
  if (current_.at(move.x, move.y) != colour::empty) return MoveOutcome::occupied;
  stones own;
  stones& list = removed ? *removed : own;
  after = current_.place(move, &list);
  for (auto it = boards_.rbegin(); it != boards_.rend(); ++it)
    if (*it == after) return MoveOutcome::repetition;
  return removalOutcome(move, list);
}

int game::trymove(const stone& move, board& out, stones* captured) const {
  if (move.colour != toMove()) return 0;
  return isRefused(stoneOutcome(move, out, captured)) ? 0 : 1;
}

bool game::isLegal(const stone& move) const {
  // Tested first because trymove would see a pass as a point off the board and refuse it.
  if (isPass(move)) return true;
  board after;
  return trymove(move, after) == 1;
}

MoveOutcome game::outcome(const stone& move, stones* removed) const {
  if (isPass(move)) return passOutcome();
  board after;
  return stoneOutcome(move, after, removed);
}

MoveOutcome game::apply(const stone& move, stones* removed) {
  if (isPass(move)) {
    // Judged before record appends this pass, which would otherwise count as its own predecessor.
    const MoveOutcome result = passOutcome();
    record(move);
    return result;
  }
  if (move.colour != toMove()) return MoveOutcome::notToMove;
  board after;
  const MoveOutcome result = stoneOutcome(move, after, removed);
  if (isRefused(result)) return result;
  // Must precede record, which copies current_ into boards_.
  current_ = std::move(after);
  record(move);
  return result;
}

int game::play(const stone& move, stones* captured) {
  return isRefused(apply(move, captured)) ? 0 : 1;
}

void game::record(const stone& move) {
  try {
    moves_.push_back(move);
  } catch (const std::bad_alloc&) {
    FatalError("memory allocation error (newmoves)");
  }
  // With a handicap of 2 the counter runs 2, 1, 0, 1, 0: black, black, white, black, white.
  if (--blackmoves_ < 0) blackmoves_ = 1;
  addboard(current_);
}

MoveOutcome game::lastMoveOutcome() const {
  const int n = nmoves();
  if (n == 0) return MoveOutcome::none;
  const stone& last = moves_[n - 1];
  if (isPass(last))
    return n >= 2 && isPass(moves_[n - 2]) ? MoveOutcome::secondPass : MoveOutcome::none;
  // The history holds the board before the last move, or it was the first.
  const board before = n >= 2 ? boards_[n - 2] : board(current_.width(), current_.height());
  stones removed;
  before.place(last, &removed);
  return removalOutcome(last, removed);
}

std::unique_ptr<game> game::upTo(int n) const {
  std::unique_ptr<game> copy(new game(*this));
  // undo(0) is refused on an empty record, so a full-length copy bypasses it.
  if (n != nmoves() && !copy->undo(nmoves() - n)) return nullptr;
  return copy;
}

void game::addboard(const board& b) {
  try {
    boards_.push_back(b);
  } catch (const std::bad_alloc&) {
    FatalError("memory allocation error (newboards)");
  }
}

void game::markSetup() {
  setupMoves_ = nmoves();
  setupToMove_ = toMove();
}

// With 5 moves recorded, 3 of them setup, n can be at most 2.
int game::undo(int n) {
  // Taking back every move (or none of none) leaves no board to restore.
  if (n < 0 || n > nmoves() || n > nboards() || n >= nboards() || nmoves() - n < setupMoves_)
    return 0;
  moves_.resize(moves_.size() - n);
  if (n % 2 == 1) blackmoves_ = blackmoves_ == 0 ? 1 : 0;
  boards_.resize(boards_.size() - n);
  current_ = boards_.back();
  return 1;
}
