#include "player/training_sets.h"

#include "board/stone.h"

double trainingFactor(std::uint32_t draw) {
  // Bit 15 of the draw, not of the index (always below 12), so both factors occur.
  return (draw & 0x8000u) ? 1.1 : 0.9;
}

int carryAndChange(TrainingSets& sets, std::uint8_t winner, std::uint32_t draw) {
  if (winner == colour::white) {
    sets.black = sets.white;
    sets.master = sets.white;
  } else if (winner == colour::black) {
    sets.white = sets.black;
    sets.master = sets.black;
  }
  const int changed = static_cast<int>(draw % 12);
  sets.black[changed] *= trainingFactor(draw);
  return changed;
}
