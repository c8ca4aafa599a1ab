#pragma once

#include <cstdint>
#include <ctime>

#include "player/random.h"

// The C library's rand()/srand() sequence (the additive feedback generator
// r[i] = r[i-3] + r[i-31] behind glibc's default state) kept per object, and
// a clock that starts at a value derived from the seed and advances one
// second per reading. Installed per thread, it makes the computer player's
// games reproducible from a seed whatever else runs beside them.
class GlibcRandom : public RandomSource {
 public:
  explicit GlibcRandom(unsigned seedValue = 1);

  int next() override;
  void seed(unsigned value) override;
  std::time_t now() override;

  // The first reading of the clock for a generator made with this seed.
  static std::time_t clockStart(unsigned seedValue);

 private:
  std::int32_t state_[31];
  int front_ = 3;
  int rear_ = 0;
  std::time_t clock_;
};
