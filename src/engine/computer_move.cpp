#include "computer_move.h"

namespace {
bool hasEmptyPoint(const board& b) {
  for (int x = 1; x <= b.width(); ++x)
    for (int y = 1; y <= b.height(); ++y)
      if (b.at(x, y) == empty) return true;
  return false;
}
}  // namespace

stone computerMove(const Referee& game, std::uint8_t colour, const MoveChooser& choose) {
  if (!hasEmptyPoint(game.position())) return stone(colour);
  board scratch = game.position();
  const stone chosen = choose(scratch, colour);
  if (chosen.x < 1) return stone(colour);
  const stone move(colour, chosen.x, chosen.y);
  if (game.check(move) != verdict::ok) return stone(colour);
  return move;
}
