#include "learn/learning.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <random>
#include <thread>

#include "board/game.h"
#include "record/start_position.h"
#include "search/player_move.h"

namespace {

// Real games of the set against itself at a small budget, each opened by a
// different first move so that they differ.
std::vector<PlayedGame> smallSelfPlay(const MeisterWeights& weights, int games, unsigned seed) {
  std::vector<PlayedGame> played;
  PlayerSettings player{meisterLevel, false};
  player.nodeBudget = 300;
  player.coefficients = weights.coefficients;
  player.safePointWeight = weights.safePointWeight;
  for (int i = 0; i < games; ++i) {
    PlayedGame g;
    g.startPos = 1 + i % 3;
    const std::unique_ptr<game> record = newStartGame(g.startPos);
    const int k = static_cast<int>((seed + static_cast<unsigned>(i)) % 25);
    stone move(record->toMove(), 3 + k % 5, 3 + k / 5);
    for (int ply = 0; ply < 200; ++ply) {
      if (ply > 0)
        move = meisterMove(*record, record->toMove(), player, [](const stone&) { return true; });
      const std::uint8_t mover = record->toMove();
      const MoveOutcome outcome = record->apply(move);
      if (isRefused(outcome)) break;
      g.moves.push_back(move);
      if (endsGame(outcome)) {
        if (outcome == MoveOutcome::capture) g.winner = mover;
        if (outcome == MoveOutcome::selfCapture) g.winner = opponent(mover);
        break;
      }
    }
    played.push_back(g);
  }
  return played;
}

// A match in which the first set is `elo` points stronger than the second
// whatever the sets are: a third of the games drawn, the rest drawn at random.
std::vector<double> simulatedPairs(double elo, int pairs, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> coin(0.0, 1.0);
  const double draw = 1.0 / 3.0, win = scoreOfElo(elo) - draw / 2.0;
  const auto game = [&] {
    const double u = coin(random);
    return u < win ? 1.0 : u < win + draw ? 0.5 : 0.0;
  };
  std::vector<double> scores;
  for (int i = 0; i < pairs; ++i) scores.push_back((game() + game()) / 2.0);
  return scores;
}

LearningSettings smallRounds() {
  LearningSettings settings;
  settings.rounds = 3;
  settings.gamesPerRound = 6;
  settings.heldOutEvery = 3;
  settings.labels.solverNodes = 2000;
  settings.labels.searchNodes = 500;
  settings.curvePairs = 10;
  return settings;
}

TEST(LearningTest, ASetThatIsNotBetterIsNeverAccepted) {
  // Worse sets; an equal one is called better as often as the test's
  // alpha says (see the sequential test's own test).
  for (const double candidateElo : {-20.0, -60.0}) {
    LearningPlay play;
    play.selfPlay = smallSelfPlay;
    int curveMatches = 0;
    play.pairScores = [&](const MeisterWeights& first, const MeisterWeights& second, int pairs,
                          unsigned seed) {
      if (second == MeisterWeights{} && first != MeisterWeights{} &&
          pairs == smallRounds().curvePairs)
        ++curveMatches;
      return simulatedPairs(candidateElo, pairs, seed);
    };
    std::vector<RoundReport> reports;
    const MeisterWeights end = learn(smallRounds(), MeisterWeights{}, play,
                                     [&](const RoundReport& r) { reports.push_back(r); });
    EXPECT_EQ(end, MeisterWeights{}) << candidateElo;
    ASSERT_EQ(reports.size(), 3u);
    for (const RoundReport& r : reports) {
      EXPECT_NE(r.candidate, MeisterWeights{}) << "the fit moved nothing: no test was made";
      EXPECT_GT(r.testPairs, 0);
      EXPECT_FALSE(r.accepted);
      EXPECT_EQ(r.current, MeisterWeights{});
      EXPECT_EQ(r.againstStart.pairs, 0);  // nothing changed: no curve match
      // Each rejection halves the way the next candidate goes.
      EXPECT_EQ(r.step, 1.0 / (1 << (r.round - 1)));
    }
    EXPECT_EQ(curveMatches, 0);
  }
}

// A stop ends the rounds without a report: a round cut short decides
// nothing, so the set stays the start set.
TEST(LearningTest, AStopEndsTheRoundsWithoutAReport) {
  LearningPlay play;
  play.selfPlay = smallSelfPlay;
  play.pairScores = [](const MeisterWeights&, const MeisterWeights&, int pairs, unsigned seed) {
    return simulatedPairs(200.0, pairs, seed);
  };
  for (const bool stopped : {false, true}) {
    SCOPED_TRACE(stopped);
    const std::atomic<bool> stop{stopped};
    LearningSettings settings = smallRounds();
    settings.rounds = 1;
    settings.stop = &stop;
    std::vector<RoundReport> reports;
    const MeisterWeights learned = learn(settings, MeisterWeights{}, play,
                                         [&](const RoundReport& r) { reports.push_back(r); });
    EXPECT_EQ(reports.size(), stopped ? 0u : 1u);
    if (!stopped) {
      EXPECT_GT(reports[0].positions, 0);
    }
    EXPECT_EQ(learned == MeisterWeights{}, stopped);
  }
}

// The labelling's searches hear the stop too: a label that would read for
// hours ends as soon as the stop is set.
TEST(LabelledPositionsTest, AStopEndsALabelsSearch) {
  const std::vector<PlayedGame> games = smallSelfPlay(MeisterWeights{}, 1, 5);
  LabelSettings settings;
  settings.solverNodes = 0;
  settings.searchNodes = std::uint64_t{1} << 40;
  std::atomic<bool> stop{false};
  settings.stop = &stop;
  std::thread stopper([&stop] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    stop = true;
  });
  const std::vector<LabelledPosition> positions = labelledPositions(games[0], settings);
  stopper.join();
  EXPECT_LE(positions.size(), 1u);  // the one being read when the stop came
}

