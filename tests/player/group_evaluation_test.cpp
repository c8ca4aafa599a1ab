/*
 * Most tests draw a small board as text, run assessGroups for one colour and compare the resulting
 * records and influence table with values worked out by hand. Results are relative to the colour
 * asked for: its groups land in `own` and count positive in the table, the other side's land in
 * `opponent` and count negative. The steps build on each other: merged chains give liberties,
 * liberties and territory give a status, the status spreads as influence, and the summed influence
 * limits movability. Where the trace is checked, a TraceRecorder has to exist before the call. The
 * last tests drive emptyRing, the groups collection and allocation failures directly.
 */
#include "player/group_evaluation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/allocation.h"
#include "board/ascii.h"
#include "eval_support.h"

namespace {

using Points = std::vector<std::string>;

// A lone black stone at C5 with room all round, and a white corner stone far
// enough away that the two spreads never meet.
constexpr const char* loneStone = R"(
  .........
  .........
  .........
  .........
  ..X......
  .........
  .........
  .........
  ........O
)";

// Uses EXPECT because a gtest ASSERT cannot stand in a function that returns a value, so a wrong
// count is recorded and the test goes on with record 0. The reference leads into the collection,
// so the Assessment must outlive it.
evalgroup& onlyGroup(groups& collection) {
  EXPECT_EQ(collection.count(), 1);
  return collection[0];
}

TEST(MergeGroups, ChainsSharingTwoLibertiesBecomeOneGroup) {
  const board b = fromAscii(R"(
    .......
    .X.....
    ..X....
    .......
  )");
  Assessment a = assessGroups(b, colour::black);
  evalgroup& g = onlyGroup(a.own);
  // The later chain absorbs the earlier one: its own stones and liberties first.
  EXPECT_EQ(pointsOf(g), (Points{"(3,3)", "(2,2)"}));
  // The chains share (2,3) and (3,2), so 4 + 4 liberties become 6: the absorbing chain's four come
  // first, then the two that are new, with no point listed twice.
  EXPECT_EQ(pointsOf(g.libs),
            (Points{"(4,3)", "(3,4)", "(2,3)", "(3,2)", "(1,2)", "(2,1)"}));
}

// The stones have just (3,2) in common, one short of a merge. Each group still counts that shared
// point, which is why both keep four liberties.
TEST(MergeGroups, ChainsSharingOneLibertyStayApart) {
  const board b = fromAscii(R"(
    .......
    .X.X...
    .......
  )");
  Assessment a = assessGroups(b, colour::black);
  ASSERT_EQ(a.own.count(), 2);
  EXPECT_EQ(pointsOf(a.own[0]), (Points{"(2,2)"}));
  EXPECT_EQ(pointsOf(a.own[1]), (Points{"(4,2)"}));
  EXPECT_EQ(a.own[0].libs.count(), 4);
  EXPECT_EQ(a.own[1].libs.count(), 4);
}

// (2,4) shares only (2,3) with (2,2), too little to merge with it alone. It joins because (3,3)
// brings in (3,4) as a second common liberty.
TEST(MergeGroups, GrownRecordKeepsMergingWithTheRecordsBeforeIt) {
  // (3,3) meets (2,2) first; after that merge the record for (2,4) slides
  // into the examined slot and joins too.
  const board b = fromAscii(R"(
    .......
    .X.....
    ..X....
    .X.....
    .......
  )");
  Assessment a = assessGroups(b, colour::black);
  evalgroup& g = onlyGroup(a.own);
  EXPECT_EQ(pointsOf(g), (Points{"(3,3)", "(2,2)", "(2,4)"}));
  EXPECT_EQ(pointsOf(g.libs), (Points{"(4,3)", "(3,4)", "(2,3)", "(3,2)", "(1,2)", "(2,1)", "(2,5)",
                                     "(1,4)"}));
}

// The two stones share (3,2) and (2,3), enough to merge if they had the same colour.
TEST(MergeGroups, ColoursNeverMerge) {
  const board b = fromAscii(R"(
    .....
    .X...
    ..O..
    .....
  )");
  Assessment a = assessGroups(b, colour::black);
  EXPECT_EQ(a.own.count(), 1);
  EXPECT_EQ(a.opponent.count(), 1);
}

