#include "player/positional_move.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "board/ascii.h"
#include "eval_support.h"
#include "player/ladder.h"
#include "player/tactics.h"

namespace {

using Points = std::vector<std::string>;

// What a move looks like when the opponent answers it: the checks a safe
// evaluation move must pass.
bool safeFor(const board& b, const stone& move) {
  board trial = b;
  trial += move;
  const std::uint8_t o = opponent(move.colour);
  return trial.liberties(trial.group(move)).count() > 1 && findCapture(trial, o).nopoint() &&
         findLadderCapture(trial, o, 1).move.nopoint();
}

// The points an evaluation aimed at g would rank.
stones candidateRegion(const board& b, const evalgroup& g) {
  stones gathered = g.area;
  gathered.merge(g.libs);
  stones region;
  for (const stone& p : gathered)
    if (!g.territory.contains(p)) region.add(p);
  region.merge(emptyRing(b, region));
  return region;
}

std::string optimalLine(const TraceRecorder& trace) {
  for (const std::string& m : trace.messages)
    if (m.rfind("optimal eval is ", 0) == 0 || m == "no moves available\n") return m;
  return "";
}

TEST(EvalGroups, EmptyBoardTracesZerosAndFindsNothing) {
  const board b(9, 9);
  board played = b;
  ScriptedRandom random({0});
  TraceRecorder trace;
  const stone move = evalGroups(played, colour::black, 20, {});
  EXPECT_EQ(move, stone(colour::empty));
  EXPECT_EQ(played, b);

  Points expected;
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) expected.push_back("0\t");
    expected.push_back("\n");
  }
  expected.push_back("no moves available\n");
  EXPECT_EQ(trace.messages, expected);
  // The attack draw comes before the clock reseeds the generator.
  EXPECT_EQ(random.log, (Points{"rand", "time", "srand 1234567"}));
}

TEST(EvalGroups, NoWeakGroupOnEitherSideGivesNoMove) {
  // Black lives with a two-point eye; white's only stone has no liberty.
  const board b = fromAscii(R"(
    OX..X....
    XXXXX....
    .........
    .........
  )");
  board played = b;
  ScriptedRandom random({0});
  TraceRecorder trace;
  EXPECT_EQ(evalGroups(played, colour::black, -20, {}), stone(colour::empty));
  EXPECT_EQ(optimalLine(trace), "no moves available\n");
}

TEST(EvalGroups, LivingOpponentGroupIsAttackedWhenNothingElseIsWeak) {
  // Both sides have a two-point eye; white's stone at A1 has no liberty and
  // so no status, which keeps it out of the choice.
  const board b = fromAscii(R"(
    OX..X....
    XXXXX....
    .........
    .........
    .........
    .........
    .........
    ....OOOOO
    ....O..O.
  )");
  const Assessment a = assessGroups(b, colour::black);
  ASSERT_EQ(a.opponent.count(), 2);
  ASSERT_EQ(a.opponent[0].status, 0);
  ASSERT_EQ(a.opponent[1].status, 100);
  const stones region = candidateRegion(b, a.opponent[1]);
  board played = b;
  ScriptedRandom random({0});
  random.repeat(100, 0);
  const stone move = evalGroups(played, colour::black, 20, {});
  ASSERT_FALSE(move.nopoint());
  EXPECT_TRUE(region.contains(move));
  EXPECT_FALSE(a.opponent[1].territory.contains(move));
}

TEST(EvalGroups, InnerPointsOfTheTargetsTerritoryAreNoCandidates) {
  // Black lives with a two-point eye, so white's wall, the only group with
  // status, is attacked. The ring is taken around the candidates after the
  // territory has left them, so H9 and J9, which touch only territory, never
  // join; with every coin 1, H9 would rank first.
  const board b = fromAscii(R"(
    ..X......
    XXX......
    .........
    .........
    .........
    .........
    .....OOOO
    .....O...
    .....O...
  )");
  const Assessment a = assessGroups(b, colour::black);
  ASSERT_EQ(a.opponent[0].status, 100);
  ASSERT_TRUE(a.opponent[0].territory.contains(8, 9));
  board played = b;
  ScriptedRandom random({0});
  random.repeat(100, 1);
  const stone move = evalGroups(played, colour::black, 20, {});
  EXPECT_EQ(move, stone(colour::black, 9, 3));
  EXPECT_FALSE(a.opponent[0].territory.contains(move));
}