TEST(LearningTest, ABetterSetReplacesTheCurrentOneAndTheCurveMeasuresIt) {
  LearningPlay play;
  play.selfPlay = smallSelfPlay;
  std::map<int, int> curvePairsAsked;
  play.pairScores = [&](const MeisterWeights&, const MeisterWeights& second, int pairs,
                        unsigned seed) {
    if (second == MeisterWeights{}) ++curvePairsAsked[pairs];
    return simulatedPairs(80.0, pairs, seed);
  };
  std::vector<RoundReport> reports;
  LearningSettings settings = smallRounds();
  settings.rounds = 2;
  const MeisterWeights end =
      learn(settings, MeisterWeights{}, play, [&](const RoundReport& r) { reports.push_back(r); });
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_TRUE(reports[0].accepted);
  EXPECT_EQ(reports[0].current, reports[0].candidate);
  EXPECT_EQ(reports[0].againstStart.pairs, settings.curvePairs);
  EXPECT_GT(reports[0].againstStart.score, 0.5);
  // The second round fits from the first one's set and tests against it.
  EXPECT_TRUE(reports[1].accepted);
  EXPECT_EQ(end, reports[1].candidate);
  EXPECT_NE(end, reports[0].candidate);
  EXPECT_GT(reports[1].positions, reports[0].positions);
  EXPECT_EQ(reports[1].step, 1.0);
  EXPECT_EQ(curvePairsAsked[settings.curvePairs], 2);  // a curve measure after each round
  EXPECT_EQ(reports[1].againstStart.pairs, settings.curvePairs);  // of the new set alone
}

// Each phase of a round is told as it begins, in the order played; a round
// with nothing new to test and nothing to measure has only the first two.
TEST(LearningTest, EachPhaseIsToldAsItBegins) {
  for (const double elo : {80.0, -80.0}) {
    LearningPlay play;
    play.selfPlay = smallSelfPlay;
    std::vector<LearningPhase> phases;
    play.entering = [&](LearningPhase phase) { phases.push_back(phase); };
    play.pairScores = [&](const MeisterWeights&, const MeisterWeights&, int pairs, unsigned seed) {
      EXPECT_TRUE(phases.back() == LearningPhase::testing ||
                  phases.back() == LearningPhase::measuring);
      return simulatedPairs(elo, pairs, seed);
    };
    LearningSettings settings = smallRounds();
    settings.rounds = 1;
    learn(settings, MeisterWeights{}, play, [](const RoundReport&) {});
    using P = LearningPhase;
    // A better set is measured against the start; a worse one is not taken.
    const std::vector<P> taken{P::selfPlay, P::labelling, P::testing, P::measuring};
    const std::vector<P> refused{P::selfPlay, P::labelling, P::testing};
    EXPECT_EQ(phases, elo > 0 ? taken : refused) << elo;
  }
}

