#pragma once

#include <cstdint>
#include <vector>

#include "search/search_board.h"

// The hashes of the stones under every symmetry of the board (eight on a
// square board, four on any other), kept as stones come and go. The least
// of them is the same for a position and all its mirror images, and the
// rules treat those alike, so one proof serves them all.
class SymmetricHash {
 public:
  // From the stones of b.
  explicit SymmetricHash(const SearchBoard& b);
  std::uint64_t least() const;
  // least() once a stone of `colour` is added at p.
  std::uint64_t leastAfter(std::uint8_t colour, SearchBoard::Point p) const;
  // Adds the stone, or takes it away again.
  void toggle(std::uint8_t colour, SearchBoard::Point p);

 private:
  std::uint64_t key(int symmetry, std::uint8_t colour, SearchBoard::Point p) const {
    return keys_[(static_cast<std::size_t>(symmetry) * 2 + (colour == colour::white ? 1 : 0)) * points_ + p];
  }

  int count_ = 1;
  std::size_t points_ = 0;
  std::vector<std::uint64_t> keys_;  // by symmetry, colour and point
  std::uint64_t hashes_[8] = {};
};
