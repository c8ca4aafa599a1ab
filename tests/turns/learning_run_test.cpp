#include "turns/learning_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "document/doc_recorders.h"
#include "document/kavanto_doc.h"
#include "document/status_text.h"
#include "record/settings_location.h"
#include "record/training_file.h"
#include "turns/tiny_learning.h"

namespace {

RoundReport roundWith(bool accepted, double safePointWeight, int againstStartPairs) {
  RoundReport report;
  report.positions = 120;
  report.accepted = accepted;
  report.current.coefficients[3] = 9.5;
  report.current.safePointWeight = safePointWeight;
  report.againstStart = {againstStartPairs, 0.75, 0.6, 0.9};
  return report;
}

TEST(MeisterLearning, OnlyAnAcceptedSetBecomesTheMasterSet) {
  SettingsFolder folder;
  CKavantoDoc doc;
  const TrainingSets before = doc.trainingSets;
  hearOfRound(doc, roundWith(false, 3.0, 0));
  EXPECT_EQ(doc.trainingSets, before);
  EXPECT_EQ(doc.meisterLearning.round, 1);
  EXPECT_EQ(doc.meisterLearning.positions, 120);
  EXPECT_TRUE(doc.meisterLearning.curve.empty());  // not measured

  hearOfRound(doc, roundWith(true, 3.0, 4));
  EXPECT_EQ(doc.trainingSets.master, roundWith(true, 3.0, 4).current.coefficients);
  EXPECT_EQ(doc.trainingSets.masterSafePointWeight, 3.0);
  EXPECT_EQ(doc.trainingSets.black, before.black);  // the board's sets stay
  ASSERT_EQ(doc.meisterLearning.curve.size(), 1u);
  const LearningCurvePoint& point = doc.meisterLearning.curve[0];
  EXPECT_EQ(point.round, 2);
  EXPECT_NEAR(point.elo, 190.8, 0.1);  // a score of 0.75
  EXPECT_LT(point.low, point.elo);
  EXPECT_GT(point.high, point.elo);

  // Months of rounds keep the latest points, and the settings file stays
  // small enough to be read back.
  for (int i = 0; i < 20000; ++i) hearOfRound(doc, roundWith(false, 3.0, 4));
  ASSERT_EQ(doc.meisterLearning.curve.size(), mostCurvePoints);
  EXPECT_EQ(doc.meisterLearning.curve.back().round, doc.meisterLearning.round);
  EXPECT_EQ(doc.meisterLearning.curve.front().round,
            doc.meisterLearning.round - int(mostCurvePoints) + 1);
  ASSERT_TRUE(doc.SaveTraining());
  EXPECT_EQ(readMeisterLearning(settingsPath()).curve.size(), mostCurvePoints);
}

TEST(MeisterLearning, RunsWhileTheMasterTrainsAndStopsAtOnce) {
  SettingsFolder folder;
  CKavantoDoc doc;
  doc.difLevel = meisterLevel;
  doc.training = true;
  std::unique_ptr<LearningRun> run;
  const WindowLearningSettings settings = tinyLearningRounds();
  followLearning(doc, run, settings);
  ASSERT_TRUE(run);
  EXPECT_TRUE(doc.meisterLearning.running);
  const auto began = std::chrono::steady_clock::now();
  while (doc.meisterLearning.round < 1 &&
         std::chrono::steady_clock::now() - began < std::chrono::seconds(60)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    followLearning(doc, run, settings);
  }
  ASSERT_GE(doc.meisterLearning.round, 1);
  EXPECT_GT(doc.meisterLearning.games, 0);
  EXPECT_GT(doc.meisterLearning.positions, 0);
  EXPECT_NE(statusBarText(doc, "").find("Meister lernt, Runde"), std::string::npos);
  // Each round is written as it ends, not only when the program does.
  EXPECT_GE(readMeisterLearning(settingsPath()).round, 1);

  // At another level the run ends.
  doc.difLevel = 3;
  followLearning(doc, run, settings);
  EXPECT_FALSE(run);
  EXPECT_FALSE(doc.meisterLearning.running);
  EXPECT_GE(doc.meisterLearning.round, 1);  // what it learned stays
}

// The stop reaches into a move's search: a run whose moves would read for
// hours ends as soon as it is told to (seconds at most, on a loaded machine).
TEST(MeisterLearning, AStopEndsTheMoveBeingRead) {
  WindowLearningSettings settings = tinyLearningRounds();
  settings.play.player.nodeBudget = std::uint64_t{1} << 40;
  auto run = std::make_unique<LearningRun>(settings, MeisterWeights{});
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const auto stopping = std::chrono::steady_clock::now();
  run.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - stopping, std::chrono::seconds(30));
}

}  // namespace
