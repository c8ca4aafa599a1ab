#include "match/training.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "match/match.h"
#include "match/players.h"
#include "player/choose_move.h"
#include "player/trace.h"

namespace {

TrainingPlaySettings smallBudget() {
  TrainingPlaySettings settings;
  settings.jobs = 2;
  settings.player.nodeBudget = 500;
  return settings;
}

TEST(TrainingPlayTest, SelfPlayGamesCycleTheStartPositionsAndEndAsTheirMovesSay) {
  setTraceEnabled(false);
  const LearningPlay play = trainingPlay(smallBudget());
  const std::vector<PlayedGame> games = play.selfPlay(MeisterWeights{}, 4, 11);
  ASSERT_EQ(games.size(), 4u);
  for (std::size_t i = 0; i < games.size(); ++i) {
    EXPECT_EQ(games[i].startPos, 1 + static_cast<int>(i) % 3);
    EXPECT_GT(games[i].moves.size(), 4u);  // the opening and more
    EXPECT_FALSE(labelledPositions(games[i], LabelSettings{}).empty());
  }
  // Each game has an opening of its own: no two are the same.
  EXPECT_NE(games[0].moves, games[3].moves);
  setTraceEnabled(true);
}

TEST(TrainingPlayTest, APairIsBothColouringsOfOneOpening) {
  setTraceEnabled(false);
  const LearningPlay play = trainingPlay(smallBudget());
  // A set against itself plays the same game twice with the colours
  // swapped, so each pair scores exactly a half; a pair made of games from
  // two openings would not.
  const std::vector<double> same = play.pairScores(MeisterWeights{}, MeisterWeights{}, 5, 3);
  ASSERT_EQ(same.size(), 5u);
  for (const double s : same) EXPECT_EQ(s, 0.5);
  MeisterWeights weak;
  weak.coefficients = whiteStartCoefficients;
  weak.safePointWeight = 0.0;
  const std::vector<double> mixed = play.pairScores(MeisterWeights{}, weak, 5, 3);
  ASSERT_EQ(mixed.size(), 5u);
  for (const double s : mixed)
    EXPECT_TRUE(s == 0 || s == 0.25 || s == 0.5 || s == 0.75 || s == 1) << s;
  setTraceEnabled(true);
}

// Once the training is stopped a game asks for no more moves: a self-play
// game at a budget of hours leaves off after the move it is at.
TEST(TrainingPlayTest, AStopLeavesAGameAfterTheMoveItIsAt) {
  setTraceEnabled(false);
  std::atomic<bool> stop{false};
  PlayerSettings hours{meisterLevel, false};
  hours.nodeBudget = std::uint64_t{1} << 40;
  BuiltinPlayer player(hours, chooseMove, &stop);
  std::thread stopper([&stop] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    stop = true;
  });
  const GameResult result = playGame(player, player, 1, {}, &stop);
  stopper.join();
  EXPECT_LE(result.moves.size(), 1u);
  EXPECT_EQ(result.winnerColour, 0);
  setTraceEnabled(true);
}

}  // namespace
