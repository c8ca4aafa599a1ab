/*
 * Checks the four-byte stone record and the ordered list built from it. The list holds at most one
 * record per point, and its operations keep the first one they meet, so colour plays no part in
 * spotting duplicates. Lists are values: copying or assigning one must leave the two independent.
 */
#include "board/stones.h"

#include <gtest/gtest.h>

namespace {

// Built through add(), so a repeated point would silently shorten the expected list.
stones listOf(std::initializer_list<stone> records) {
  stones list;
  for (const stone& s : records) list.add(s);
  return list;
}

TEST(StoneTest, RecordsAndPasses) {
  EXPECT_EQ(sizeof(stone), 4u);
  const stone none(colour::empty);
  // A record made from a colour alone has no point and serves as a pass.
  EXPECT_TRUE(none.nopoint());
  EXPECT_EQ(none.colour, 0);
  EXPECT_EQ(none.flags, 0);
  const stone move(colour::white, 3, 7);
  EXPECT_FALSE(move.nopoint());
  EXPECT_EQ(move.flags, 0);
  stone copy = move;
  copy.flags = 9;
  const stone again = copy;
  EXPECT_EQ(again.flags, 9) << "copies carry flags";
}

// The mapping does not undo itself for other values: empty gives white, and white gives black.
TEST(StoneTest, OpponentOfEveryColourButWhiteIsWhite) {
  EXPECT_EQ(opponent(colour::white), colour::black);
  EXPECT_EQ(opponent(colour::black), colour::white);
  EXPECT_EQ(opponent(colour::empty), colour::white);
  EXPECT_EQ(opponent(colour::edge), colour::white);
  EXPECT_EQ(opponent(colour::liberty), colour::white);
}

TEST(StonesTest, AddKeepsOrderAndRefusesDuplicatePoints) {
  stones list = listOf({stone(colour::black, 1, 1), stone(colour::black, 2, 2)});
  // Adding a point already present still returns 1, so the return value does not show whether the
  // list grew. The black record stays.
  EXPECT_EQ(list.add(stone(colour::white, 2, 2)), 1);
  ASSERT_EQ(list.count(), 2);
  EXPECT_EQ(list[1], stone(colour::black, 2, 2));
  EXPECT_EQ(list.contains(2, 2), 1);
  EXPECT_EQ(list.contains(stone(colour::white, 3, 3)), 0);
}

TEST(StonesTest, InsertAtFrontAndAtEnd) {
  stones list = listOf({stone(colour::black, 1, 1), stone(colour::black, 2, 1), stone(colour::black, 3, 1)});
  stones front = list;
  front.insert(0, stone(colour::white, 9, 9));
  EXPECT_EQ(front[0], stone(colour::white, 9, 9));
  EXPECT_EQ(front[1], stone(colour::black, 1, 1));
  EXPECT_EQ(front.count(), 4);

  stones back = list;
  // An index equal to the count is valid and appends, here at 3 in a list of three.
  back.insert(3, stone(colour::white, 9, 9));
  EXPECT_EQ(back[3], stone(colour::white, 9, 9));
  EXPECT_EQ(back[0], stone(colour::black, 1, 1));

  stones middle = list;
  middle.insert(1, stone(colour::white, 9, 9));
  EXPECT_EQ(middle, listOf({stone(colour::black, 1, 1), stone(colour::white, 9, 9), stone(colour::black, 2, 1), stone(colour::black, 3, 1)}));
}

TEST(StonesTest, InsertKeepsAllFourBytes) {
  stone s(colour::white, 4, 4);
  s.flags = 7;
  stones list;
  list.add(s);
  EXPECT_EQ(list[0].flags, 7);
}

TEST(StonesTest, MergeAddsMissingPointsInOrder) {
  stones list = listOf({stone(colour::black, 1, 1), stone(colour::black, 2, 2)});
  stones self = list;
  // Merging a list into itself must neither grow it nor loop over its own additions.
  self.merge(self);
  EXPECT_EQ(self, list);
  // (2,2) and (1,1) are already present and keep their black records; the other two are appended
  // in the order given.
  list.merge(listOf({stone(colour::white, 2, 2), stone(colour::white, 5, 5), stone(colour::white, 1, 1), stone(colour::white, 6, 6)}));
  EXPECT_EQ(list, listOf({stone(colour::black, 1, 1), stone(colour::black, 2, 2), stone(colour::white, 5, 5), stone(colour::white, 6, 6)}));
}

TEST(StonesTest, CommonKeepsTheOtherListsRecords) {
  const stones list = listOf({stone(colour::black, 1, 1), stone(colour::black, 2, 2)});
  // The result takes its records from the argument, so the shared point comes back white although
  // this list holds black there.
  const stones common = list.common(listOf({stone(colour::white, 2, 2), stone(colour::white, 5, 5)}));
  EXPECT_EQ(common, listOf({stone(colour::white, 2, 2)}));
  EXPECT_TRUE(list.common(stones()).isEmpty());
}

TEST(StonesTest, CopiesAreIndependent) {
  stones a = listOf({stone(colour::black, 1, 1)});
  stones b = a;
  b.add(stone(colour::black, 2, 2));
  EXPECT_EQ(a.count(), 1);
  a = b;
  EXPECT_EQ(a.count(), 2);
  // Assigning an empty list clears the target without touching the list it was copied from
  // earlier.
  a = stones();
  EXPECT_EQ(a.count(), 0);
  EXPECT_EQ(b.count(), 2);
}

TEST(StonesTest, AssigningALongerListToANonEmptyOne) {
  stones longer;
  // Twenty records replace one, so the target has to grow past whatever room its single stone
  // needed.
  for (int x = 1; x <= 20; ++x) longer.add(stone(colour::white, x, 1));
  stones target = listOf({stone(colour::black, 5, 5)});
  target = longer;
  EXPECT_EQ(target, longer);
}

}  // namespace
