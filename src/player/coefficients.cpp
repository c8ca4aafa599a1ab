/*
 * Writes a coefficient set as one line of text and reads it back, rejecting short, overlong or
 * non-finite input.
 */
#include "player/coefficients.h"

#include <cmath>
#include <cstdio>
#include <locale>
#include <sstream>

std::string coefficientsText(const CoefficientSet& set) {
  std::string text;
  for (const double value : set) {
    char number[32];
    // Seventeen significant digits are enough to restore a double exactly, though 0.2 then reads
    // 0.20000000000000001.
    std::snprintf(number, sizeof number, "%.17g", value);
    if (!text.empty()) text += ' ';
    text += number;
  }
  return text;
}

std::optional<CoefficientSet> parseCoefficients(const std::string& text) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  CoefficientSet set{};
  for (double& value : set)
    if (!(in >> value) || !std::isfinite(value)) return std::nullopt;
  std::string rest;
  if (in >> rest) return std::nullopt;
  return set;
}
