// The ladder's memory. Convention: points by cell index (x-1)*height + (y-1).
#include "player/ladder_memory.h"

namespace ladder {

// Keys a position by the xor of its stones' keys, so the order of play does not matter, and grows
// the table that remembers positions.
constexpr PointKeys pointKeys = [] {
  PointKeys keys{};
  for (int p = 0; p < keyedPoints; ++p)
    for (std::uint8_t c = 0; c < keyedValues; ++c) keys[p * keyedValues + c] = mixedKey(p, c);
  return keys;
}();

Key positionKey(const board& b, std::uint8_t c) {
  const auto shape = static_cast<std::uint64_t>(b.width()) << 16 | b.height() << 8 | c;
  Key k{splitmix64(~shape), splitmix64(shape)};
  for (int p = 0; p < b.width() * b.height(); ++p)
    if (b.cells()[p] != colour::empty) k ^= pointKey(p, b.cells()[p]);
  return k;
}

// Sizes stay powers of two, 64, 128 and on, as find() and slot() mask with size - 1. References
// into the old slots dangle afterwards.
void KnownTable::grow() {
  std::vector<Known> old(std::max<std::size_t>(64, 2 * slots_.size()));
  old.swap(slots_);
  used_ = 0;
  for (const Known& e : old)
    if (e.used) slot(e.key) = e;
}

}  // namespace ladder
