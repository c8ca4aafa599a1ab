/*
 * Runs one training step on three distinguishable coefficient sets and checks which set each one
 * ends up with and which single coefficient of black's is then scaled.
 */
#include "player/training_sets.h"

#include <gtest/gtest.h>

#include "board/stone.h"

namespace {

TEST(TrainingStep, CarriesTheWinnersSetThenChangesOneOfBlacks) {
  TrainingSets before;
  before.black[5] = 0.25;
  before.white[5] = -4.0;
  before.master[0] = 9.0;
  // A win copies the winner's set over all three; an empty winner leaves each as it was. The rows
  // fit an index of draw modulo 12 (0x8007 is 32775, remainder 3), and a factor of 1.1 where bit
  // 0x8000 is set, else 0.9.
  const struct {
    std::uint8_t winner;
    std::uint32_t draw;
    int changed;
    double factor;
    CoefficientSet black, white, master;  // after the carry, before the change
  } cases[] = {
      {colour::black, 5, 5, 0.9, before.black, before.black, before.black},
      {colour::black, 0x8007u, 3, 1.1, before.black, before.black, before.black},
      {colour::white, 11, 11, 0.9, before.white, before.white, before.white},
      {colour::white, 0x8005u, 1, 1.1, before.white, before.white, before.white},
      {colour::empty, 12, 0, 0.9, before.black, before.white, before.master},
      {colour::empty, 0xFFFFFFFFu, 3, 1.1, before.black, before.white, before.master},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "winner " << int{c.winner} << " draw " << c.draw);
    TrainingSets sets = before;
    EXPECT_EQ(carryAndChange(sets, c.winner, c.draw), c.changed);
    EXPECT_EQ(trainingFactor(c.draw), c.factor);
    // Scaling a copy of the whole expected set also catches a change to any other coefficient.
    CoefficientSet black = c.black;
    black[c.changed] *= c.factor;
    EXPECT_EQ(sets.black, black);
    EXPECT_EQ(sets.white, c.white);
    EXPECT_EQ(sets.master, c.master);
  }
}

}  // namespace
