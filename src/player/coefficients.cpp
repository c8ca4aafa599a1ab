/*
 * Writes weight sets as text and reads them back. The parsers share numbersOf, which splits at
 * white space and rejects the whole text at the first bad word; each parser then accepts only its
 * own count of numbers.
 */
#include "player/coefficients.h"

#include <cmath>
#include <cstdio>
#include <locale>
#include <sstream>
#include <vector>
#include <algorithm>

std::string numberText(double value) {
  char number[32];
  // 17 significant digits are enough to tell any two doubles apart, and the longest result, with
  // sign and exponent, takes 24 characters.
  std::snprintf(number, sizeof number, "%.17g", value);
  return number;
}

std::string coefficientsText(const CoefficientSet& set) {
  std::string text;
  for (const double value : set) {
    if (!text.empty()) text += ' ';
    text += numberText(value);
  }
  return text;
}

namespace {
// The finite numbers of the text, in the C locale; nothing when any word is not one.
std::optional<std::vector<double>> numbersOf(const std::string& text) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  std::vector<double> numbers;
  std::string word;
  while (in >> word) {
    std::istringstream one(word);
    one.imbue(std::locale::classic());
    double value = 0;
    char rest = 0;
    // Reading one more character catches trailing text: 1.5x yields 1.5, then finds x and fails.
    if (!(one >> value) || one >> rest || !std::isfinite(value)) return std::nullopt;
    numbers.push_back(value);
  }
  return numbers;
}
}  // namespace

std::optional<double> parseNumber(const std::string& text) {
  const auto numbers = numbersOf(text);
  if (!numbers || numbers->size() != 1) return std::nullopt;
  return numbers->front();
}

std::optional<MeisterWeights> parseMeisterWeights(const std::string& text) {
  const auto numbers = numbersOf(text);
  // Empty text reaches this point as an empty list, so the count rejects it and also keeps the
  // indexing below in range.
  if (!numbers || (numbers->size() != 12 && numbers->size() != 13)) return std::nullopt;
  MeisterWeights weights;
  for (std::size_t i = 0; i < 12; ++i) weights.coefficients[i] = (*numbers)[i];
  if (numbers->size() == 13) weights.safePointWeight = (*numbers)[12];
  return weights;
}

std::optional<CoefficientSet> parseCoefficients(const std::string& text) {
  const auto numbers = numbersOf(text);
  if (!numbers || numbers->size() != 12) return std::nullopt;
  CoefficientSet set{};
  std::copy(numbers->begin(), numbers->end(), set.begin());
  return set;
}
