#pragma once

#include <string>
#include <vector>

#include "learn/learning.h"
#include "match/match.h"
#include "match/match_sprt.h"
#include "player/coefficients.h"

// Pieces of kavanto-match's report.

// "Kavanto built-in (level 4, defensive, 20000 nodes)"; the budget only for
// the searching level.
std::string builtinName(const PlayerChoice& choice);
// Seconds as milliseconds with two decimals: "12.50 ms".
std::string millisecondsText(double seconds);
std::string fixed(double value, int digits);
// The rating difference that a score stands for, signed: "+191", "+0";
// "-inf" at 0 and "+inf" at 1.
std::string eloText(double score);
// "score of A 0.750, 95% interval 0.198 to 0.973 (Elo +191, -243 to +625)";
// a match stopped before its first game says it has no score.
std::string scoreLine(const MatchScore& score);
// Each coefficient after a blank, with three decimals.
std::string setLine(const CoefficientSet& set);
// The sequential test's line: its hypotheses, its decision ("H1 accepted
// after 286 games", "undecided after 300 games"), the log-likelihood ratio
// with its bounds and the distinct pairs it counted.
std::string sprtText(const PairedSprt& test);

// What the match has tallied so far: A's wins, B's wins, draws.
struct MatchTally {
  int games = 0;
  int wins[2] = {0, 0};
  int draws = 0;
  void add(const GameResult& result);
};
// The progress line of one finished game, counted into `tally` already:
// "[3/6] game 2, start 2, B black: A wins (capture, 31 moves); A 2, B 1, draws 0".
std::string gameLine(const GameResult& result, const MatchTally& tally, int plannedGames);
// The report of the games that count: the results, how many were distinct
// and the score over those, the sequential test's line where there was one,
// the faults and each side's time per move.
std::string matchSummaryText(const std::vector<GameResult>& counted, const PairedSprt* test);

// A training round's lines: its positions and fit, its test and decision,
// its candidate, and where measured the current set against the start set.
std::string roundText(const RoundReport& round);
// The learning curve as numbers, a round a line.
std::string learningCurveText(const std::vector<RoundReport>& curve);
// A score with its interval and Elo: "0.553 (0.531 to 0.575), Elo +37 (+22 to +53)".
std::string scoreWithInterval(const PairedScore& score);
