/*
 * Produces a repeatable number sequence and a repeatable clock from one seed. seed() fills a ring
 * of 31 words and runs it in, next() steps two indices round it, and reseeding leaves the clock
 * running on.
 */
#include "gtp/glibc_random.h"

#include "board/splitmix64.h"

GlibcRandom::GlibcRandom(unsigned seedValue) : clock_(clockStart(seedValue)) { seed(seedValue); }

void GlibcRandom::seed(unsigned value) {
  // A zero word would stay zero through every multiplication, so seed 0 gives the sequence of seed
  // 1.
  if (value == 0) value = 1;
  state_[0] = static_cast<std::int32_t>(value);
  std::int32_t word = static_cast<std::int32_t>(value);
  for (int i = 1; i < 31; ++i) {
    // 16807 * word mod (2^31 - 1) without overflow (Schrage's method).
    const long hi = word / 127773;
    const long lo = word % 127773;
    long next = 16807 * lo - 2836 * hi;
    if (next < 0) next += 2147483647;
    word = static_cast<std::int32_t>(next);
    state_[i] = word;
  }
  front_ = 3;
  rear_ = 0;
  for (int i = 0; i < 310; ++i) next();
}

int GlibcRandom::next() {
  // The front slot holds the word from 31 steps back, the rear slot the one from 3 back; unsigned
  // addition lets the sum wrap.
  const std::uint32_t sum =
      static_cast<std::uint32_t>(state_[front_]) + static_cast<std::uint32_t>(state_[rear_]);
  state_[front_] = static_cast<std::int32_t>(sum);
  front_ = (front_ + 1) % 31;
  rear_ = (rear_ + 1) % 31;
  return static_cast<int>(sum >> 1);
}

std::time_t GlibcRandom::now() { return clock_++; }

std::time_t GlibcRandom::clockStart(unsigned seedValue) {
  // A spread of plausible calendar times, so that neighbouring seeds do not
  // give neighbouring srand(time()) seeds.
  const std::uint64_t z = splitmix64(seedValue);
  return static_cast<std::time_t>(1'000'000'000 + z % 1'000'000'000);
}
