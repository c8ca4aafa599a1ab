/*
 * Turns the figures of a match or a training round into plain text and returns it; nothing here
 * prints. Some functions return fragments without a line end (names, numbers, scores with their
 * interval), others whole lines, and the larger reports are put together from these. The summary
 * counts its games afresh from the results it is given, so it does not depend on the running tally
 * behind the progress lines. A game has to be added to that tally before its progress line is
 * made.
 */
#include "match/match_report.h"

#include <algorithm>
#include <cstdio>

#include "player/player_settings.h"
#include "rating/elo.h"

std::string builtinName(const PlayerChoice& choice) {
  std::string budget;
  // A node budget above 0 takes the place of the time budget: 20000 nodes give ", 20000 nodes",
  // while 0 nodes with 500 ms give ", 500 ms".
  if (choice.level == meisterLevel)
    budget = choice.nodeBudget > 0 ? ", " + std::to_string(choice.nodeBudget) + " nodes"
                                   : ", " + std::to_string(choice.thinkMs) + " ms";
  if (!choice.coefficients.empty()) budget += ", coefficients " + choice.coefficients;
  return "Kavanto built-in (level " + std::to_string(choice.level) + ", " +
         (choice.aggressive ? "aggressive" : "defensive") + budget + ")";
}

std::string millisecondsText(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f ms", seconds * 1000);
  return text;
}

// The precision comes from the argument, so 0.75 with 3 digits gives "0.750". The buffer holds 31
// characters and the terminating zero; snprintf cuts a longer number there instead of writing past
// the end.
std::string fixed(double value, int digits) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", digits, value);
  return text;
}

std::string eloText(double score) {
  // At 0 and 1 the rating difference has no finite value, so both ends, and anything beyond them,
  // are answered before eloOfScore is called.
  if (score <= 0 || score >= 1) return score <= 0 ? "-inf" : "+inf";
  // An even score gives -0, which would print as "-0".
  const double value = eloOfScore(score) + 0.0;
  char text[32];
  std::snprintf(text, sizeof text, "%+.0f", value);
  return text;
}

std::string scoreLine(const MatchScore& score) {
  if (score.wins + score.draws + score.losses == 0) return "score of A: no games to score\n";
  return "score of A " + fixed(score.score, 3) + ", 95% interval " + fixed(score.low, 3) + " to " +
         fixed(score.high, 3) + " (Elo " + eloText(score.score) + ", " + eloText(score.low) +
         " to " + eloText(score.high) + ")\n";
}

std::string setLine(const CoefficientSet& set) {
  std::string text;
  for (const double value : set) {
    text += ' ';
    text += fixed(value, 3);
  }
  return text;
}

namespace {
// As short as the value allows: "10", "-2.5", "0.05".
std::string shortNumber(double value) {
  char text[32];
  // Adding 0.0 turns -0 into 0, so a zero hypothesis prints without a minus sign. %g keeps six
  // significant digits and drops trailing zeros.
  std::snprintf(text, sizeof text, "%g", value + 0.0);
  return text;
}
}  // namespace

// The games read include repeated pairs and the distinct pairs do not: three pairs read, one of
// them a repeat, show as 6 games and 2 distinct pairs.
std::string sprtText(const PairedSprt& test) {
  const SprtSettings& s = test.settings();
  const SprtState& state = test.state();
  const char* decision = state.decision == SprtDecision::acceptH1   ? "H1 accepted"
                         : state.decision == SprtDecision::acceptH0 ? "H0 accepted"
                                                                    : "undecided";
  return "sequential test of H0: Elo " + shortNumber(s.elo0) + " against H1: Elo " +
         shortNumber(s.elo1) + " (alpha " + shortNumber(s.alpha) + ", beta " + shortNumber(s.beta) +
         "): " + decision + " after " + std::to_string(test.gamesRead()) + " games; LLR " +
         fixed(state.llr, 2) + ", bounds " + fixed(state.bounds.lower, 2) + " and " +
         fixed(state.bounds.upper, 2) + "; " + std::to_string(test.distinctPairs()) +
         " distinct pairs\n";
}

// A negative winnerSide is a draw; otherwise it indexes `wins` and so must be 0 (A) or 1 (B).
void MatchTally::add(const GameResult& result) {
  ++games;
  if (result.winnerSide < 0)
    ++draws;
  else
    ++wins[result.winnerSide];
}

std::string gameLine(const GameResult& r, const MatchTally& tally, int plannedGames) {
  const char* sideName[2] = {"A", "B"};
  // Appended piece by piece: "[" + a temporary string makes GCC warn falsely (-Wrestrict).
  std::string line = "[";
  // The count in brackets follows the order in which games are added to the tally, while the game
  // number comes from the zero-based index: index 1 is game 2, even as the third game to finish.
  line += std::to_string(tally.games) + "/" + std::to_string(plannedGames);
  line += "] game " + std::to_string(r.index + 1) + ", start " + std::to_string(r.startPos);
  line += std::string(", ") + sideName[r.blackSide] + " black: ";
  line += r.winnerSide < 0 ? std::string("draw") : std::string(sideName[r.winnerSide]) + " wins";
  line += " (" + endingText(r) + ", " + std::to_string(r.moves.size()) +
          (r.moves.size() == 1 ? " move)" : " moves)");
  // The detail is put down to the side that did not win: with A the winner (0) the index is 1,
  // which is B.
  if (!r.detail.empty())
    line += std::string(" ") + sideName[1 - std::max(r.winnerSide, 0)] + ": " + r.detail;
  line += "; A " + std::to_string(tally.wins[0]) + ", B " + std::to_string(tally.wins[1]);
  line += ", draws " + std::to_string(tally.draws) + "\n";
  return line;
}

