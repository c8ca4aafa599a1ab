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
  assert(move.colour == black || move.colour == white);
  if (over()) return verdict::over;
  if (move.x < 1) return verdict::ok;
  const board& current = game_->current();
  if (!current.onBoard(move.x, move.y)) return verdict::offBoard;
  if (current.at(move.x, move.y) != empty) return verdict::occupied;
  const board after = current.place(move);
  for (const board& earlier : game_->boards())
    if (earlier == after) return verdict::repetition;
  return verdict::ok;
}

verdict Referee::play(const stone& move) {
  const verdict v = check(move);
  if (v != verdict::ok) return v;
  record(move);
  return v;
}

void Referee::record(const stone& move) {
  const bool secondPass = move.x < 1 && !moves_.empty() && moves_.back().x < 1;
  const stone entry = move.x < 1 ? stone(move.colour) : stone(move.colour, move.x, move.y);
  game_->setToMove(entry.colour);
  stones removed;
  const int recorded = game_->play(entry, &removed);
  assert(recorded == 1);
  (void)recorded;
  moves_.push_back(entry);
  if (entry.x >= 1 && removed.count() > 0) {
    // place() lists opponent groups first and the mover's own only when it
    // captured nothing, so the first record tells the two cases apart.
    const bool self = removed[0].colour == entry.colour;
    ending_ = self ? ending::selfCapture : ending::capture;
    winner_ = self ? opponent(entry.colour) : entry.colour;
    captured_ = removed;
  } else if (secondPass) {
    ending_ = ending::passes;
  }
}

bool Referee::undo() {
  if (moves_.empty()) return false;
  std::vector<stone> kept(moves_.begin(), moves_.end() - 1);
  Referee fresh(size_, startPos_);
  for (const stone& move : kept) fresh.record(move);
  *this = std::move(fresh);
  return true;
}
