#include "turns/training_random.h"

TrainingRandom RandomSeed(std::uint32_t seed) {
  return {0x48534872u - seed * 0x7AEDC8CDu, 0x38922113u - seed * 0x6FB8DCDFu};
}

std::uint32_t RandomDraw(TrainingRandom& state) {
  const std::uint32_t a = (state.a * 0x21357457u) ^ (state.b + 0x78457682u);
  // The second word is built from the new first one.
  const std::uint32_t b = (state.b * 0x94365221u) ^ (a + 0x56332136u);
  state = {a, b};
  return a;
}
