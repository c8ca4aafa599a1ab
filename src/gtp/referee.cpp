/*
 * Keeps one game under first-capture rules, from setup through play to its end, and the moves a
 * controller still sends afterwards. Until the end, play checks a move and record applies it to
 * game_. Once the game is over, playAfterEnd stores moves in lateMoves_ and the boards they lead
 * to in lateStones_, and leaves game_ as it ended. position, toMove and undo look at the late
 * moves first and fall back on game_.
 */
#include "gtp/referee.h"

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

// A late pass adds no entry to lateStones_, so the last entry is still the current board after
// one.
const board& Referee::position() const {
  return lateStones_.empty() ? game_->current() : lateStones_.back().after;
}

std::uint8_t Referee::toMove() const {
  return lateMoves_.empty() ? game_->toMove() : opponent(lateMoves_.back().colour);
}

// The move list is tested as well as the board because a pass leaves the board empty and yet
// begins the game.
bool Referee::canSetUp() const {
  return moves_.empty() && handicap_.empty() && setup_.empty() &&
         game_->current() == board(size_, size_);
}

bool Referee::setUp(const std::vector<stone>& blackStones) {
  if (!canSetUp()) return false;
  // All stones are tried on a separate board first, so a repeated or outside point is found before
  // game_ changes.
  board picture(size_, size_);
  for (const stone& s : blackStones) {
    if (!picture.onBoard(s.x, s.y) || picture.at(s.x, s.y) != colour::empty) return false;
    picture += stone(colour::black, s.x, s.y);
  }
  // Black stones alone on a board with a free point always keep a liberty.
  if (blackStones.size() >= static_cast<std::size_t>(size_ * size_)) return false;
  for (const stone& s : blackStones) {
    // Playing a stone passes the turn, so black is set again before each one.
    game_->setToMove(colour::black);
    game_->play(stone(colour::black, s.x, s.y));
    handicap_.push_back(stone(colour::black, s.x, s.y));
  }
  game_->setToMove(colour::white);
  return true;
}

bool Referee::setUpPosition(const std::vector<stone>& position, std::uint8_t next) {
  assert(next == colour::black || next == colour::white);
  if (!canSetUp()) return false;
  // Played aside: a refused setup leaves the game as it was.
  auto placed = std::make_unique<game>(size_, size_, 0);
  // Order matters, as each stone is played against those before it. A pass, with x below 1, is no
  // setup stone and is refused.
  for (const stone& s : position) {
    placed->setToMove(s.colour);
    // Besides a taken or outside point, refused when the stone takes stones
    // off, the other side's or its own: only a stone without a liberty does.
    if (s.x < 1 || placed->apply(s) != MoveOutcome::none) return false;
  }
  placed->setToMove(next);
  // Moves are counted, written and taken back after these stones.
  placed->markSetup();
  game_ = std::move(placed);
  setup_ = position;
  return true;
}

// Captures and self-captures count as ok here: they are legal moves that end the game, which
// record takes note of.
Verdict Referee::check(const stone& move) const {
  assert(move.colour == colour::black || move.colour == colour::white);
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
  // Set from the move itself, so that one colour may play twice in a row.
  game_->setToMove(entry.colour);
  stones removed;
  const MoveOutcome outcome = game_->apply(entry, &removed);
  assert(!isRefused(outcome));
  moves_.push_back(entry);
  switch (outcome) {
    case MoveOutcome::capture: ending_ = Ending::capture; break;
    case MoveOutcome::selfCapture: ending_ = Ending::selfCapture; break;
    case MoveOutcome::secondPass: ending_ = Ending::passes; break;
    // Any other outcome leaves the game open, with no winner or captured stones to store.
    default: return;
  }
  winner_ = winnerOf(outcome, entry.colour);
  if (!removed.isEmpty()) captured_ = removed;
}

// game_ is not told of a resignation; it lives in ending_ and winner_ alone.
bool Referee::resign(std::uint8_t loser) {
  assert(loser == colour::black || loser == colour::white);
  if (over()) return false;
  ending_ = Ending::resignation;
  winner_ = opponent(loser);
  return true;
}

// A late move is simply popped. A move of the game itself is undone by replaying all but the last
// into a new Referee, which also clears the ending, winner and captured stones that the last move
// or a resignation had set.
bool Referee::undo() {
  if (!lateMoves_.empty()) {
    if (lateMoves_.back().x >= 1) lateStones_.pop_back();
    lateMoves_.pop_back();
    return true;
  }
  if (moves_.empty()) return false;
  std::vector<stone> kept(moves_.begin(), moves_.end() - 1);
  Referee fresh(size_, startPos_);
  if (!handicap_.empty()) fresh.setUp(handicap_);
  // The side to move after the setup is read from the old game_, so this has to come before the
  // assignment that replaces it.
  if (!setup_.empty()) fresh.setUpPosition(setup_, game_->setupToMove());
  for (const stone& move : kept) fresh.record(move);
  *this = std::move(fresh);
  return true;
}

Verdict Referee::playAfterEnd(const stone& move) {
  assert(move.colour == colour::black || move.colour == colour::white);
  if (!over()) return Verdict::over;
  if (move.x < 1) {
    lateMoves_.push_back(stone(move.colour));
    return Verdict::ok;
  }
  const stone placed(move.colour, move.x, move.y);
  // This reference and the pointer `before` can point into lateStones_, so both are used up before
  // push_back, which may move its elements.
  const board& now = position();
  if (!now.onBoard(move.x, move.y)) return Verdict::offBoard;
  if (now.at(move.x, move.y) != colour::empty) return Verdict::occupied;
  LateStone late;
  late.after = now.place(placed, &late.removed);
  // After the end a stone that loses its own liberties is refused, unlike during the game, where
  // self-capture is an ending.
  if (late.after.at(move.x, move.y) == colour::empty) return Verdict::suicide;
  const board* before = boardBeforeLastMove();
  if (before && late.after == *before) return Verdict::repetition;
  lateMoves_.push_back(placed);
  lateStones_.push_back(std::move(late));
  return Verdict::ok;
}

// Serves the repetition test after the end, which compares with this one board and not with the
// whole history.
const board* Referee::boardBeforeLastMove() const {
  if (!lateMoves_.empty()) {
    // The stones before the newest move; a pass changed nothing.
    const std::size_t earlier = lateStones_.size() - (lateMoves_.back().x >= 1 ? 1 : 0);
    // With two late stones, the newest move being the second, earlier is 1 and the board after the
    // first is given. With one it is 0, and the board on which the game ended is given.
    return earlier == 0 ? &game_->current() : &lateStones_[earlier - 1].after;
  }
  const std::vector<board>& boards = game_->boards();
  return boards.size() >= 2 ? &boards[boards.size() - 2] : nullptr;
}

std::vector<stone> Referee::movesAfterEnd() const {
  std::vector<stone> list;
  return lateMoves_;
}

// Counts by the colour of the removed stones, not by who played: stones lost to self-capture are
// the opponent's prisoners.
int Referee::prisonersOf(std::uint8_t colour) const {
  const std::uint8_t taken = opponent(colour);
  int count = 0;
  auto add = [&](const stones& removed) {
    for (int i = 0; i < removed.count(); ++i)
      if (removed[i].colour == taken) ++count;
  };
  add(captured_);
  for (const LateStone& late : lateStones_) add(late.removed);
  return count;
}