// From two liberties up the expected values equal 100 - 150 / n in integer division: 8 liberties
// give 100 - 18 = 82. Zero and one liberty both give 0.
TEST(GroupStatus, FollowsTheLibertyCountWithoutTerritory) {
  // The single empty region touches the white stone, so no region is territory.
  const board b = fromAscii(R"(
    ..............
    ..............
    ..............
    .............O
  )");
  const struct {
    int liberties;
    int status;
  } cases[] = {{0, 0},  {1, 0},  {2, 25}, {3, 50},  {4, 63},  {5, 70},  {6, 75},
               {7, 79}, {8, 82}, {9, 84}, {10, 85}, {11, 87}, {12, 88}};
  for (const auto& c : cases) {
    // The group has no stones; its liberties are placed by hand along the top row, so the count
    // can be varied without drawing a position for each case. The board is wide enough for twelve.
    evalgroup g{stones()};
    for (int i = 0; i < c.liberties; ++i) g.libs.add(stone(colour::liberty, 1 + i, 1));
    EXPECT_EQ(groupStatus(b, g, colour::black), c.status) << c.liberties << " liberties";
    EXPECT_EQ(g.territory.count(), 0);
  }
}

TEST(GroupStatus, EnclosedRegionOfTwoPointsIsTerritory) {
  const board b = fromAscii(R"(
    ..X......
    XXX......
    .........
    .........
    ........O
  )");
  Assessment a = assessGroups(b, colour::black);
  evalgroup& g = onlyGroup(a.own);
  // Territory lifts the status to the full 100, whatever the liberty count would have given.
  EXPECT_EQ(g.status, 100);
  EXPECT_EQ(pointsOf(g.territory), (Points{"(1,1)", "(2,1)"}));
  // The eye is left out of the front: only the outside carries influence.
  EXPECT_EQ(a.table.at(1, 1), 0);
  EXPECT_EQ(a.table.at(2, 1), 0);
  // Each step outward carries a quarter of the one before, rounded down: 100, 25, 6. The next
  // value would be 1, which is no longer spread, so (7,1) stays 0.
  EXPECT_EQ(a.table.at(4, 1), 100);
  EXPECT_EQ(a.table.at(5, 1), 25);
  EXPECT_EQ(a.table.at(6, 1), 6);
  EXPECT_EQ(a.table.at(7, 1), 0);
}

// The eye at (1,1) is still recorded in `territory`, but one point does not raise the status to
// 100. The status comes from the five liberties, eye included: 100 - 150 / 5 = 70.
TEST(GroupStatus, OnePointEyeIsNoTerritory) {
  const board b = fromAscii(R"(
    .X.......
    XX.......
    .........
    ........O
  )");
  Assessment a = assessGroups(b, colour::black);
  evalgroup& g = onlyGroup(a.own);
  EXPECT_EQ(g.territory.count(), 1);
  EXPECT_EQ(g.libs.count(), 5);
  EXPECT_EQ(g.status, 70);
}

TEST(GroupStatus, RegionTouchingTheOpponentIsNoTerritoryHoweverLarge) {
  // Without the white stone the whole open board would be black territory.
  const board withWhite = fromAscii("X.........\n..........\n..........\n.........O\n");
  const board alone = fromAscii("X.........\n..........\n..........\n..........\n");
  Assessment a = assessGroups(withWhite, colour::black);
  EXPECT_EQ(a.own[0].territory.count(), 0);
  EXPECT_EQ(a.own[0].status, 25);
  Assessment lone = assessGroups(alone, colour::black);
  // The board has 40 points and the stone takes one, leaving a single empty region of 39 that
  // touches black alone.
  EXPECT_EQ(lone.own[0].territory.count(), 39);
  EXPECT_EQ(lone.own[0].status, 100);
}

TEST(GroupInfluence, LoneStoneSpreadsOverItsLibertiesAndOneRing) {
  const board b = fromAscii(loneStone);
  TraceRecorder trace;
  Assessment a = assessGroups(b, colour::black);
  ASSERT_FALSE(trace.messages.empty());
  // The influence total is the sum over the points reached: 4 liberties at 63 make 252, and 8 ring
  // points at 63 / 4 = 15 make 120, together 372.
  EXPECT_EQ(trace.messages[0],
            "group with black(C,5) has 4 liberties, status = 63, territory = 0, influence = 372\n");
  EXPECT_EQ(a.table.at(3, 4), 63);
  EXPECT_EQ(a.table.at(2, 4), 15);
  EXPECT_EQ(a.table.at(3, 3), 15);
  EXPECT_EQ(a.table.at(3, 2), 0);  // status 63 spreads a single ring
  EXPECT_EQ(a.table.at(3, 5), 0);  // the stone itself
}