// Black's corner stone at J1 can be chased by white from H1; black's
// weakest group by movability is F7, white's weakest A1-A2, and the
// movabilities (11 against 6) would call for an attack.
constexpr const char* ladderThreat = R"(
  O...X...X
  O........
  .........
  .........
  .........
  .........
  .....X...
  ..O......
  .........
)";

TEST(EvalGroups, GroupUnderOpponentLadderIsDefendedFirst) {
  const board b = fromAscii(ladderThreat);
  const Assessment a = assessGroups(b, colour::black);
  ASSERT_EQ(a.own.count(), 3);
  ASSERT_EQ(a.own[2][0], stone(colour::black, 9, 1));
  ASSERT_LT(a.own[1].movability(), a.own[2].movability());
  ASSERT_GT(a.own[2].movability(), a.opponent[0].movability() + 2);
  const stones threatened = candidateRegion(b, a.own[2]);
  const stones weakestOwn = candidateRegion(b, a.own[1]);
  const stones weakestOpponent = candidateRegion(b, a.opponent[0]);

  const struct {
    int aggressive;
    int draw;
  } cases[] = {{1, 0}, {0, 3}, {1, 1}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "aggressive " << c.aggressive << ", draw " << c.draw);
    const PlayerSettings settings{0, c.aggressive != 0};
    board played = b;
    ScriptedRandom random({c.draw});
    random.repeat(200, 0);
    const stone move = evalGroups(played, colour::black, c.aggressive ? -20 : 20, settings);
    ASSERT_FALSE(move.nopoint());
    EXPECT_TRUE(threatened.contains(move));
    EXPECT_FALSE(weakestOwn.contains(move));
    EXPECT_FALSE(weakestOpponent.contains(move));
    EXPECT_EQ(played, b);
  }
}

TEST(EvalGroups, LadderPointSharedByTwoGroupsDefendsTheFirst) {
  // White's chase of C1 begins at C2, which is a liberty of C3 too; C1
  // stands before C3 in the collection and is the group defended.
  const board b = fromAscii(R"(
    .OX...
    ....O.
    .OX...
    .X..X.
    ......
    ...O.O
  )");
  board copy = b;
  ASSERT_EQ(findLadderCapture(copy, colour::white, 1).move, stone(colour::white, 3, 2));
  const Assessment a = assessGroups(b, colour::black);
  ASSERT_EQ(a.own[1][0], stone(colour::black, 3, 1));
  ASSERT_EQ(a.own[2][0], stone(colour::black, 3, 3));
  ASSERT_TRUE(a.own[2].libs.contains(3, 2));
  board played = b;
  ScriptedRandom random({0});
  random.repeat(100, 0);
  EXPECT_EQ(evalGroups(played, colour::black, 20, {}), stone(colour::black, 4, 1));
}

TEST(EvalGroups, OpponentLadderIsReadInFull) {
  // White's shortest chase begins at A5, a liberty of A4 and of A6; the
  // first successful one begins at B6, a liberty of A6 alone. A4, first in
  // the collection, is defended.
  const board b = fromAscii(R"(
    ......
    ......
    ......
    X.O...
    .OO...
    X....X
  )");
  board copy = b;
  ASSERT_EQ(findLadderCapture(copy, colour::white, 1).move, stone(colour::white, 1, 5));
  ASSERT_EQ(findLadderCapture(copy, colour::white, 0).move, stone(colour::white, 2, 6));
  board played = b;
  ScriptedRandom random({0});
  random.repeat(100, 0);
  EXPECT_EQ(evalGroups(played, colour::black, 20, {}), stone(colour::black, 1, 2));
}

// Black's stone has movability 9 against white's 6 in the first position,
// 8 against 6 in the second; no side can ladder the other.
constexpr const char* nineAgainstSix = R"(
  ....O....
  ......X..
  .........
  .........
  .........
  .........
  .........
  .........
  .........
)";
constexpr const char* eightAgainstSix = R"(
  .........
  .........
  .........
  .........
  .........
  .........
  .........
  .X.......
  ...O.....
)";

