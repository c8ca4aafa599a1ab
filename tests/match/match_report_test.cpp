/*
 * Pins the exact texts reported for matches and training: Elo differences, score lines, player
 * names, game lines, the summary, rounds and the learning curve. No game is played; game() builds
 * results by hand, so the expected numbers follow from the literals here. A result has to be added
 * to the tally before gameLine is called, since the line's counts include that game.
 */
#include "match/match_report.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {
// The values follow 400 * log10(s / (1 - s)): 0.75 gives 400 * log10(3) = 190.8, shown as +191. At
// 0 and 1 that has no finite value, and scores beyond them are treated alike.
TEST(MatchReportTest, EloOfAScore) {
  const struct {
    double score;
    const char* text;
  } cases[] = {
      {0, "-inf"},
      {-0.1, "-inf"},
      {1, "+inf"},
      {1.5, "+inf"},
      // An even score is no difference, without a sign of minus zero.
      {0.5, "+0"},
      {0.75, "+191"},
      {0.25, "-191"},
      {0.999, "+1200"},
  };
  for (const auto& c : cases) EXPECT_EQ(eloText(c.score), c.text) << c.score;
}

TEST(MatchReportTest, TheScoreWithItsIntervalAndElo) {
  // Three wins, no draws and one loss score 3 / 4 = 0.750. The interval agrees with Wilson's
  // formula for 4 games: centre 0.628, half width 0.327. The Elo bounds are its unrounded ends,
  // converted like the score.
  EXPECT_EQ(scoreLine(scoreOf(3, 0, 1)),
            "score of A 0.750, 95% interval 0.301 to 0.954 (Elo +191, -147 to +528)\n");
  // A match stopped before its first game has no score: neither 0 nor an
  // interval nor an Elo difference would be true.
  EXPECT_EQ(scoreLine(scoreOf(0, 0, 0)), "score of A: no games to score\n");
}

TEST(MatchReportTest, BuiltinNamesShowTheBudgetOnlyForTheSearchingLevel) {
  PlayerChoice choice;
  EXPECT_EQ(builtinName(choice), "Kavanto built-in (level 3, defensive)");
  choice.aggressive = true;
  choice.nodeBudget = 500;
  EXPECT_EQ(builtinName(choice), "Kavanto built-in (level 3, aggressive)");
  choice.level = meisterLevel;
  EXPECT_EQ(builtinName(choice), "Kavanto built-in (level 4, aggressive, 500 nodes)");
  // At nodeBudget 0 the name shows thinkMs instead of nodes.
  choice.nodeBudget = 0;
  choice.thinkMs = 40;
  EXPECT_EQ(builtinName(choice), "Kavanto built-in (level 4, aggressive, 40 ms)");
}

TEST(MatchReportTest, NumbersWithTheirDecimals) {
  EXPECT_EQ(millisecondsText(0.0125), "12.50 ms");
  EXPECT_EQ(millisecondsText(0), "0.00 ms");
  EXPECT_EQ(fixed(0.6666, 3), "0.667");
  EXPECT_EQ(fixed(2, 1), "2.0");
  EXPECT_EQ(setLine({}),
            " 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000");
  // Each coefficient takes a leading space and three decimals, so the first two fill 6 + 7 = 13
  // characters.
  EXPECT_EQ(setLine(blackStartCoefficients).substr(0, 13), " 5.000 -3.500");
}

stone b(int x, int y) { return stone(colour::black, x, y); }
stone w(int x, int y) { return stone(colour::white, x, y); }

// Side 0 is A and side 1 is B; a negative winnerSide makes a draw by two passes. The start
// position cycles through 1, 2 and 3, so index 3 is back at start 1.
GameResult game(int index, int blackSide, int winnerSide, std::vector<stone> moves) {
  GameResult r;
  r.index = index;
  r.startPos = 1 + index % 3;
  r.blackSide = blackSide;
  r.winnerSide = winnerSide;
  r.howEnded = winnerSide < 0 ? Ending::passes : Ending::capture;
  r.moves = std::move(moves);
  return r;
}

