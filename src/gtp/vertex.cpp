/*
 * Translates between GTP's text for points and colours and the board's stones. Rows count from the
 * bottom in the text and from the top in a stone, so moveAt and vertexName flip them with the same
 * formula, which undoes itself: at height 19, row 5 becomes y 15 and y 15 becomes row 5 again.
 */
#include "gtp/vertex.h"

#include <cctype>

namespace {
constexpr std::string_view columnLetters = "ABCDEFGHJKLMNOPQRSTUVWXYZ";

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // Only a is folded, so b has to be given in lower case.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
  return true;
}
}  // namespace

std::optional<Vertex> parseVertex(std::string_view text) {
  if (equalsIgnoringCase(text, "pass")) return Vertex{};
  // At most three characters leave two digits for the row, which keeps the sum below small.
  if (text.size() < 2 || text.size() > 3) return std::nullopt;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  const std::size_t column = columnLetters.find(letter);
  if (column == std::string_view::npos) return std::nullopt;
  int row = 0;
  for (char digit : text.substr(1)) {
    if (digit < '0' || digit > '9') return std::nullopt;
    row = row * 10 + (digit - '0');
  }
  if (row < 1 || row > static_cast<int>(columnLetters.size())) return std::nullopt;  // GTP: 25
  return Vertex{static_cast<int>(column) + 1, row};
}

stone moveAt(const Vertex& v, std::uint8_t colour, int height) {
  if (v.pass()) return stone(colour);
  return stone(colour, v.column, height - v.row + 1);
}

std::string vertexName(const stone& move, int height) {
  if (move.x < 1) return "pass";
  std::string name;
  if (move.x <= static_cast<int>(columnLetters.size()))
    name += columnLetters[move.x - 1];
  else
    name += '?';
  name += std::to_string(height - move.y + 1);
  return name;
}

std::optional<std::uint8_t> parseColour(std::string_view text) {
  if (equalsIgnoringCase(text, "b") || equalsIgnoringCase(text, "black")) return colour::black;
  if (equalsIgnoringCase(text, "w") || equalsIgnoringCase(text, "white")) return colour::white;
  return std::nullopt;
}