TEST(GroupInfluence, ThreeLibertiesSpreadFiftyThenTwelveWithTheGroupsSign) {
  const board b = fromAscii(R"(
    .........
    .........
    .........
    .........
    X........
    .........
    .........
    .........
    ........O
  )");
  // The same position is read from both sides. The black group is `own` in the first pass and
  // `opponent` in the second, so its values keep their size and change sign. 50 / 4 gives 12 for
  // the ring, and 12 / 4 = 3 is too little for another.
  for (const auto& [colour, sign] : {std::pair{colour::black, +1}, std::pair{colour::white, -1}}) {
    Assessment a = assessGroups(b, colour);
    EXPECT_EQ(a.table.at(2, 5), 50 * sign);
    EXPECT_EQ(a.table.at(1, 4), 50 * sign);
    EXPECT_EQ(a.table.at(3, 5), 12 * sign);
    EXPECT_EQ(a.table.at(1, 7), 12 * sign);
    EXPECT_EQ(a.table.at(4, 5), 0);
    EXPECT_EQ(a.table.at(1, 2), 0);
  }
}

// Black's one liberty gives status 0, so it has no influence line in the trace, yet its movability
// line is still written. White's 74 is 2 liberties at 25 plus 4 ring points at 6.
TEST(GroupInfluence, GroupInAtariSpreadsNothingButHasAMovability) {
  const board b = fromAscii(R"(
    XO.......
    .........
    .........
    .........
  )");
  TraceRecorder trace;
  Assessment a = assessGroups(b, colour::black);
  EXPECT_EQ(a.own[0].status, 0);
  EXPECT_EQ(a.table.at(1, 2), -6);  // only white's outer ring reaches it
  EXPECT_EQ(trace.messages,
            (Points{"group with white(B,1) has 2 liberties, status = 25, territory = 0, influence = 74\n",
                    "movability of { black(A,1) } is 0\n",
                    "movability of { white(B,1) } is 6\n"}));
}

// The same board seen from White: the table value at (1,2) turns positive and White's movability
// line now comes first, while the influence total in the trace stays 74.
TEST(GroupInfluence, OpponentGroupInAtariSpreadsNothingEither) {
  const board b = fromAscii(R"(
    XO.......
    .........
    .........
    .........
  )");
  TraceRecorder trace;
  Assessment a = assessGroups(b, colour::white);
  EXPECT_EQ(a.opponent[0].status, 0);
  EXPECT_EQ(a.table.at(1, 2), 6);
  EXPECT_EQ(trace.messages,
            (Points{"group with white(B,1) has 2 liberties, status = 25, territory = 0, influence = 74\n",
                    "movability of { white(B,1) } is 6\n",
                    "movability of { black(A,1) } is 0\n"}));
}

// Sums wrap instead of saturating: 32767 + 1 becomes -32768, and -32768 - 2 becomes 32766. Points
// never added to stay 0.
TEST(GroupInfluence, TableSumsWrapAtSixteenBits) {
  InfluenceTable table(2, 2);
  table.add(2, 1, 32767);
  table.add(2, 1, 1);
  EXPECT_EQ(table.at(2, 1), -32768);
  table.add(1, 2, -32768);
  table.add(1, 2, -2);
  EXPECT_EQ(table.at(1, 2), 32766);
  EXPECT_EQ(table.at(1, 1), 0);
}

TEST(GroupMovability, OwnGroupInOpponentInfluenceHasNone) {
  // Every liberty of the black stone is also a liberty of two white stones.
  const board b = fromAscii(R"(
    .........
    .........
    .........
    ...O.O...
    ....X....
    ...O.O...
    .........
    .........
    .........
  )");
  Assessment a = assessGroups(b, colour::black);
  ASSERT_EQ(a.own.count(), 1);
  EXPECT_EQ(a.own[0].status, 63);
  // At (5,4) the black stone adds 63 and two white stones take 63 each, leaving -63. The other
  // three liberties come out the same, so the flood has no point to start from.
  EXPECT_EQ(a.own[0].movability(), 0);
  for (int i = 0; i < a.opponent.count(); ++i) {
    EXPECT_GT(a.opponent[i].movability(), 0);
    for (const stone& p : a.opponent[i].area) EXPECT_LT(a.table.at(p.x, p.y), 0);
  }
}

TEST(GroupMovability, AreaFloodsOverPointsOfTheGroupsSignOnly) {
  const board b = fromAscii(loneStone);
  Assessment a = assessGroups(b, colour::black);
  EXPECT_EQ(a.own[0].movability(), 12);  // four liberties and the ring of eight
  // The liberties, then each one's neighbours in turn: the order candidates are ranked in.
  EXPECT_EQ(pointsOf(a.own[0].area),
            (Points{"(4,5)", "(3,6)", "(2,5)", "(3,4)", "(5,5)", "(4,6)", "(4,4)", "(3,7)", "(2,6)",
                    "(1,5)", "(2,4)", "(3,3)"}));
  // The corner stone has two liberties and three ring points, all with its own sign.
  EXPECT_EQ(a.opponent[0].movability(), 5);
  for (const stone& p : a.own[0].area) EXPECT_GT(a.table.at(p.x, p.y), 0);
}

