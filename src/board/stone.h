#pragma once

#include <cstdint>

// Colour values as held in board cells and in stone records.
namespace colour {
enum : std::uint8_t {
  empty = 0,
  black = 1,
  white = 2,
  edge = 4,      // any point outside a board
  liberty = 32,  // the records that liberties() returns
};
}  // namespace colour

// black for white, white for every other value (empty included).
constexpr std::uint8_t opponent(std::uint8_t colour) {
  return colour == colour::white ? colour::black : colour::white;
}

// A stone, a point, a move or a liberty. The all-zero record means "no move";
// a record with a side's colour and x below 1 is a pass.
struct stone {
  std::uint8_t colour;
  std::int8_t x;
  std::int8_t y;
  std::uint8_t flags;

  stone() = default;  // contents undefined, like a plain record
  constexpr stone(std::uint8_t c, int px, int py)
      : colour(c), x(static_cast<std::int8_t>(px)), y(static_cast<std::int8_t>(py)), flags(0) {}
  constexpr explicit stone(std::uint8_t c) : colour(c), x(0), y(0), flags(0) {}

  constexpr bool nopoint() const { return x == 0; }
  constexpr bool samePoint(const stone& other) const { return x == other.x && y == other.y; }
  friend constexpr bool operator==(const stone&, const stone&) = default;
};
static_assert(sizeof(stone) == 4);
