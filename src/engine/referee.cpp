/*
 * Keeps one game with its move list, ending, winner and captured stones. play asks check first and
 * records only what passes; record is the one place that appends moves and sets the result, and
 * undo relies on it to rebuild the state.
 */
#include "engine/referee.h"

#include <cassert>

#include "record/start_position.h"

Referee::Referee(int size, int startPos) : size_(size), startPos_(startPos) {
  if (startPos == 0)
    game_ = std::make_unique<game>(size, size, 0);
  else
    game_ = newStartGame(startPos);
}

Referee Referee::emptyBoard(int size) { return Referee(size, 0); }

Referee Referee::fromStart(int startPos) {
  // Corrected before both uses below, so that size and start position agree.
  if (startPos != 2 && startPos != 3) startPos = 1;
  return Referee(startPositionFor(startPos).size, startPos);
}

Verdict Referee::check(const stone& move) const {
  assert(move.colour == colour::black || move.colour == colour::white);
  // Tested first, so even a pass is refused after the end.
  if (over()) return Verdict::over;
  if (move.x < 1) return Verdict::ok;
  if (!game_->current().onBoard(move.x, move.y)) return Verdict::offBoard;
  switch (game_->outcome(move)) {
    case MoveOutcome::occupied: return Verdict::occupied;
    case MoveOutcome::repetition: return Verdict::repetition;
    default: return Verdict::ok;
  }
}

Verdict Referee::play(const stone& move) {
  const Verdict v = check(move);
  if (v != Verdict::ok) return v;
  record(move);
  return v;
}

void Referee::record(const stone& move) {
  const stone entry = move.x < 1 ? stone(move.colour) : stone(move.colour, move.x, move.y);
  // The side to move follows the stone's colour; check does not test whose turn it is.
  game_->setToMove(entry.colour);
  stones removed;
  const MoveOutcome outcome = game_->apply(entry, &removed);
  assert(!isRefused(outcome));
  moves_.push_back(entry);
  switch (outcome) {
    case MoveOutcome::capture: ending_ = Ending::capture; break;
    case MoveOutcome::selfCapture: ending_ = Ending::selfCapture; break;
    case MoveOutcome::secondPass: ending_ = Ending::passes; break;
    default: return;
  }
  winner_ = winnerOf(outcome, entry.colour);
  if (!removed.isEmpty()) captured_ = removed;
}

bool Referee::undo() {
  if (moves_.empty()) return false;
  std::vector<stone> kept(moves_.begin(), moves_.end() - 1);
  Referee fresh(size_, startPos_);
  // Replaying from the start also clears ending, winner and captures. These moves were accepted
  // before, so record is called without check.
  for (const stone& move : kept) fresh.record(move);
  *this = std::move(fresh);
  return true;
}
