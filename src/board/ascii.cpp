/*
 * Turns a text picture into a board and back. Reading collects the rows first, checks their number
 * and lengths, and then fills a local board cell by cell, so the caller's board changes only once
 * the whole picture is accepted. Writing uses the same characters in the same row order.
 */
#include "board/ascii.h"

#include <cassert>
#include <vector>

namespace {
bool cellOf(char ch, std::uint8_t& colour) {
  switch (ch) {
    case '.': colour = colour::empty; return true;
    case 'X': colour = colour::black; return true;
    case 'O': colour = colour::white; return true;
    case '#': colour = colour::edge; return true;
    default: return false;
  }
}
}  // namespace

bool tryFromAscii(std::string_view text, board& out) {
  std::vector<std::string> rows;
  std::string row;
  auto endRow = [&] {
    if (!row.empty()) rows.push_back(row);
    row.clear();
  };
  for (char ch : text) {
    if (ch == '\n') endRow();
    else if (ch != ' ' && ch != '\t' && ch != '\r') row.push_back(ch);
  }
  // Ends a last row that has no newline; after a final newline the row is empty and nothing is
  // added.
  endRow();
  // 127 is the most the board's 8-bit width and height can hold.
  if (rows.empty() || rows.size() > 127 || rows[0].size() > 127) return false;
  for (const auto& r : rows)
    if (r.size() != rows[0].size()) return false;

  board b(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 1; y <= b.height(); ++y)
    for (int x = 1; x <= b.width(); ++x) {
      std::uint8_t colour;
      if (!cellOf(rows[y - 1][x - 1], colour)) return false;
      b[x][y] = colour;
    }
  out = b;
  return true;
}

board fromAscii(std::string_view text) {
  // With assertions compiled out, a malformed picture returns this single empty cell.
  board b(1, 1);
  [[maybe_unused]] const bool ok = tryFromAscii(text, b);
  assert(ok && "malformed board picture");
  return b;
}

std::string toAscii(const board& b) {
  std::string text;
  for (int y = 1; y <= b.height(); ++y) {
    for (int x = 1; x <= b.width(); ++x) {
      switch (b.at(x, y)) {
        case colour::empty: text += '.'; break;
        case colour::black: text += 'X'; break;
        case colour::white: text += 'O'; break;
        case colour::edge: text += '#'; break;
        // tryFromAscii refuses '?', so a picture with such a cell cannot be read back.
        default: text += '?'; break;
      }
    }
    text += '\n';
  }
  return text;
}