// Each game's line counts it in; a fault names the side that made it.
TEST(MatchReportTest, AGamesLineWithTheTallySoFar) {
  MatchTally tally;
  GameResult first = game(0, 0, 0, {b(1, 1), w(2, 2)});
  tally.add(first);
  EXPECT_EQ(gameLine(first, tally, 4),
            "[1/4] game 1, start 1, A black: A wins (capture, 2 moves); A 1, B 0, draws 0\n");
  // The bracket counts games added to the tally, not the index: index 3, added second, reads
  // "[2/4] game 4". B won, so the timeout is put down to A.
  GameResult second = game(3, 1, 1, {b(1, 1)});
  second.failure = Fault::timeout;
  second.detail = "no answer within 60 s";
  tally.add(second);
  EXPECT_EQ(gameLine(second, tally, 4),
            "[2/4] game 4, start 1, B black: B wins (timeout, 1 move) A: no answer within 60 s; "
            "A 1, B 1, draws 0\n");
  GameResult third = game(1, 0, -1, {});
  tally.add(third);
  EXPECT_EQ(gameLine(third, tally, 4),
            "[3/4] game 2, start 2, A black: draw (two passes, 0 moves); A 1, B 1, draws 1\n");
}

// The summary counts every game and scores the distinct ones; a game lost
// by a fault is counted against the side that made it; the times are each
// side's own.
TEST(MatchReportTest, TheSummaryOfTheGamesThatCount) {
  std::vector<GameResult> games = {game(0, 0, 0, {b(1, 1)}), game(1, 1, 1, {b(2, 2)}),
                                   game(2, 0, -1, {b(3, 3)})};
  games[1].failure = Fault::illegal;
  games[0].seconds[0] = {0.010, 0.030};
  games[0].seconds[1] = {0.002};
  // The repeat counts among the wins and the move times, but not in the score, although its index
  // differs. A then has the times 10, 30, 10 and 30 ms, so the median is (10 + 30) / 2 = 20.
  games.push_back(games[0]);  // the same game again
  games.back().index = 3;
  EXPECT_EQ(
      matchSummaryText(games, nullptr),
      std::string(
          "A wins 2, draws 1, losses 1\n"
          "distinct games 3 of 4 (the same moves again count once below; --opening varies the "
          "games)\n") +
          scoreLine(scoreOf(1, 1, 1)) +  // the distinct games alone
          "faults (illegal move, timeout, crash, bad answer, resignation): A 1, B 0\n"
          "time per move of A: median 20.00 ms, worst 30.00 ms (4 moves)\n"
          "time per move of B: median 2.00 ms, worst 2.00 ms (2 moves)\n");
}

TEST(MatchReportTest, ARoundOfTrainingAndTheCurve) {
  RoundReport r;
  r.round = 2;
  r.positions = 43414;
  r.solvedPositions = 9000;
  r.heldOutPositions = 4000;
  r.scale = 0.0123;
  r.heldOutLossCurrent = 0.6722;
  r.heldOutLossCandidate = 0.6569;
  r.step = 0.5;
  r.testPairs = 1286;
  r.testScore = 0.497;
  r.testLogLikelihoodRatio = -2.95;
  // Built with setLine and fixed, whose output the test of decimals above pins with literals.
  const std::string candidate = "  candidate (step 0.500)" + setLine(r.candidate.coefficients) +
                                " safe " + fixed(r.candidate.safePointWeight, 3) + "\n";
  EXPECT_EQ(roundText(r),
            "round 2: 43414 positions (9000 solved; 4000 held out), scale 0.0123, held-out loss "
            "0.6722 -> 0.6569; test 1286 pairs, score 0.497, LLR -2.95: not proven better, kept "
            "the current set\n" +
                candidate);
  // Only this copy gets a result against the start set; r has none, so its row of the curve ends
  // in dashes.
  RoundReport taken = r;
  taken.round = 3;
  taken.accepted = true;
  taken.againstStart = {200, 0.541, 0.505, 0.577};
  EXPECT_NE(roundText(taken).find(": better, accepted\n"), std::string::npos);
  EXPECT_NE(roundText(taken).find("\n  current set against the start set, 200 pairs: 0.541 "
                                  "(0.505 to 0.577), Elo +29 (+3 to +54)\n"),
            std::string::npos);
  EXPECT_EQ(learningCurveText({r, taken}),
            "learning curve (round, positions, held-out loss, accepted, score against the start "
            "set, low, high):\n"
            "  2 43414 0.6569 0 - - -\n"
            "  3 43414 0.6569 1 0.541 0.505 0.577\n");
}
}  // namespace
