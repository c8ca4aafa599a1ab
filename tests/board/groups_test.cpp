/*
 * Checks how a board collects groups, their liberties and adjoining stones, how it tabulates
 * liberties, and what place() removes. In the diagrams X is black, O is white and a dot is empty;
 * points are (column, row), counted from 1 at the top left. Group searches feed the liberty and
 * neighbour searches, and the expected lists follow one visiting order: right, down, left, up.
 * Changing that order changes the order in which captured stones are reported.
 */
#include <gtest/gtest.h>

#include "board/ascii.h"
#include "board/board.h"

namespace {

// Points must be distinct, since add() drops a record whose point is already in the list.
stones listOf(std::initializer_list<stone> records) {
  stones list;
  for (const stone& s : records) list.add(s);
  return list;
}

TEST(GroupsTest, GroupAndLibertiesInNeighbourOrder) {
  const board b = fromAscii(R"(
    .....
    .XX..
    .X...
    .....
    .....)");
  const stones g = b.group(2, 2);
  EXPECT_EQ(g, listOf({stone(colour::black, 2, 2), stone(colour::black, 3, 2), stone(colour::black, 2, 3)}));
  // Each stone's neighbours are taken in turn and shared ones are listed once: (3,3) touches both
  // (3,2) and (2,3) but appears only where (3,2) reaches it.
  const stones libs = b.liberties(g);
  EXPECT_EQ(libs, listOf({stone(colour::liberty, 1, 2), stone(colour::liberty, 2, 1), stone(colour::liberty, 4, 2), stone(colour::liberty, 3, 3),
                          stone(colour::liberty, 3, 1), stone(colour::liberty, 2, 4), stone(colour::liberty, 1, 3)}));
  for (const stone& s : libs) EXPECT_EQ(s.colour, colour::liberty);
}

TEST(GroupsTest, GroupOfEmptyPointIsItsRegion) {
  const board b(9, 9);
  const stones g = b.group(5, 5);
  EXPECT_EQ(g.count(), 81);
  EXPECT_EQ(g[0], stone(colour::empty, 5, 5));
  EXPECT_EQ(g[1], stone(colour::empty, 6, 5));
  // The point below the start comes before any point two steps to the right, so the search widens
  // step by step instead of running along one direction.
  EXPECT_EQ(g[2], stone(colour::empty, 5, 6));
}

TEST(GroupsTest, GroupOutsideTheBoardIsEmpty) {
  const board b(9, 9);
  // A point off the board gives an empty list, both below 1 and beyond the width.
  EXPECT_TRUE(b.group(0, 0).isEmpty());
  EXPECT_TRUE(b.group(10, 3).isEmpty());
}

TEST(GroupsTest, CornerStoneHasTwoLiberties) {
  const board b = fromAscii("X..\n...\n...\n");
  EXPECT_EQ(b.liberties(b.group(1, 1)), listOf({stone(colour::liberty, 2, 1), stone(colour::liberty, 1, 2)}));
}

TEST(GroupsTest, NeighboursOfAColourOutsideTheList) {
  const board b = fromAscii(R"(
    .O...
    OXXO.
    .XO..)");
  const stones g = b.group(2, 2);
  EXPECT_EQ(b.neighbours(g, colour::white),
            listOf({stone(colour::white, 1, 2), stone(colour::white, 2, 1), stone(colour::white, 4, 2), stone(colour::white, 3, 3)}));
  EXPECT_TRUE(b.neighbours(g, colour::black).isEmpty()) << "the list's own points are not neighbours";
}

TEST(GroupsTest, LibboardCountsPerGroupRowAfterRow) {
  EXPECT_EQ(board(9, 9).libboard().entries()[0], 0);
  board b(9, 9);
  // Board indexing starts at 1 while entries() is a flat array from 0, so the centre of a 9x9
  // board is entry (5-1)*9 + (5-1) = 40. Empty points hold 0.
  b[5][5] = colour::black;
  const LibTable lone = b.libboard();
  for (int i = 0; i < 81; ++i) EXPECT_EQ(lone.entries()[i], i == 40 ? 4 : 0) << i;

  const board wide = fromAscii(R"(
    XX.O
    ....
    ..OO)");
  // Every stone carries the count of its whole group. The black pair shares (3,1), (1,2) and
  // (2,2), giving 3 in both entries; the single white stone at (4,1) has (3,1) and (4,2), giving
  // 2.
  const LibTable t = wide.libboard();
  EXPECT_EQ(t.entries()[0], 3);
  EXPECT_EQ(t.entries()[1], 3);
  EXPECT_EQ(t.entries()[3], 2);
  EXPECT_EQ(t.at(3, 3), 3);
  EXPECT_EQ(t.entries()[(3 - 1) * 4 + (4 - 1)], 3);
}

TEST(GroupsTest, LibboardLeavesAGroupWithoutLibertiesAtZero) {
  board b = fromAscii("XO\nO.\n");
  b += stone(colour::white, 2, 2);  // += captures nothing
  // The board is now full, so neither colour has a liberty. A 0 in the table can therefore mean an
  // empty point or a group without liberties.
  const LibTable t = b.libboard();
  EXPECT_EQ(t.at(1, 1), 0);
  EXPECT_EQ(t.at(2, 1), 0);
}

struct PlaceCase {
  const char* name;
  const char* before;
  stone move;
  // The last two fields are the board after the move and the removed stones in the order they are
  // reported.
  const char* after;
  std::vector<stone> captured;
};

class PlaceTest : public testing::TestWithParam<PlaceCase> {};

// Opposing groups without liberties go first, and the played group is removed only if it still has
// none. In CaptureBeforeSuicide the black stone at (1,1) survives because taking (2,1) and (1,2)
// frees its neighbours.
TEST_P(PlaceTest, RemovesCapturesThenSuicide) {
  const PlaceCase& c = GetParam();
  const board before = fromAscii(c.before);
  stones captured;
  captured.add(stone(colour::black, 9, 9));  // emptied first, whatever follows
  const board after = before.place(c.move, &captured);
  EXPECT_EQ(toAscii(after), toAscii(fromAscii(c.after)));
  stones expected;
  for (const stone& s : c.captured) expected.add(s);
  EXPECT_EQ(captured, expected);
  EXPECT_EQ(before.place(c.move), after) << "the list is optional";
}

// GroupTouchingTwiceRemovedOnce plays (1,3) next to two stones of one white group, (2,3) and
// (1,2); its three stones must be listed once each. The last three cases place nothing, yet the
// list must still come back empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceTest,
    testing::Values(
        PlaceCase{"CaptureInCorner", "O..\nX..\n...\n", stone(colour::black, 2, 1), ".X.\nX..\n...\n",
                  {stone(colour::white, 1, 1)}},
        PlaceCase{"SingleStoneSuicide", ".O.\nO..\n...\n", stone(colour::black, 1, 1), ".O.\nO..\n...\n",
                  {stone(colour::black, 1, 1)}},
        PlaceCase{"TwoStoneSuicide", ".O.\nXO.\nO..\n", stone(colour::black, 1, 1), ".O.\n.O.\nO..\n",
                  {stone(colour::black, 1, 1), stone(colour::black, 1, 2)}},
        PlaceCase{"CaptureBeforeSuicide", ".OX\nOX.\nX..\n", stone(colour::black, 1, 1), "X.X\n.X.\nX..\n",
                  {stone(colour::white, 2, 1), stone(colour::white, 1, 2)}},
        PlaceCase{"GroupTouchingTwiceRemovedOnce", "XX..\nOOX.\n.OX.\nXX..\n", stone(colour::black, 1, 3),
                  "XX..\n..X.\nX.X.\nXX..\n", {stone(colour::white, 2, 3), stone(colour::white, 2, 2), stone(colour::white, 1, 2)}},
        PlaceCase{"ThreeGroupsInNeighbourOrder", ".XOX.\nXO.OX\n.X.X.\n", stone(colour::black, 3, 2),
                  ".X.X.\nX.X.X\n.X.X.\n", {stone(colour::white, 4, 2), stone(colour::white, 2, 2), stone(colour::white, 3, 1)}},
        PlaceCase{"OccupiedPoint", "X..\n...\n", stone(colour::white, 1, 1), "X..\n...\n", {}},
        PlaceCase{"PassRecord", "X..\n...\n", stone(colour::white, 0, 0), "X..\n...\n", {}},
        PlaceCase{"OutsidePoint", "X..\n...\n", stone(colour::white, 4, 1), "X..\n...\n", {}}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

}  // namespace