TEST(AssessGroups, TraceListsInfluenceLinesThenMovabilityLinesOwnSideFirst) {
  const board b = fromAscii(loneStone);
  const std::string blackLine =
      "group with black(C,5) has 4 liberties, status = 63, territory = 0, influence = 372\n";
  // Column letters skip I, so the ninth column is J. The total is 2 liberties at 25 plus 3 ring
  // points at 6, which is 68.
  const std::string whiteLine =
      "group with white(J,9) has 2 liberties, status = 25, territory = 0, influence = 68\n";
  const std::string blackMoves = "movability of { black(C,5) } is 12\n";
  const std::string whiteMoves = "movability of { white(J,9) } is 5\n";
  {
    TraceRecorder trace;
    assessGroups(b, colour::black);
    EXPECT_EQ(trace.messages, (Points{blackLine, whiteLine, blackMoves, whiteMoves}));
  }
  {
    // A recorder of its own keeps the first pass's lines out of this comparison.
    TraceRecorder trace;
    assessGroups(b, colour::white);
    EXPECT_EQ(trace.messages, (Points{whiteLine, blackLine, whiteMoves, blackMoves}));
  }
}

TEST(AssessGroups, MergedGroupListsAllItsStonesInTheMovabilityLine) {
  const board b = fromAscii(R"(
    .......
    .X.....
    ..X....
    .......
    ......O
  )");
  TraceRecorder trace;
  assessGroups(b, colour::black);
  ASSERT_GE(trace.messages.size(), 3u);
  // rfind with position 0 tests for a prefix, leaving the figures after it open. A merged group is
  // named after its first stone, here the absorbing chain's (3,3), written C,3.
  EXPECT_EQ(trace.messages[0].rfind("group with black(C,3) has 6 liberties", 0), 0u);
  // Two influence lines come first, one per group, so index 2 is the first movability line.
  EXPECT_EQ(trace.messages[2].rfind("movability of { black(C,3) black(B,2) } is ", 0), 0u);
}

TEST(EmptyRing, TakesEmptyNeighboursInListOrderOnceEach) {
  const board b = fromAscii(R"(
    ....
    .X..
    ....
  )");
  stones list;
  list.add(stone(colour::empty, 1, 1));
  list.add(stone(colour::empty, 1, 2));
  // (2,2) holds a stone and (0,y), (x,0) lie outside; (1,2) is in the list.
  EXPECT_EQ(pointsOf(emptyRing(b, list)), (Points{"(2,1)", "(1,3)"}));
  for (const stone& s : emptyRing(b, list)) EXPECT_EQ(s.colour, colour::empty);
  EXPECT_TRUE(emptyRing(b, stones()).isEmpty());
  stones centre;
  centre.add(stone(colour::empty, 3, 2));
  // Neighbours are taken east, south, west, north; the west one, (2,2), holds a stone and drops
  // out.
  EXPECT_EQ(pointsOf(emptyRing(b, centre)), (Points{"(4,2)", "(3,3)", "(3,1)"}));
}

TEST(Groups, RemoveAtShiftsLaterRecordsDown) {
  groups collection;
  for (int x = 1; x <= 3; ++x) {
    stones one;
    one.add(stone(colour::black, x, 1));
    collection.addgroup(new evalgroup(one));
  }
  collection.removeAt(1);
  ASSERT_EQ(collection.count(), 2);
  // Index 1 held the record for x = 2; after the removal the one for x = 3 has moved into it.
  EXPECT_EQ(collection[1][0].x, 3);
  EXPECT_TRUE(collection.contains(1, 1));
  EXPECT_FALSE(collection.contains(2, 1));
}

TEST(GroupsDeathTest, FailedAllocationsNameTheirOperation) {
  // The threadsafe style runs the test binary anew for each death test instead of continuing in a
  // plain fork. The forced allocation failure happens in that child process, so it does not reach
  // later tests.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        failAllocationAfter(0);
        InfluenceTable table(9, 9);
      },
      ::testing::ExitedWithCode(255), "evalGroups: memory allocation error");
  // The record is allocated before the failure is armed, so the allocation that fails is the one
  // inside addgroup. The expected text is a regular expression, hence the escaped parentheses.
  EXPECT_EXIT(
      {
        groups collection;
        stones one;
        one.add(stone(colour::black, 1, 1));
        auto* g = new evalgroup(one);
        failAllocationAfter(0);
        collection.addgroup(g);
      },
      ::testing::ExitedWithCode(255), "memory allocation error \\(groups::addgroup\\)");
}

}  // namespace