TEST(EvalGroups, MovabilityGapAboveTwoOverridesTheSwitch) {
  const struct {
    const char* position;
    int aggressive;
    int draw;
    int coin;
    stone expected;
    const char* why;
  } cases[] = {
      // Attacking white ranks F3 first; defending black would rank J2 first.
      {nineAgainstSix, 0, 0, 0, stone(colour::black, 6, 3), "9 > 6 + 2 attacks on the defensive switch"},
      {nineAgainstSix, 1, 3, 0, stone(colour::black, 6, 3), "9 > 6 + 2 attacks though the draw flipped"},
      // With every coin 1 the defence ranks B6 first, the attack C7.
      {eightAgainstSix, 0, 0, 1, stone(colour::black, 2, 6), "8 against 6: the switch defends"},
      {eightAgainstSix, 1, 0, 1, stone(colour::black, 3, 7), "8 against 6: the switch attacks"},
      {eightAgainstSix, 0, 3, 1, stone(colour::black, 3, 7), "8 against 6: the draw flips to attack"},
      {eightAgainstSix, 1, 7, 1, stone(colour::black, 2, 6), "8 against 6: the draw flips to defence"},
      {eightAgainstSix, 0, 2, 1, stone(colour::black, 2, 6), "draws other than 3 mod 4 keep the switch"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const board b = fromAscii(c.position);
    const Assessment a = assessGroups(b, colour::black);
    ASSERT_EQ(a.own.count(), 1);
    ASSERT_EQ(a.opponent.count(), 1);
    ASSERT_EQ(a.opponent[0].movability(), 6);

    const PlayerSettings settings{0, c.aggressive != 0};
    board played = b;
    ScriptedRandom random({c.draw});
    random.repeat(100, c.coin);
    EXPECT_EQ(evalGroups(played, colour::black, 20, settings), c.expected);
  }
}

TEST(EvalGroups, OpponentFarMoreMobileMeansDefence) {
  // White to move: its own weakest group has 6, black's 9.
  const board b = fromAscii(nineAgainstSix);
  const Assessment a = assessGroups(b, colour::white);
  const stones own = candidateRegion(b, a.own[0]);
  const stones other = candidateRegion(b, a.opponent[0]);
  ASSERT_NE(own.count(), other.count());
  const PlayerSettings settings{0, true};
  board played = b;
  ScriptedRandom random({0});
  random.repeat(100, 0);
  const stone move = evalGroups(played, colour::white, -20, settings);
  EXPECT_EQ(move.colour, colour::white);
  EXPECT_TRUE(own.contains(move));
  EXPECT_EQ(random.used(), 1 + static_cast<std::size_t>(own.count()));
}

TEST(EvalGroups, OpponentTwoAheadLeavesTheChoiceToTheSwitch) {
  // White to move: its weakest group has 6, black's 8, which is no gap
  // above two, so the switch alone decides.
  const board b = fromAscii(eightAgainstSix);
  const Assessment a = assessGroups(b, colour::white);
  ASSERT_EQ(a.own[0].movability(), 6);
  ASSERT_EQ(a.opponent[0].movability(), 8);
  const struct {
    int aggressive;
    stone expected;
  } cases[] = {
      // Defending white ranks F9 first, attacking black D7.
      {0, stone(colour::white, 6, 9)},
      {1, stone(colour::white, 4, 7)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.aggressive);
    const PlayerSettings settings{0, c.aggressive != 0};
    board played = b;
    ScriptedRandom random({0});
    random.repeat(100, 0);
    EXPECT_EQ(evalGroups(played, colour::white, 20, settings), c.expected);
  }
}

TEST(EvalGroups, OwnWeakGroupIsDefendedWhenTheOpponentHasNoWeakGroup) {
  // White's corner stone has one liberty and so no status; black's chain
  // has three liberties and no territory, since the open region touches white.
  const board b = fromAscii(R"(
    OXX......
    .........
    .........
    .........
    .........
  )");
  const Assessment a = assessGroups(b, colour::black);
  ASSERT_EQ(a.own.count(), 1);
  ASSERT_EQ(a.own[0].status, 50);
  ASSERT_EQ(a.opponent[0].status, 0);
  const stones region = candidateRegion(b, a.own[0]);
  for (int draw : {0, 3}) {
    SCOPED_TRACE(draw);
    const PlayerSettings settings{0, true};
    board played = b;
    ScriptedRandom random({draw});
    random.repeat(100, 0);
    const stone move = evalGroups(played, colour::black, -20, settings);
    ASSERT_FALSE(move.nopoint());
    EXPECT_TRUE(region.contains(move));
  }
}

TEST(EvalGroups, EqualMovabilityPicksTheEarlierGroup) {
  // The two black stones mirror each other around white's, so both have
  // the same movability; B2 comes first in the scan.
  const board b = fromAscii(R"(
    .........
    .X.......
    .........
    .........
    ....O....
    .........
    .........
    .......X.
    .........
  )");
  const Assessment a = assessGroups(b, colour::black);
  ASSERT_EQ(a.own.count(), 2);
  ASSERT_EQ(a.own[0][0], stone(colour::black, 2, 2));
  ASSERT_EQ(a.own[0].movability(), a.own[1].movability());
  // No gap above two, so the defensive switch defends.
  ASSERT_LE(a.own[0].movability(), a.opponent[0].movability() + 2);
  const stones earlier = candidateRegion(b, a.own[0]);
  const stones later = candidateRegion(b, a.own[1]);
  board played = b;
  ScriptedRandom random({0});
  random.repeat(100, 0);
  const stone move = evalGroups(played, colour::black, 20, {});
  EXPECT_TRUE(earlier.contains(move));
  EXPECT_FALSE(later.contains(move));
}

TEST(EvalGroups, CandidateLeavingAGroupToBeCapturedIsNotSafe) {
  // Black's A1 is in atari with no way out. B2, the one candidate with more
  // than one liberty, still lets white take A1; no ladder gives a fallback.
  const board b = fromAscii(R"(
    XO.......
    .........
    O........
    .........
    .........
  )");
  const Assessment a = assessGroups(b, colour::black);
  ASSERT_EQ(pointsOf(candidateRegion(b, a.own[0])), (Points{"(1,2)", "(2,2)"}));
  board trial = b;
  trial += stone(colour::black, 2, 2);
  ASSERT_GT(trial.liberties(trial.group(2, 2)).count(), 1);
  ASSERT_TRUE(findLadderCapture(trial, colour::white, 1).move.nopoint());
  board played = b;
  ScriptedRandom random({0});
  random.repeat(100, 0);
  EXPECT_EQ(evalGroups(played, colour::black, 20, {}), stone(colour::empty));
}

TEST(EvalGroups, UnsafeFirstChoiceIsPassedOver) {
  const board b = fromAscii(R"(
    ......
    OX..X.
    ..X...
    O.....
    O..O..
    ......
  )");
  board played = b;
  ScriptedRandom random({0});
  random.repeat(100, 0);
  TraceRecorder trace;
  const stone move = evalGroups(played, colour::black, 20, {});
  // A1 ranks first but would stand with the single liberty B1.
  EXPECT_EQ(optimalLine(trace), "optimal eval is black(A,1), eval = -8\n");
  EXPECT_FALSE(safeFor(b, stone(colour::black, 1, 1)));
  EXPECT_EQ(move, stone(colour::black, 2, 3));
  EXPECT_TRUE(safeFor(b, move));
}

TEST(EvalGroups, WithoutASafeCandidateTheShortestRefutationIsTheFallback) {
  const board b = fromAscii(R"(
    ..OX..
    ....O.
    ....O.
    ......
    ..XX..
    X...O.
  )");
  board played = b;
  ScriptedRandom random({0});
  random.repeat(100, 0);
  TraceRecorder trace;
  const stone move = evalGroups(played, colour::black, 20, {});
  EXPECT_EQ(optimalLine(trace), "optimal eval is black(B,4), eval = 18\n");
  EXPECT_EQ(move, stone(colour::black, 2, 6));
  EXPECT_FALSE(safeFor(b, move));
  EXPECT_FALSE(safeFor(b, stone(colour::black, 2, 4)));
  EXPECT_EQ(played, b);
}

TEST(EvalGroups, FallbackMayStandWithASingleLiberty) {
  // White takes A5 in a ladder from A4. A6 ranks first and fails before any
  // reading of its own, so it keeps the depth of that earlier reading; no
  // later candidate is refuted by a shorter ladder.
  const board b = fromAscii(R"(
    ....X.
    ......
    O.....
    ...X..
    XO....
    .O....
  )");
  board played = b;
  ScriptedRandom random({0});
  random.repeat(100, 0);
  TraceRecorder trace;
  const stone move = evalGroups(played, colour::black, 20, {});
  EXPECT_EQ(optimalLine(trace), "optimal eval is black(A,6), eval = -38\n");
  EXPECT_EQ(move, stone(colour::black, 1, 6));
  board trial = b;
  trial += move;
  EXPECT_EQ(trial.liberties(trial.group(move)).count(), 1);
}

TEST(EvalGroups, FallbackDepthComesFromFullReadings) {
  // Both corner stones die in ladders whatever black plays. After B1 a full
  // reading finds a chase of depth 2 and no later candidate a shorter one;
  // stopping at the first success would record 4 for B1 and 3 for A2.
  const board b = fromAscii(R"(
    X....X
    ..O...
    ....O.
    ......
    ......
    ......
  )");
  board played = b;
  ScriptedRandom random({0});
  random.repeat(100, 0);
  TraceRecorder trace;
  const stone move = evalGroups(played, colour::black, 20, {});
  EXPECT_EQ(optimalLine(trace), "optimal eval is black(B,1), eval = 10\n");
  EXPECT_EQ(move, stone(colour::black, 2, 1));
  EXPECT_FALSE(safeFor(b, move));
}

TEST(EvalGroups, WithoutASafeCandidateOrAnyLadderThereIsNoMove) {
  const board b = fromAscii(R"(
    .O....
    ....OX
    .X...X
    ....X.
    ....OX
    ....O.
  )");
  board played = b;
  ScriptedRandom random({0});
  random.repeat(100, 0);
  TraceRecorder trace;
  EXPECT_EQ(evalGroups(played, colour::black, 20, {}), stone(colour::empty));
  EXPECT_EQ(optimalLine(trace), "optimal eval is black(F,6), eval = -25\n");
}

// rankCandidates on a hand-filled table: one row of points along row 1.
struct RankCase {
  int bias;
  std::vector<int> values;  // influence of (1,1), (2,1), ... in candidate order
  std::vector<int> coins;
  std::vector<int> order;   // expected columns after ranking
};

class RankCandidates : public ::testing::TestWithParam<RankCase> {};

TEST_P(RankCandidates, SortsByDistanceFromTheBiasWithCoinTieBreaks) {
  const RankCase& c = GetParam();
  const int n = static_cast<int>(c.values.size());
  const board b(n, 1);
  InfluenceTable table(n, 1);
  stones candidates;
  for (int x = 1; x <= n; ++x) {
    table.add(x, 1, c.values[x - 1]);
    candidates.add(stone(colour::liberty, x, 1));
  }
  ScriptedRandom random(c.coins);
  TraceRecorder trace;
  rankCandidates(b, table, colour::white, c.bias, candidates);

  std::vector<int> order;
  for (const stone& s : candidates) {
    order.push_back(s.x);
    EXPECT_EQ(s, stone(colour::white, s.x, 1));
  }
  EXPECT_EQ(order, c.order);
  const stone best = stone(colour::white, c.order[0], 1);
  std::ostringstream expected;
  expected << "optimal eval is " << best << ", eval = " << c.values[c.order[0] - 1] << "\n";
  EXPECT_EQ(trace.messages.back(), expected.str());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RankCandidates,
    ::testing::Values(
        // Defensive bias: 20 before 30 before -5.
        RankCase{20, {30, -5, 20}, {0, 0, 0}, {3, 1, 2}},
        // Aggressive bias: -20 first, 0 before 25.
        RankCase{-20, {25, 0, -20}, {0, 0, 0}, {3, 2, 1}},
        // Equal keys: coin 0 goes behind them, coin 1 in front.
        RankCase{20, {20, 20, 20}, {0, 1, 0}, {2, 1, 3}},
        RankCase{20, {20, 20, 20}, {1, 1, 1}, {3, 2, 1}},
        // 10 and 30 are equally far from 20; the trace names the value, not the key.
        RankCase{20, {30, 10}, {0, 1}, {2, 1}},
        RankCase{20, {30, 10}, {0, 0}, {1, 2}},
        // Only the lowest bit of a draw is the coin.
        RankCase{20, {5, 5}, {0, 6}, {1, 2}},
        // The key is kept in 16 bits: 32788 from -32768 wraps below every
        // ordinary key.
        RankCase{20, {20, -32768}, {0, 0}, {2, 1}}));

TEST(RankCandidatesTrace, DumpsTheTableRowByRowThenReseedsBeforeTheCoins) {
  const board b(3, 2);
  InfluenceTable table(3, 2);
  table.add(2, 1, -25);
  table.add(3, 2, 7);
  stones candidates;
  candidates.add(stone(colour::empty, 3, 2));
  ScriptedRandom random({0}, 42);
  TraceRecorder trace;
  rankCandidates(b, table, colour::black, 20, candidates);
  EXPECT_EQ(trace.messages, (Points{"0\t", "-25\t", "0\t", "\n", "0\t", "0\t", "7\t", "\n",
                                    "optimal eval is black(C,2), eval = 7\n"}));
  EXPECT_EQ(random.log, (Points{"time", "srand 42", "rand"}));
}

TEST(RankCandidatesTrace, EmptyListSaysNoMovesAvailable) {
  const board b(1, 1);
  InfluenceTable table(1, 1);
  stones candidates;
  ScriptedRandom random;
  TraceRecorder trace;
  rankCandidates(b, table, colour::black, -20, candidates);
  EXPECT_TRUE(candidates.isEmpty());
  EXPECT_EQ(trace.messages, (Points{"0\t", "\n", "no moves available\n"}));
}

}  // namespace
