#pragma once

#include <cstdint>

// splitmix64 (Steele, Lea and Flood, 2014), the one mixer of the program's
// fixed keys: the search's Zobrist keys, the ladder's position keys, and
// the seeded clock of kavanto-gtp and kavanto-match. A
// fixed sequence, so that keys made on one machine mean the same on another.

// The step by which the generator's state advances.
inline constexpr std::uint64_t splitmix64Step = 0x9e3779b97f4a7c15ull;

// The generator's output for `state`: the state advanced by one step, then
// mixed. The sequence from a seed s is splitmix64(s), splitmix64(s + step),
// and so on; on its own, a well-spread 64-bit hash of any value.
constexpr std::uint64_t splitmix64(std::uint64_t state) {
  std::uint64_t z = state + splitmix64Step;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}
