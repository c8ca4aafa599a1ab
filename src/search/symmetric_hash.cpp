/*
 * Keeps one hash of the stones for each mirror image of the board, so that positions which are
 * images of each other get the same least() value. The constructor tabulates the keys and enters
 * the stones present; later stones must be reported through toggle().
 */
#include "search/symmetric_hash.h"

#include <algorithm>

#include "search/zobrist.h"

SymmetricHash::SymmetricHash(const SearchBoard& b) {
  const int w = b.width();
  const int h = b.height();
  count_ = w == h ? 8 : 4;
  points_ = static_cast<std::size_t>(b.point(w + 1, h + 1) + 1);
  keys_.assign(static_cast<std::size_t>(count_) * 2 * points_, 0);
  for (int s = 0; s < count_; ++s)
    for (int y = 1; y <= h; ++y)
      for (int x = 1; x <= w; ++x) {
        // Symmetry s: bit 0 mirrors x, bit 1 mirrors y, bit 2 swaps them (square only).
        int tx = s & 1 ? w + 1 - x : x;
        int ty = s & 2 ? h + 1 - y : y;
        // On a 9x9 board with s = 5, point (2, 3) is mirrored to (8, 3) and then swapped to (3,
        // 8).
        if (s & 4) std::swap(tx, ty);
        for (const std::uint8_t c : {colour::black, colour::white})
          keys_[(static_cast<std::size_t>(s) * 2 + (c == colour::white ? 1 : 0)) * points_ + b.point(x, y)] =
              zobristKey(c, tx, ty);
      }
  for (int y = 1; y <= h; ++y)
    for (int x = 1; x <= w; ++x) {
      const std::uint8_t c = b.colourAt(b.point(x, y));
      if (c == colour::black || c == colour::white) toggle(c, b.point(x, y));
    }
}

std::uint64_t SymmetricHash::least() const {
  return *std::min_element(hashes_, hashes_ + count_);
}

// Changes no state, and counts only the added stone, so it suits moves that remove nothing.
std::uint64_t SymmetricHash::leastAfter(std::uint8_t colour, SearchBoard::Point p) const {
  std::uint64_t best = hashes_[0] ^ key(0, colour, p);
  for (int s = 1; s < count_; ++s) best = std::min(best, hashes_[s] ^ key(s, colour, p));
  return best;
}

// XOR is its own inverse: the same call enters a stone and takes it out.
void SymmetricHash::toggle(std::uint8_t colour, SearchBoard::Point p) {
  for (int s = 0; s < count_; ++s) hashes_[s] ^= key(s, colour, p);
}
