/*
 * Runs the searching level's learning on a worker thread and carries its results into the
 * document. The worker updates atomics for games and phase and puts its reports in rounds_ under
 * the mutex. followLearning(), called once per tick, picks up what is new and changes the document
 * on the caller's thread; the worker gets only copies of the settings and weights.
 */
#include "turns/learning_run.h"

#include <algorithm>
#include <chrono>

#include "document/kavanto_doc.h"
#include "rating/elo.h"
#include "turns/turn_driver.h"

WindowLearningSettings windowLearningSettings() {
  WindowLearningSettings settings;
  // One core stays free: 8 give 7 jobs. hardware_concurrency() may return 0, and the lower bound
  // then makes it 1.
  const int jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - 1);
  settings.learning.rounds = 1000000;  // until stopped
  // One measure for the whole curve, also after a restart from a learned set.
  settings.learning.curveAgainst = shippedMeisterWeights;
  settings.learning.jobs = jobs;
  settings.play.jobs = jobs;
  settings.play.player.nodeBudget = 20000;
  return settings;
}

LearningRun::LearningRun(WindowLearningSettings settings, const MeisterWeights& start) {
  // The settings point into this object, so it must stay in place until the thread has ended; the
  // destructor's join sees to that.
  settings.play.stop = &stop_;
  settings.play.gamesPlayed = &games_;
  settings.learning.stop = &stop_;
  settings.learning.seed = static_cast<unsigned>(
      std::chrono::steady_clock::now().time_since_epoch().count() & 0x7fffffff);
  thread_ = std::thread([this, settings, start] { run(settings, start); });
}

LearningRun::~LearningRun() {
  stop_ = true;
  thread_.join();
}

std::vector<RoundReport> LearningRun::takeRounds() {
  const std::lock_guard<std::mutex> lock(mutex_);
  return std::exchange(rounds_, {});
}

void LearningRun::run(WindowLearningSettings settings, MeisterWeights start) {
  LearningPlay play = trainingPlay(settings.play);
  play.entering = [this](LearningPhase phase) {
    phaseBegan_ = games_.load();
    phase_ = phase;
  };
  learn(settings.learning, start, play, [this](const RoundReport& report) {
    const std::lock_guard<std::mutex> lock(mutex_);
    rounds_.push_back(report);
  });
}

void followLearning(CKavantoDoc& doc, std::unique_ptr<LearningRun>& run,
                    const WindowLearningSettings& settings) {
  MeisterLearning& state = doc.meisterLearning;
  if (!learnsOffBoard(doc)) {
    // Blocks until the worker has ended. Rounds and games not yet taken go with the run.
    run.reset();
    state.running = false;
    return;
  }
  if (!run) {
    run = std::make_unique<LearningRun>(settings, doc.trainingSets.masterWeights());
    state.running = true;
    return;
  }
  state.games += run->takeGames();
  state.phase = run->phase();
  state.phaseGames = run->phaseGames();
  state.selfPlayGames = settings.learning.gamesPerRound;
  const std::vector<RoundReport> rounds = run->takeRounds();
  for (const RoundReport& report : rounds) hearOfRound(doc, report);
  // A failure here is told when the program ends and saves them again.
  if (!rounds.empty()) doc.SaveTraining();
}

void hearOfRound(CKavantoDoc& doc, const RoundReport& report) {
  MeisterLearning& state = doc.meisterLearning;
  ++state.round;
  state.positions = report.positions;
  if (report.accepted) doc.trainingSets.setMasterWeights(report.current);
  // Without pairs there is no measure, so the round is counted but adds no point to the curve.
  if (report.againstStart.pairs > 0) {
    state.curve.push_back({state.round, eloOfScore(report.againstStart.score),
                           eloOfScore(report.againstStart.low),
                           eloOfScore(report.againstStart.high)});
    // Keeps the newest mostCurvePoints entries and drops the oldest.
    if (state.curve.size() > mostCurvePoints)
      state.curve.erase(state.curve.begin(),
                        state.curve.end() - static_cast<std::ptrdiff_t>(mostCurvePoints));
  }
}
