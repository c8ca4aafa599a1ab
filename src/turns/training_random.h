#pragma once

#include <cstdint>

// The window's training generator: two words, all arithmetic modulo 2^32.
// Every draw follows a seed, so no state outlives a step.
struct TrainingRandom {
  std::uint32_t a = 0;
  std::uint32_t b = 0;
};
TrainingRandom RandomSeed(std::uint32_t seed);
// Advances the state and returns its new first word.
std::uint32_t RandomDraw(TrainingRandom& state);
