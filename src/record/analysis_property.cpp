/*
 * Writes a game's analysis as the values of one root property and reads it back. Reading goes from
 * findProperty, which cuts the raw values out of the text, through fields, which splits a value at
 * its colons, to readPosition, which checks and converts the parts. The values are views into the
 * root's text, so that text is erased only after all of them have been parsed; a value that fails
 * leaves it unchanged.
 */
#include "record/analysis_property.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>
#include <vector>

#include "record/sgf_points.h"

namespace {

char outcomeLetter(ReadingOutcome o) {
  switch (o) {
    case ReadingOutcome::win: return 'w';
    case ReadingOutcome::loss: return 'l';
    case ReadingOutcome::draw: return 'd';
    case ReadingOutcome::estimate: break;
  }
  return 'e';
}

// The whole field must be the number: an empty one, "12x" or " 5" fails, as does a value outside
// the type's range.
template <typename Number>
bool readNumber(std::string_view text, Number& out) {
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), out);
  return problem == std::errc() && end == text.data() + text.size();
}

// Empty fields are kept, so "B::e:0:1:9" still gives six, the empty second one standing for a
// pass.
std::vector<std::string_view> fields(std::string_view value) {
  std::vector<std::string_view> out;
  for (std::size_t from = 0;;) {
    const std::size_t colon = value.find(':', from);
    out.push_back(value.substr(from, colon == std::string_view::npos ? colon : colon - from));
    if (colon == std::string_view::npos) return out;
    from = colon + 1;
  }
}

std::optional<PositionAnalysis> readPosition(std::string_view value) {
  const std::vector<std::string_view> f = fields(value);
  if (f.size() != 6 || f[0].size() != 1 || (f[0][0] != 'B' && f[0][0] != 'W')) return std::nullopt;
  PositionAnalysis p;
  p.toMove = f[0][0] == 'B' ? colour::black : colour::white;
  if (f[1].size() == 2) {
    const int x = sgfCoordinate(f[1][0]), y = sgfCoordinate(f[1][1]);
    if (x < 1 || y < 1) return std::nullopt;
    p.best = stone(p.toMove, x, y);
  } else if (!f[1].empty()) {
    return std::nullopt;
  }
  // The "!" comes off first, so that "w!" and "w" meet the same comparisons below.
  std::string_view result = f[2];
  if (!result.empty() && result.back() == '!') {
    p.over = true;
    result.remove_suffix(1);
  }
  if (result == "w")
    p.outcome = ReadingOutcome::win;
  else if (result == "l")
    p.outcome = ReadingOutcome::loss;
  else if (result == "d")
    p.outcome = ReadingOutcome::draw;
  else if (result != "e")
    return std::nullopt;
  if (!readNumber(f[3], p.score) || !readNumber(f[4], p.depth) || !readNumber(f[5], p.positions))
    return std::nullopt;
  return p;
}

// One property of the extras: where its name begins and its values end, and its values.
struct Found {
  std::size_t begin = 0, end = 0;
  std::vector<std::string_view> values;
};

// Walks from property to property, stepping over values, so that the name inside another
// property's value is not taken for it. Only a name's capitals count: "KoVA" matches "KVA". Text
// where a name is expected but none begins ends the search.
std::optional<Found> findProperty(std::string_view text, std::string_view name) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    while (pos < text.size() &&
           (text[pos] == ' ' || text[pos] == '\n' || text[pos] == '\r' || text[pos] == '\t'))
      ++pos;
    Found found;
    found.begin = pos;
    std::string id;
    while (pos < text.size() && std::isalpha(static_cast<unsigned char>(text[pos]))) {
      if (std::isupper(static_cast<unsigned char>(text[pos]))) id += text[pos];
      ++pos;
    }
    if (id.empty()) return std::nullopt;
    while (pos < text.size() && text[pos] == '[') {
      const std::size_t start = ++pos;
      while (pos < text.size() && text[pos] != ']') pos += text[pos] == '\\' ? 2 : 1;
      // Stepping over an escaped character can carry pos beyond the end, so an unclosed value
      // needs >= here.
      if (pos >= text.size()) return std::nullopt;
      found.values.push_back(text.substr(start, pos - start));
      ++pos;
      while (pos < text.size() &&
             (text[pos] == ' ' || text[pos] == '\n' || text[pos] == '\r' || text[pos] == '\t'))
        ++pos;
    }
    // This lies behind any white space after the last value, which is therefore erased with the
    // property.
    found.end = pos;
    if (id == name) return found;
  }
  return std::nullopt;
}

}  // namespace

std::string analysisProperty(const GameAnalysis& analysis, std::size_t positions) {
  positions = std::min(positions, analysis.positions.size());
  if (positions == 0) return {};
  std::string out = analysisPropertyName;
  out += '[';
  out += std::to_string(analysis.budget);
  out += ']';
  for (std::size_t k = 0; k < positions; ++k) {
    const PositionAnalysis& p = analysis.positions[k];
    out += p.toMove == colour::black ? "\n[B:" : "\n[W:";
    // A pass has no point on the board and leaves the field empty, its colons staying.
    if (p.best.x >= 1) {
      out += sgfLetter(p.best.x);
      out += sgfLetter(p.best.y);
    }
    out += ':';
    out += outcomeLetter(p.outcome);
    if (p.over) out += '!';
    out += ':';
    out += std::to_string(p.score);
    out += ':';
    out += std::to_string(p.depth);
    out += ':';
    out += std::to_string(p.positions);
    out += ']';
  }
  return out;
}

std::optional<GameAnalysis> takeAnalysisProperty(std::string& rootExtras) {
  const std::optional<Found> found = findProperty(rootExtras, analysisPropertyName);
  if (!found || found->values.empty()) return std::nullopt;
  GameAnalysis analysis;
  if (!readNumber(found->values[0], analysis.budget)) return std::nullopt;
  // Value 0 is the budget, so position k - 1 stands in value k.
  for (std::size_t k = 1; k < found->values.size(); ++k) {
    const std::optional<PositionAnalysis> p = readPosition(found->values[k]);
    if (!p) return std::nullopt;
    analysis.positions.push_back(*p);
  }
  rootExtras.erase(found->begin, found->end - found->begin);
  return analysis;
}
