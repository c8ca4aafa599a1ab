#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/stone.h"

// GTP vertices: a column letter A..Z without I and a row number counted from
// the bottom, so that a point keeps its place in the picture between our
// window (row 1 at the top) and other front ends.

// A parsed vertex; column 0 is a pass.
struct Vertex {
  int column = 0;  // 1 = A
  int row = 0;     // 1 = bottom row
  bool pass() const { return column == 0; }
};

// Any case; "pass" or a letter and 1 to 25. Nothing is said about a board:
// a syntactically good vertex may still be off the board.
std::optional<Vertex> parseVertex(std::string_view text);

// The move of `colour` at v on a board `height` rows high: stone(colour)
// for a pass, otherwise (column, height - row + 1), possibly off the board.
stone moveAt(const Vertex& v, std::uint8_t colour, int height);

// "pass" for x below 1, otherwise e.g. "E5" (upper case).
std::string vertexName(const stone& move, int height);

// "b"/"black"/"w"/"white" in any case; empty when it is none of those.
std::optional<std::uint8_t> parseColour(std::string_view text);
