#include "match/match_report.h"

#include <cstdio>

#include "player/player_settings.h"
#include "rating/elo.h"

std::string builtinName(const PlayerChoice& choice) {
  std::string budget;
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

std::string fixed(double value, int digits) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", digits, value);
  return text;
}

std::string eloText(double score) {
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
  std::snprintf(text, sizeof text, "%g", value + 0.0);
  return text;
}
}  // namespace

std::string sprtText(const PairedSprt& test) {
  const SprtSettings& s = test.settings();
  const SprtState& state = test.state();
  const char* decision = state.decision == SprtDecision::acceptH1   ? "H1 accepted"
                         : state.decision == SprtDecision::acceptH0 ? "H0 accepted"
                                                                    : "undecided";
  return "sequential test of H0: Elo " + shortNumber(s.elo0) + " against H1: Elo " +
         shortNumber(s.elo1) + " (alpha " + shortNumber(s.alpha) + ", beta " +
         shortNumber(s.beta) + "): " + decision + " after " + std::to_string(test.gamesRead()) +
         " games; LLR " + fixed(state.llr, 2) + ", bounds " + fixed(state.bounds.lower, 2) +
         " and " + fixed(state.bounds.upper, 2) + "; " + std::to_string(test.distinctPairs()) +
         " distinct pairs\n";
}
