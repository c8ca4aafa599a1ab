#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "learn/learning.h"
#include "match/training.h"

class CKavantoDoc;

// How the window's searching level learns: the rounds of learn/learning.h,
// their games played on all cores but one.
struct WindowLearningSettings {
  LearningSettings learning;
  TrainingPlaySettings play;
};
WindowLearningSettings windowLearningSettings();

// One run of the learning on a thread of its own, from `start`; destroying
// it stops the games at once and waits for the thread.
class LearningRun {
 public:
  LearningRun(WindowLearningSettings settings, const MeisterWeights& start);
  ~LearningRun();
  LearningRun(const LearningRun&) = delete;
  LearningRun& operator=(const LearningRun&) = delete;

  // The rounds finished since the last call, in order.
  std::vector<RoundReport> takeRounds();
  // The games played since the last call.
  int takeGames() {
    const int played = games_.load();
    return played - std::exchange(gamesTaken_, played);
  }
  // The phase of the round under way, and the games played in it.
  LearningPhase phase() const { return phase_.load(); }
  int phaseGames() const { return games_.load() - phaseBegan_.load(); }

 private:
  void run(WindowLearningSettings settings, MeisterWeights start);

  std::atomic<bool> stop_{false};
  std::atomic<int> games_{0};  // played by the run so far
  int gamesTaken_ = 0;         // of those, told to the caller
  std::atomic<LearningPhase> phase_{LearningPhase::selfPlay};
  std::atomic<int> phaseBegan_{0};  // games_ when the phase began
  std::mutex mutex_;
  std::vector<RoundReport> rounds_;
  std::thread thread_;
};

// One tick of the window's learning: while the searching level trains, the
// run goes on (started when there is none) and the document hears of its
// rounds; an accepted set becomes the one the searching level plays. Else
// any run stops.
void followLearning(CKavantoDoc& doc, std::unique_ptr<LearningRun>& run,
                    const WindowLearningSettings& settings);
// A finished round in the document: counted, its set the searching level's
// when the test accepted it, and its measure against the shipped set on the
// curve.
void hearOfRound(CKavantoDoc& doc, const RoundReport& report);
