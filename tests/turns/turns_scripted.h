#pragma once

// A repeatable random source and clock for the computer player and training.

#include <cstdint>
#include <ctime>

#include "player/random.h"

class ScriptedRandom : public RandomSource {
 public:
  explicit ScriptedRandom(std::uint32_t seed = 1) : state_(seed) { setRandomSource(this); }
  ~ScriptedRandom() override { setRandomSource(nullptr); }
  ScriptedRandom(const ScriptedRandom&) = delete;
  ScriptedRandom& operator=(const ScriptedRandom&) = delete;

  int next() override {
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<int>((state_ >> 1) & 0x7FFFFFFF);
  }
  void seed(unsigned value) override { state_ = value; }
  // The clock: `time` at every call, then advanced by `step`.
  std::time_t now() override {
    const std::time_t t = time;
    time += step;
    ++clockReads;
    return t;
  }

  std::time_t time = 0;
  std::time_t step = 0;
  int clockReads = 0;

 private:
  std::uint32_t state_;
};
