#pragma once

// The ladder's memory: position keys, the table of what is known of each
// position, point sets, and what one reading keeps (LadderMemory).
// Convention: points by cell index (x-1)*height + (y-1), as board::cells()
// and ladder_cells.h. Private to the ladder reading.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "board/board.h"
#include "board/splitmix64.h"

namespace ladder {

// Position keys: two independent 64-bit Zobrist sums over the stones, kept
// up to date move by move. With 128 bits two positions of one reading share
// a key with a chance far below one in 10^25.
struct Key {
  std::uint64_t high = 0;
  std::uint64_t low = 0;

  friend bool operator==(const Key&, const Key&) = default;
  constexpr Key& operator^=(const Key& other) {
    high ^= other.high;
    low ^= other.low;
    return *this;
  }
};

// The key of a cell holding the value `colour`.
constexpr Key mixedKey(int cell, std::uint8_t colour) {
  const auto v = static_cast<std::uint64_t>(cell) << 4 | colour;
  return {splitmix64(v), splitmix64(v ^ 0x5bd1e9955bd1e995ull)};
}

// The keys of the cells of the largest board, for the values below 8 (a
// colour, or a colour | 4), worked out once: the reading takes one at every
// placement.
inline constexpr int keyedPoints = maxBoardSide * maxBoardSide;
inline constexpr int keyedValues = 8;
using PointKeys = std::array<Key, keyedPoints * keyedValues>;
extern const PointKeys pointKeys;

inline Key pointKey(int cell, std::uint8_t colour) {
  // Larger boards than any program takes (none does) work their keys out.
  return cell < keyedPoints && colour < keyedValues ? pointKeys[cell * keyedValues + colour]
                                                    : mixedKey(cell, colour);
}

// The key of b's stones with c to attack.
Key positionKey(const board& b, std::uint8_t c);

// What is known of a position's chases: none succeeds within `failed`
// levels, one does within `succeeded` levels.
inline constexpr std::int16_t anyBudget = 0x7fff;

struct Known {
  Key key;
  std::int16_t failed = 0;  // anyBudget: no budget cut the reading short
  std::int16_t succeeded = anyBudget;
  bool used = false;
};

// Open addressing, grown at half load. Its size is bounded by the node
// bound: at most one entry per position examined.
class KnownTable {
 public:
  const Known* find(const Key& k) const {
    if (slots_.empty()) return nullptr;
    for (std::size_t i = k.low & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
      if (!slots_[i].used) return nullptr;
      if (slots_[i].key == k) return &slots_[i];
    }
  }

  Known& slot(const Key& k) {
    if (2 * (used_ + 1) > slots_.size()) grow();
    std::size_t i = k.low & (slots_.size() - 1);
    while (slots_[i].used && !(slots_[i].key == k)) i = (i + 1) & (slots_.size() - 1);
    if (!slots_[i].used) {
      slots_[i].used = true;
      slots_[i].key = k;
      ++used_;
    }
    return slots_[i];
  }

 private:
  void grow();

  std::vector<Known> slots_;
  std::size_t used_ = 0;
};

// A set of points by cell index. Boards up to the largest keep their words
// inline: the reading makes a set at every position.
class PointSet {
 public:
  explicit PointSet(int points) : count_((points + 63) / 64) {
    if (count_ > inlineWords) heap_.assign(count_, 0);
    words_ = count_ > inlineWords ? heap_.data() : inline_;
    std::fill(words_, words_ + count_, 0);
  }
  PointSet(const PointSet& other) : count_(other.count_), heap_(other.heap_) {
    words_ = count_ > inlineWords ? heap_.data() : inline_;
    std::copy(other.words_, other.words_ + count_, words_);
  }
  PointSet& operator=(const PointSet& other) {
    if (this != &other) {
      count_ = other.count_;
      heap_ = other.heap_;
      words_ = count_ > inlineWords ? heap_.data() : inline_;
      std::copy(other.words_, other.words_ + count_, words_);
    }
    return *this;
  }
  void add(int p) { words_[p >> 6] |= std::uint64_t{1} << (p & 63); }
  void remove(int p) { words_[p >> 6] &= ~(std::uint64_t{1} << (p & 63)); }
  bool has(int p) const { return (words_[p >> 6] >> (p & 63)) & 1; }
  void clear() { std::fill(words_, words_ + count_, 0); }
  void merge(const PointSet& other) {
    for (int i = 0; i < count_; ++i) words_[i] |= other.words_[i];
  }
  bool meets(const PointSet& other) const {
    for (int i = 0; i < count_; ++i)
      if (words_[i] & other.words_[i]) return true;
    return false;
  }
  template <typename Visit>
  void forEach(Visit visit) const {
    for (int i = 0; i < count_; ++i)
      for (std::uint64_t w = words_[i]; w != 0; w &= w - 1) visit(i * 64 + __builtin_ctzll(w));
  }

 private:
  static constexpr int inlineWords = (keyedPoints + 63) / 64;
  int count_;
  std::uint64_t inline_[inlineWords];
  std::vector<std::uint64_t> heap_;
  std::uint64_t* words_;
};

// A part that was read alone and failed. Its reading depends only on its
// groups and on the cells it looked at (at a position where nothing is in
// atari, groups elsewhere cannot change its tests), so where the same groups
// meet the same cells again, with no larger budget, it fails again with the
// same points looked at and filled. That spares reading a part that another
// part's chase left untouched again at every step of that chase.
struct SettledPart {
  Key cells;  // the cells the part looked at, as they were
  int failed;
  PointSet read;
  PointSet written;
};

}  // namespace ladder

// What one reading keeps from position to position (ladder.h): the bounds it
// has proven for whole positions, and what it learnt of its parts.
class LadderMemory : public ladder::KnownTable {
 public:
  // Parts by the key of their groups' stones.
  std::unordered_map<std::uint64_t, std::vector<ladder::SettledPart>> parts;
  // Pairs of groups (by the keys of their stones) whose chases met.
  std::unordered_set<std::uint64_t> meeting;
};
