/*
 * Derives each stone's key at compile time from a fixed sequence and combines keys by exclusive
 * or, so adding or removing a stone is the same operation and an empty board hashes to 0.
 */
#include "search/zobrist.h"

#include <array>

namespace {
constexpr int maxSide = 19;

// splitmix64: a fixed sequence, so the keys are the same everywhere.
constexpr std::uint64_t mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

constexpr std::array<std::uint64_t, 2 * maxSide * maxSide> makeKeys() {
  std::array<std::uint64_t, 2 * maxSide * maxSide> keys{};
  std::uint64_t state = 0x4B4156414E544Full;
  for (auto& key : keys) {
    state += 0x9E3779B97F4A7C15ull;
    key = mix(state);
  }
  return keys;
}

constexpr auto keys = makeKeys();
}  // namespace

std::uint64_t zobristKey(std::uint8_t colour, int x, int y) {
  const int side = colour == colour::white ? 1 : 0;
  // Black takes indices 0 to 360 and white 361 to 721: white at (19, 19) gives (19 + 18) * 19 + 18
  // = 721, the last. Coordinates start at 1.
  return keys[(side * maxSide + (x - 1)) * maxSide + (y - 1)];
}

std::uint64_t zobristHash(const board& b) {
  std::uint64_t hash = 0;
  for (int x = 1; x <= b.width(); ++x)
    for (int y = 1; y <= b.height(); ++y) {
      const std::uint8_t c = b.at(x, y);
      if (c == colour::black || c == colour::white) hash ^= zobristKey(c, x, y);
    }
  return hash;
}
