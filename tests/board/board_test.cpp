/*
 * Pins down how a board stores, compares and changes its cells. Points count from 1, x for the
 * column and y for the row; reads outside give the edge value and writes there are dropped. Adding
 * a stone past the right or lower side enlarges the board, while removing one there does not. Text
 * diagrams set up positions and are themselves checked by a round trip.
 */
#include "board/board.h"

#include <gtest/gtest.h>

#include "board/ascii.h"

namespace {

int countColour(const board& b, std::uint8_t colour) {
  int n = 0;
  for (int x = 1; x <= b.width(); ++x)
    for (int y = 1; y <= b.height(); ++y) n += b.at(x, y) == colour;
  return n;
}

TEST(BoardTest, DefaultIsEmpty19x19) {
  board b;
  EXPECT_EQ(b.width(), 19);
  EXPECT_EQ(b.height(), 19);
  EXPECT_EQ(countColour(b, colour::empty), 361);
}

TEST(BoardTest, CellsAreStoredColumnAfterColumn) {
  board b(3, 4);
  // With columns of height 4, point (2, 3) is cell 1 * 4 + 2 = 6; stored row after row it would be
  // 2 * 3 + 1 = 7.
  b[2][3] = colour::black;
  EXPECT_EQ(b.cells()[(2 - 1) * 4 + (3 - 1)], colour::black);
}

TEST(BoardTest, OutsidePointsReadEdgeAndAbsorbWrites) {
  board b(10, 10);
  const int outside[][2] = {{0, 5}, {11, 1}, {3, 0}, {3, 11}, {-1, -1}, {127, 127}};
  for (const auto& p : outside) {
    SCOPED_TRACE(testing::Message() << p[0] << "," << p[1]);
    EXPECT_EQ(b[p[0]][p[1]], colour::edge);
    // The write must change no cell of the board, hence still 100 empty ones, and must not show
    // when the same point is read again.
    b[p[0]][p[1]] = colour::black;
    EXPECT_EQ(countColour(b, colour::empty), 100);
    EXPECT_EQ(b.at(p[0], p[1]), colour::edge);
  }
}

TEST(BoardTest, ColumnViewOutsideHasNoCells) {
  board b(9, 9);
  EXPECT_EQ(b[0].length, 0);
  EXPECT_EQ(b[0].cells, nullptr);
  EXPECT_EQ(b[10].length, 0);
  EXPECT_EQ(b[9].length, 9);
}

TEST(BoardTest, PlusStoneBeyondTheBoardGrowsIt) {
  board b = fromAscii(R"(
    X........
    .........
    .........
    .........
    .........
    .........
    .........
    .........
    ........O)");
  // Only the width grows, from 9 to 11, as y = 3 already fits: 99 cells less three stones leave 96
  // empty.
  const board grown = b + stone(colour::black, 11, 3);
  EXPECT_EQ(grown.width(), 11);
  EXPECT_EQ(grown.height(), 9);
  EXPECT_EQ(grown.at(1, 1), colour::black);
  EXPECT_EQ(grown.at(9, 9), colour::white);
  EXPECT_EQ(grown.at(11, 3), colour::black);
  EXPECT_EQ(countColour(grown, colour::black), 2);
  EXPECT_EQ(countColour(grown, colour::empty), 11 * 9 - 3);
  EXPECT_EQ(b.width(), 9) << "operator+ must not change its operand";

  b += stone(colour::white, 3, 12);
  EXPECT_EQ(b.width(), 9);
  EXPECT_EQ(b.height(), 12);
  EXPECT_EQ(b.at(3, 12), colour::white);
}

TEST(BoardTest, PlusRecordOffTheBoardIsAPlainCopy) {
  board b(9, 9);
  b[4][4] = colour::black;
  // Growing adds columns and rows at the far ends only, so a zero or negative coordinate cannot be
  // reached and the stone is ignored.
  EXPECT_EQ(b + stone(colour::white, 0, 0), b);
  EXPECT_EQ(b + stone(colour::white, 3, 0), b);
  EXPECT_EQ(b + stone(colour::white, -2, 5), b);
}

TEST(BoardTest, EqualityNeedsSameSizeAndCells) {
  EXPECT_FALSE(board(9, 9) == board(10, 10));
  // Both have 90 empty cells, so comparing the cells alone would call them equal.
  EXPECT_FALSE(board(9, 10) == board(10, 9));
  board a(9, 9), c(9, 9);
  EXPECT_TRUE(a == c);
  c[9][9] = colour::white;
  EXPECT_FALSE(a == c);
}

TEST(BoardTest, AssignmentTakesTheSourceSize) {
  board big;
  board small(10, 10);
  small[10][10] = colour::black;
  big = small;
  EXPECT_EQ(big, small);
  small[1][1] = colour::white;
  EXPECT_EQ(big.at(1, 1), colour::empty) << "copies never share cells";

  board same(10, 10);
  same = big;
  EXPECT_EQ(same, big);
  const board& itself = same;  // through a reference, as self-assignment happens
  same = itself;
  EXPECT_EQ(same, big);
}

TEST(BoardTest, MinusEmptiesWhateverThePointHolds) {
  board b(5, 5);
  b[2][2] = colour::black;
  // The colour of the record does not matter: a white one removes the black stone.
  b -= stone(colour::white, 2, 2);
  EXPECT_EQ(b.at(2, 2), colour::empty);
  b -= stone(colour::white, 6, 6);
  EXPECT_EQ(b.width(), 5);
}

TEST(BoardTest, AddListAndClearList) {
  board b(5, 5);
  stones list;
  list.add(stone(colour::black, 1, 1));
  list.add(stone(colour::white, 5, 5));
  list.add(stone(colour::black, 7, 2));
  b += list;
  EXPECT_EQ(b.width(), 7);
  EXPECT_EQ(b.at(5, 5), colour::white);
  // Clearing empties the points but keeps the size that the stone at (7, 2) forced: 7 * 5 = 35.
  b.clear(list);
  EXPECT_EQ(countColour(b, colour::empty), 35);
}

TEST(BoardTest, AsciiRoundTrip) {
  const char* picture = "X.O\n.X.\nOO.\n.X.\n";
  const board b = fromAscii(picture);
  EXPECT_EQ(b.width(), 3);
  EXPECT_EQ(b.height(), 4);
  EXPECT_EQ(b.at(3, 1), colour::white);
  EXPECT_EQ(toAscii(b), picture);

  board out(1, 1);
  // Rows of unequal length, an unknown character and an empty text are each refused.
  EXPECT_FALSE(tryFromAscii("X.\nX\n", out));
  EXPECT_FALSE(tryFromAscii("X?\n", out));
  EXPECT_FALSE(tryFromAscii("", out));
}

}  // namespace
