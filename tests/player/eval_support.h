#pragma once

// Deterministic random numbers and a recorded trace for the tests of the
// evaluation and the move choice. Header-only so that it adds no symbols to
// the other test programs of this folder.

#include <gtest/gtest.h>

#include <cstddef>
#include <ctime>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "player/random.h"
#include "board/stone.h"
#include "board/stones.h"
#include "player/trace.h"

// Hands out a scripted sequence and logs every call, so that a test can
// check the order of draws, seeds and clock reads. A draw past the end of
// the script fails the test and throws, so that a stage that keeps drawing
// cannot hang it.
class ScriptedRandom : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<int> script = {}, std::time_t clock = 1234567)
      : script_(std::move(script)), clock_(clock) {
    setRandomSource(this);
  }
  ~ScriptedRandom() override { setRandomSource(nullptr); }
  ScriptedRandom(const ScriptedRandom&) = delete;
  ScriptedRandom& operator=(const ScriptedRandom&) = delete;

  // Appends n draws of value v.
  void repeat(int n, int v) { script_.insert(script_.end(), static_cast<std::size_t>(n), v); }

  int next() override {
    log.push_back("rand");
    if (used_ >= script_.size()) {
      ADD_FAILURE() << "random draw " << used_ + 1 << " is past the script";
      throw std::out_of_range("random script exhausted");
    }
    return script_[used_++];
  }
  void seed(unsigned value) override { log.push_back("srand " + std::to_string(value)); }
  std::time_t now() override {
    log.push_back("time");
    return clock_;
  }

  std::size_t used() const { return used_; }
  std::vector<std::string> log;

 private:
  std::vector<int> script_;
  std::size_t used_ = 0;
  std::time_t clock_;
};

// Collects every trace message while alive.
class TraceRecorder {
 public:
  TraceRecorder() {
    setTraceSink([this](std::string_view m) { messages.emplace_back(m); });
  }
  ~TraceRecorder() { setTraceSink({}); }
  TraceRecorder(const TraceRecorder&) = delete;
  TraceRecorder& operator=(const TraceRecorder&) = delete;

  // The messages that are not part of the influence table dump.
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    for (const std::string& m : messages)
      if (m != "\n" && (m.empty() || m.back() != '\t')) out.push_back(m);
    return out;
  }

  std::vector<std::string> messages;
};

inline std::vector<std::string> pointsOf(const stones& list) {
  std::vector<std::string> out;
  for (const stone& s : list)
    out.push_back("(" + std::to_string(s.x) + "," + std::to_string(s.y) + ")");
  return out;
}
