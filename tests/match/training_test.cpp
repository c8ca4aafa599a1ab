#include "match/training.h"

#include <gtest/gtest.h>

#include "player/trace.h"

namespace {

TEST(TrainingTest, EachStepCarriesTheMatchWinnersSetAndChangesOneCoefficientOfA) {
  setTraceEnabled(false);
  TrainingSettings settings;
  settings.steps = 3;
  settings.gamesPerStep = 2;
  settings.jobs = 2;
  settings.player.nodeBudget = 500;
  TrainingSets before;
  int steps = 0;
  const TrainingSets after =
      train(settings, before, [&](const TrainingStepReport& r, const TrainingSets& s) {
        ++steps;
        EXPECT_EQ(r.winsA + r.winsB + r.draws, 2);
        const CoefficientSet& winner = r.winsA > r.winsB   ? before.black
                                       : r.winsB > r.winsA ? before.white
                                                           : before.master;
        CoefficientSet expectedA = r.winsB > r.winsA ? before.white : before.black;
        expectedA[r.changed] *= r.factor;
        EXPECT_EQ(s.black, expectedA);
        EXPECT_EQ(s.master, winner);
        EXPECT_EQ(s.white, r.winsA > r.winsB ? before.black : before.white);
        EXPECT_TRUE(r.factor == 1.1 || r.factor == 0.9);
        before = s;
      });
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(after.black, before.black);
  const std::string text = trainingSectionText(after);
  EXPECT_EQ(text.rfind("[Training]\nblack=", 0), 0u);
  setTraceEnabled(true);
}

}  // namespace