// The curve may measure against another set than the one the rounds begin
// with (a restart from a learned set): then also the rounds in which nothing
// was taken are measured, against that set.
TEST(LearningTest, TheCurveMeasuresAgainstTheSetItIsGiven) {
  LearningPlay play;
  play.selfPlay = smallSelfPlay;
  std::vector<MeisterWeights> measuredAgainst;
  play.pairScores = [&](const MeisterWeights&, const MeisterWeights& second, int pairs,
                        unsigned seed) {
    if (pairs == smallRounds().curvePairs) measuredAgainst.push_back(second);
    return simulatedPairs(-80.0, pairs, seed);
  };
  LearningSettings settings = smallRounds();
  settings.rounds = 2;
  settings.curveAgainst = shippedMeisterWeights;
  std::vector<RoundReport> reports;
  learn(settings, MeisterWeights{}, play, [&](const RoundReport& r) { reports.push_back(r); });
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_FALSE(reports[0].accepted || reports[1].accepted);
  EXPECT_EQ(measuredAgainst, (std::vector<MeisterWeights>(2, shippedMeisterWeights)));
  // The set stayed: its second measure holds the pairs of both.
  EXPECT_EQ(reports[0].againstStart.pairs, settings.curvePairs);
  EXPECT_EQ(reports[1].againstStart.pairs, 2 * settings.curvePairs);
}

TEST(LabelledPositionsTest, QuietPositionsLabelledFromTheSideToMovesView) {
  const std::vector<PlayedGame> games = smallSelfPlay(MeisterWeights{}, 12, 1);
  LabelSettings byResult;
  byResult.solverNodes = 0;
  byResult.searchNodes = 0;
  byResult.skipMoves = 0;
  int decided = 0;
  for (const PlayedGame& g : games) {
    if (g.winner == colour::empty) continue;  // both labels are a half
    ++decided;
    const std::vector<LabelledPosition> positions = labelledPositions(g, byResult);
    ASSERT_FALSE(positions.empty());
    // The position before the capture that ended the game has a string in
    // atari: it is no quiet position.
    EXPECT_LT(positions.size(), g.moves.size());
    int wins = 0;
    for (const LabelledPosition& p : positions) {
      EXPECT_GE(p.features[0], 2) << "a string of the side to move in atari";
      EXPECT_GE(p.features[1], 2) << "a string of the opponent in atari";
      EXPECT_TRUE(p.label == 0.0 || p.label == 1.0);
      EXPECT_FALSE(p.solved);
      EXPECT_FALSE(p.searchedScore);
      wins += p.label == 1.0;
    }
    // The sides alternate, so both labels occur.
    EXPECT_GT(wins, 0);
    EXPECT_LT(wins, static_cast<int>(positions.size()));
  }
  EXPECT_GE(decided, 3);
}

TEST(LabelledPositionsTest, MixingTakesAProofAsItIsAndAScoreThroughTheScale) {
  const struct {
    double label;
    std::optional<double> searched;
    bool proved;
    double share, expected;
  } cases[] = {
      {1.0, 0.0, false, 0.5, 0.75},          // an even score is a half
      {0.0, 0.0, true, 0.5, 0.0},            // a proven loss is 0, not a chance of a score of 0
      {0.0, 1.0, true, 0.25, 0.75},          // a proven win
      {0.5, std::nullopt, false, 0.5, 0.5},  // not searched: the label stays
      {1.0, -1000.0, false, 1.0, 1.0},       // all the share to the result
  };
  for (const auto& c : cases) {
    std::vector<LabelledPosition> positions(1);
    positions[0].label = c.label;
    positions[0].searchedScore = c.searched;
    positions[0].searchProved = c.proved;
    mixSearchedLabels(positions, 0.04, c.share);
    EXPECT_NEAR(positions[0].label, c.expected, 1e-12);
  }
}

}  // namespace
