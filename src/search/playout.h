#pragma once

#include <cstdint>
#include <vector>

#include "search/search_board.h"

// A small fast generator for playouts; the same seed gives the same games.
class PlayoutRandom {
 public:
  explicit PlayoutRandom(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  std::uint32_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<std::uint32_t>(state_ >> 32);
  }
  // A number in 0..n-1 (n above 0), without a division.
  int below(int n) { return static_cast<int>((static_cast<std::uint64_t>(next()) * n) >> 32); }

 private:
  std::uint64_t state_;
};

struct PlayoutResult {
  std::uint8_t winner;  // empty after two passes
  int moves;            // moves played, passes and the ending move included
};

// Plays random moves from the position until the first capture or two
// passes, and takes them all back. Every move is a random point among those
// that are legal and not a self-capture; a side with none passes. At most
// maxMoves moves (a draw when reached). `moves`, when given, gets every move
// counted in the result (passPoint for a pass).
PlayoutResult randomPlayout(SearchBoard& b, PlayoutRandom& random, int maxMoves = 1000,
                            std::vector<SearchBoard::Point>* moves = nullptr);
