#include "search/zobrist.h"

#include <array>
#include <cassert>

#include "board/splitmix64.h"

namespace {
// Points up to 19 x 19 (all the table once held) keep their keys: hashes and moves stay the same.
constexpr int firstSide = 19;
static_assert(firstSide <= maxBoardSide);

constexpr int sides = 2;  // black, white
using Keys = std::array<std::uint64_t, sides * maxBoardSide * maxBoardSide>;

// The splitmix64 sequence from a fixed seed: first the keys of the points up
// to firstSide x firstSide, by colour, column and row, then those of the
// others in the same order.
constexpr Keys makeKeys() {
  constexpr std::uint64_t seed = 0x4B4156414E544Full;
  Keys keys{};
  std::uint64_t later = sides * firstSide * firstSide;
  for (int side = 0; side < sides; ++side)
    for (int x = 0; x < maxBoardSide; ++x)
      for (int y = 0; y < maxBoardSide; ++y) {
        const std::uint64_t n =
            x < firstSide && y < firstSide
                ? static_cast<std::uint64_t>((side * firstSide + x) * firstSide + y)
                : later++;
        keys[static_cast<std::size_t>((side * maxBoardSide + x) * maxBoardSide + y)] =
            splitmix64(seed + n * splitmix64Step);
      }
  return keys;
}

constexpr Keys keys = makeKeys();
}  // namespace

std::uint64_t zobristKey(std::uint8_t colour, int x, int y) {
  assert(x >= 1 && x <= maxBoardSide && y >= 1 && y <= maxBoardSide);
  const int side = colour == colour::white ? 1 : 0;
  return keys[static_cast<std::size_t>((side * maxBoardSide + (x - 1)) * maxBoardSide + (y - 1))];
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
