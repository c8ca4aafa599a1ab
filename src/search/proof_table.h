#pragma once

#include <cstdint>
#include <vector>

// Proof and disproof numbers: how many positions at least must still be
// settled to prove that the attacker wins, or that it does not. 0 settles
// it; infinity is the other side of a settled position.
struct ProofNumbers {
  static constexpr std::uint32_t infinity = 0xFFFFFFFFu;
  std::uint32_t proof = 1;
  std::uint32_t disproof = 1;
};

// Proof numbers by position key, in buckets of four entries: a full bucket
// gives way to the entry that took the least work to find, so that the
// settled and the expensive positions stay.
class ProofTable {
 public:
  explicit ProofTable(int bits);
  // False when the key is not held (numbers is then left as it is).
  bool find(std::uint64_t key, ProofNumbers& numbers) const;
  void store(std::uint64_t key, ProofNumbers numbers, std::uint64_t work);

 private:
  struct Entry {
    std::uint64_t key = 0;
    ProofNumbers numbers;
    std::uint32_t work = 0;  // 0: unused
  };
  static constexpr std::size_t bucketSize = 4;
  std::vector<Entry> entries_;
  std::size_t mask_;
};
