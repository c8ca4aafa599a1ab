/*
 * Checks the conversion between the vertex texts of the Go Text Protocol and this program's stones
 * in both directions, and the reading of colour words. parseVertex turns text into a column and
 * row, moveAt makes a stone of them for a colour and board size, and vertexName leads back to
 * text.
 */
#include "gtp/vertex.h"

#include <gtest/gtest.h>

namespace {
struct vertexCase {
  const char* text;
  bool valid;
  int column, row;
};

TEST(VertexTest, ParsesGtpVertices) {
  // Column letters skip I, so H is 8 but J is 9 and Z is 25. A pass is the valid vertex 0, 0. The
  // non-ASCII literal is split because a hex escape would otherwise take in the digit 1.
  const vertexCase cases[] = {
      {"A1", true, 1, 1},    {"a1", true, 1, 1},     {"H8", true, 8, 8},   {"J9", true, 9, 9},
      {"j10", true, 9, 10},  {"T19", true, 19, 19},  {"Z25", true, 25, 25}, {"A01", true, 1, 1},
      {"PASS", true, 0, 0},  {"Pass", true, 0, 0},   {"I5", false, 0, 0},  {"i5", false, 0, 0},
      {"A0", false, 0, 0},   {"A26", false, 0, 0},   {"A", false, 0, 0},   {"5A", false, 0, 0},
      {"", false, 0, 0},     {"A-1", false, 0, 0},   {"A1x", false, 0, 0}, {"A100", false, 0, 0},
      {"\xc3\x84" "1", false, 0, 0}, {"passe", false, 0, 0},
  };
  for (const vertexCase& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<Vertex> v = parseVertex(c.text);
    ASSERT_EQ(v.has_value(), c.valid);
    // Refused texts end here, so the zeros in their rows are never compared, while those of a pass
    // are.
    if (!v) continue;
    EXPECT_EQ(v->column, c.column);
    EXPECT_EQ(v->row, c.row);
  }
}

TEST(VertexTest, RowOneIsTheBottomRowOfTheBoard) {
  // On 10 x 10 our row 1 is the top row, GTP's row 1 the bottom one.
  EXPECT_EQ(moveAt(*parseVertex("A1"), colour::black, 10), stone(colour::black, 1, 10));
  // The row is flipped as size + 1 - row: 10 + 1 - 10 = 1 here, and 10 + 1 - 5 = 6 for K5 below.
  EXPECT_EQ(moveAt(*parseVertex("A10"), colour::white, 10), stone(colour::white, 1, 1));
  EXPECT_EQ(moveAt(*parseVertex("K5"), colour::black, 10), stone(colour::black, 10, 6));
  EXPECT_EQ(moveAt(*parseVertex("pass"), colour::white, 10), stone(colour::white));
  EXPECT_EQ(vertexName(stone(colour::black, 5, 5), 9), "E5");
  EXPECT_EQ(vertexName(stone(colour::black, 9, 1), 9), "J9");
  EXPECT_EQ(vertexName(stone(colour::white), 9), "pass");
}

TEST(VertexTest, NamesAndParsingAgreeOnEveryPoint) {
  for (int size : {9, 10, 19})
    for (int x = 1; x <= size; ++x)
      for (int y = 1; y <= size; ++y) {
        const stone s(colour::black, x, y);
        const std::optional<Vertex> v = parseVertex(vertexName(s, size));
        // Must stop the test on failure, since the next line dereferences the result.
        ASSERT_TRUE(v) << vertexName(s, size);
        EXPECT_EQ(moveAt(*v, colour::black, size), s);
      }
}

TEST(VertexTest, ParsesColours) {
  EXPECT_EQ(parseColour("b"), colour::black);
  EXPECT_EQ(parseColour("BLACK"), colour::black);
  EXPECT_EQ(parseColour("w"), colour::white);
  EXPECT_EQ(parseColour("White"), colour::white);
  EXPECT_FALSE(parseColour("x"));
  EXPECT_FALSE(parseColour("blackish"));
  EXPECT_FALSE(parseColour(""));
}
}  // namespace
