/*
 * Keeps proof numbers in a fixed array, where low bits of the key pick the bucket and the full key
 * picks the entry.
 */
#include "search/proof_table.h"

#include <algorithm>

// Clearing the low two bits makes every index a bucket start: 4 bits give 16 entries and starts 0,
// 4, 8, 12.
ProofTable::ProofTable(int bits)
    : entries_(std::size_t{1} << std::max(bits, 2)), mask_((entries_.size() - 1) & ~(bucketSize - 1)) {}

bool ProofTable::find(std::uint64_t key, ProofNumbers& numbers) const {
  const Entry* bucket = &entries_[key & mask_];
  for (std::size_t i = 0; i < bucketSize; ++i)
    if (bucket[i].key == key && bucket[i].work != 0) {
      numbers = bucket[i].numbers;
      return true;
    }
  return false;
}

void ProofTable::store(std::uint64_t key, ProofNumbers numbers, std::uint64_t work) {
  Entry* bucket = &entries_[key & mask_];
  const auto w = static_cast<std::uint32_t>(std::clamp<std::uint64_t>(work, 1, 0xFFFFFFFFu));
  Entry* victim = bucket;
  for (std::size_t i = 0; i < bucketSize; ++i) {
    if (bucket[i].key == key && bucket[i].work != 0) {
      bucket[i].numbers = numbers;
      bucket[i].work = static_cast<std::uint32_t>(std::min<std::uint64_t>(std::uint64_t{bucket[i].work} + w, 0xFFFFFFFFu));
      return;
    }
    // Unused entries have work 0, so they are taken before any used one.
    if (bucket[i].work < victim->work) victim = &bucket[i];
  }
  *victim = Entry{key, numbers, w};
}