// `test` may be null, which leaves out the sequential test's line. The first line counts every
// game given, repeats included, but the score only distinct ones: four games won by A, two of them
// alike, give "A wins 4" and "distinct games 3 of 4".
std::string matchSummaryText(const std::vector<GameResult>& counted, const PairedSprt* test) {
  MatchTally tally;
  int forfeits[2] = {0, 0};
  std::vector<double> times[2];
  for (const GameResult& r : counted) {
    tally.add(r);
    // A fault loses the game for the side that made it.
    if (r.failure != Fault::none && r.winnerSide >= 0) ++forfeits[1 - r.winnerSide];
    for (int side = 0; side < 2; ++side)
      times[side].insert(times[side].end(), r.seconds[side].begin(), r.seconds[side].end());
  }
  // Repeated games are no new evidence: the score counts each game once.
  const DistinctGames distinct = distinctGamesOf(counted);
  std::string text = "A wins " + std::to_string(tally.wins[0]) + ", draws " +
                     std::to_string(tally.draws) + ", losses " + std::to_string(tally.wins[1]) +
                     "\n" + "distinct games " + std::to_string(distinct.count) + " of " +
                     std::to_string(counted.size()) +
                     (distinct.count < static_cast<int>(counted.size())
                          ? " (the same moves again count once below; --opening varies the games)"
                          : "") +
                     "\n" + scoreLine(distinct.score) + (test ? sprtText(*test) : "") +
                     "faults (illegal move, timeout, crash, bad answer, resignation): A " +
                     std::to_string(forfeits[0]) + ", B " + std::to_string(forfeits[1]) + "\n";
  for (int side = 0; side < 2; ++side) {
    const TimeFigures t = timeFiguresOf(times[side]);
    text += std::string("time per move of ") + (side == 0 ? "A" : "B") + ": median " +
            millisecondsText(t.median) + ", worst " + millisecondsText(t.worst) + " (" +
            std::to_string(times[side].size()) + " moves)\n";
  }
  return text;
}

std::string scoreWithInterval(const PairedScore& s) {
  return fixed(s.score, 3) + " (" + fixed(s.low, 3) + " to " + fixed(s.high, 3) + "), Elo " +
         eloText(s.score) + " (" + eloText(s.low) + " to " + eloText(s.high) + ")";
}

std::string roundText(const RoundReport& r) {
  // A round without test pairs is picked out first, so `accepted` matters only where the candidate
  // was tested.
  const char* decision = r.testPairs == 0 ? "no change"
                         : r.accepted     ? "better, accepted"
                                          : "not proven better, kept the current set";
  std::string text = "round " + std::to_string(r.round) + ": " + std::to_string(r.positions) +
                     " positions (" + std::to_string(r.solvedPositions) + " solved; " +
                     std::to_string(r.heldOutPositions) + " held out), scale " + fixed(r.scale, 4) +
                     ", held-out loss " + fixed(r.heldOutLossCurrent, 4) + " -> " +
                     fixed(r.heldOutLossCandidate, 4) + "; test " + std::to_string(r.testPairs) +
                     " pairs, score " + fixed(r.testScore, 3) + ", LLR " +
                     fixed(r.testLogLikelihoodRatio, 2) + ": " + decision + "\n  candidate (step " +
                     fixed(r.step, 3) + ")" + setLine(r.candidate.coefficients) + " safe " +
                     fixed(r.candidate.safePointWeight, 3) + "\n";
  if (r.againstStart.pairs > 0)
    text += "  current set against the start set, " + std::to_string(r.againstStart.pairs) +
            " pairs: " + scoreWithInterval(r.againstStart) + "\n";
  return text;
}

std::string learningCurveText(const std::vector<RoundReport>& curve) {
  std::string text =
      "learning curve (round, positions, held-out loss, accepted, score against the start set, "
      "low, high):\n";
  // Each row has seven fields split by blanks; a round not measured against the start set fills
  // the last three with "-", so that the number of columns stays the same.
  for (const RoundReport& r : curve)
    text += "  " + std::to_string(r.round) + " " + std::to_string(r.positions) + " " +
            fixed(r.heldOutLossCandidate, 4) + " " + (r.accepted ? "1" : "0") + " " +
            (r.againstStart.pairs > 0
                 ? fixed(r.againstStart.score, 3) + " " + fixed(r.againstStart.low, 3) + " " +
                       fixed(r.againstStart.high, 3)
                 : std::string("- - -")) +
            "\n";
  return text;
}
