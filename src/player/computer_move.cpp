/*
 * Turns the chooser's answer into a move that always carries the player's own colour, whatever
 * colour the chooser's stone had.
 */
#include "player/computer_move.h"

stone computerMove(const board& position, std::uint8_t colour, const PlayerSettings& settings,
                   const MoveChooser& choose, const MoveAllowed& allowed) {
  board scratch = position;
  const stone chosen = choose(scratch, colour, settings);
  if (chosen.x < 1) return stone(colour);
  const stone move(colour, chosen.x, chosen.y);
  if (!allowed(move)) return stone(colour);
  return move;
}
