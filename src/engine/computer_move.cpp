/*
 * Asks the chooser for a move and has the referee check it, so that a refused choice becomes a
 * pass.
 */
#include "engine/computer_move.h"

stone computerMove(const Referee& game, std::uint8_t colour, const MoveChooser& choose) {
  board scratch = game.position();
  const stone chosen = choose(scratch, colour);
  if (chosen.x < 1) return stone(colour);
  // Rebuilt with the requested colour, so the colour in the chooser's answer has no effect.
  const stone move(colour, chosen.x, chosen.y);
  if (game.check(move) != verdict::ok) return stone(colour);
  return move;
}
