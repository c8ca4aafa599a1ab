#include "match/match_report.h"

#include <cmath>
#include <cstdio>

#include "player/player_settings.h"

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
  const double value = -400 * std::log10(1 / score - 1) + 0.0;
  char text[32];
  std::snprintf(text, sizeof text, "%+.0f", value);
  return text;
}

std::string setLine(const CoefficientSet& set) {
  std::string text;
  for (const double value : set) {
    text += ' ';
    text += fixed(value, 3);
  }
  return text;
}
