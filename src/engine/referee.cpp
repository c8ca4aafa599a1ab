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
  if (startPos != 2 && startPos != 3) startPos = 1;
  return Referee(startPositionFor(startPos).size, startPos);
}

verdict Referee::check(const stone& move) const {
  assert(move.colour == colour::black || move.colour == colour::white);
  if (over()) return verdict::over;
  if (move.x < 1) return verdict::ok;
  if (!game_->current().onBoard(move.x, move.y)) return verdict::offBoard;
  switch (game_->outcome(move)) {
    case MoveOutcome::occupied: return verdict::occupied;
    case MoveOutcome::repetition: return verdict::repetition;
    default: return verdict::ok;
  }
}

verdict Referee::play(const stone& move) {
  const verdict v = check(move);
  if (v != verdict::ok) return v;
  record(move);
  return v;
}

void Referee::record(const stone& move) {
  const stone entry = move.x < 1 ? stone(move.colour) : stone(move.colour, move.x, move.y);
  game_->setToMove(entry.colour);
  stones removed;
  const MoveOutcome outcome = game_->apply(entry, &removed);
  assert(!isRefused(outcome));
  moves_.push_back(entry);
  switch (outcome) {
    case MoveOutcome::capture: ending_ = ending::capture; break;
    case MoveOutcome::selfCapture: ending_ = ending::selfCapture; break;
    case MoveOutcome::secondPass: ending_ = ending::passes; break;
    default: return;
  }
  winner_ = winnerOf(outcome, entry.colour);
  if (!removed.isEmpty()) captured_ = removed;
}

bool Referee::undo() {
  if (moves_.empty()) return false;
  std::vector<stone> kept(moves_.begin(), moves_.end() - 1);
  Referee fresh(size_, startPos_);
  for (const stone& move : kept) fresh.record(move);
  *this = std::move(fresh);
  return true;
}
