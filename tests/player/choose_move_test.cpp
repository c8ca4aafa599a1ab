/*
 * Runs chooseMove on small drawn positions and checks the point it returns, the stages it
 * announces and the random numbers it spends. A number source, and mostly a trace recorder, is set
 * up before the call, because each installs itself globally in its constructor and is removed when
 * it leaves scope. The call usually gets a copy of a constant board, so that comparing the two
 * afterwards shows any stone left behind. Points are column, then row, counted from the top left.
 */
#include "player/choose_move.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "board/ascii.h"
#include "eval_support.h"
#include "player/positional_move.h"

namespace {

using Lines = std::vector<std::string>;

const std::string capture = "trying to capture\n";
const std::string getAway = "trying to get away\n";
const std::string byLadder = "trying to capture by ladder\n";
const std::string avoidLadder = "trying to avoid ladder\n";
const std::string randomMove = "trying random move\n";

// The stage lines of a trace, in order.
Lines stages(const TraceRecorder& trace) {
  Lines out;
  for (const std::string& m : trace.messages)
    if (m.rfind("trying ", 0) == 0) out.push_back(m);
  return out;
}

// The evaluation reports in one of two ways: the first message goes on with the chosen point, so
// only its start is compared, the second is matched whole.
bool reachedEvaluation(const TraceRecorder& trace) {
  for (const std::string& m : trace.messages)
    if (m.rfind("optimal eval is ", 0) == 0 || m == "no moves available\n") return true;
  return false;
}

TEST(ChooseMove, CapturesBeforeSavingItsOwnGroupAtEveryLevel) {
  // Black's A1 and white's E5 are both in atari.
  const board b = fromAscii(R"(
    XO...
    .....
    .....
    .....
    ...XO
  )");
  // White's E5 has only (5,4) left and black's A1 only (1,2), so the returned point tells which of
  // the two was dealt with first.
  for (int level = 0; level <= 3; ++level) {
    SCOPED_TRACE(level);
    const PlayerSettings settings{level};
    board played = b;
    ScriptedRandom random;
    TraceRecorder trace;
    EXPECT_EQ(chooseMove(played, colour::black, settings), stone(colour::black, 5, 4));
    EXPECT_EQ(trace.messages, (Lines{capture}));
    EXPECT_TRUE(random.log.empty());
    EXPECT_EQ(played, b);
  }
}

TEST(ChooseMove, SavesAGroupInAtariWhenNothingCanBeCaptured) {
  const board b = fromAscii(R"(
    XO...
    .....
    .....
  )");
  for (int level = 0; level <= 3; ++level) {
    SCOPED_TRACE(level);
    const PlayerSettings settings{level};
    board played = b;
    ScriptedRandom random;
    TraceRecorder trace;
    EXPECT_EQ(chooseMove(played, colour::black, settings), stone(colour::black, 1, 2));
    EXPECT_EQ(trace.messages, (Lines{capture, getAway}));
  }
}

TEST(ChooseMove, LadderStageRunsFromLevelOne) {
  // White's corner stone dies in a ladder begun at B1: after A2 it has the
  // single liberty B2.
  const board b = fromAscii(R"(
    O....
    .....
    X....
    .....
    .....
  )");
  // Level 0 skips the ladder and gets its move from the evaluation, hence A2 instead of B1; the
  // higher levels return the ladder's move and do not get as far as the evaluation.
  const struct {
    int level;
    stone move;
    Lines stages;
  } cases[] = {
      {0, stone(colour::black, 1, 2), {capture, getAway}},
      {1, stone(colour::black, 2, 1), {capture, getAway, byLadder}},
      {2, stone(colour::black, 2, 1), {capture, getAway, byLadder}},
      {3, stone(colour::black, 2, 1), {capture, getAway, byLadder}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    const PlayerSettings settings{c.level};
    board played = b;
    ScriptedRandom random({0});
    random.repeat(50, 0);
    TraceRecorder trace;
    EXPECT_EQ(chooseMove(played, colour::black, settings), c.move);
    EXPECT_EQ(stages(trace), c.stages);
    EXPECT_EQ(reachedEvaluation(trace), c.level == 0);
    EXPECT_EQ(played, b);
  }
}

TEST(ChooseMove, LadderStageStopsAtTheFirstSuccessfulAtari) {
  // Either atari on white's corner stone wins at once; B1 comes first in
  // its liberty list, A2 would win a full search.
  const board b = fromAscii(R"(
    O.X..
    .....
    X....
    .....
    .....
  )");
  const PlayerSettings settings{1};
  board played = b;
  // With an empty script any draw fails the test, so the ladder move has to be found without
  // random numbers.
  ScriptedRandom random;
  TraceRecorder trace;
  EXPECT_EQ(chooseMove(played, colour::black, settings), stone(colour::black, 2, 1));
  EXPECT_EQ(stages(trace), (Lines{capture, getAway, byLadder}));
  EXPECT_EQ(played, b);
}

TEST(ChooseMove, AvoidLadderIsOnlyAnnouncedFromLevelTwo) {
  const board b = fromAscii(R"(
    .........
    .........
    .........
    .........
    .........
    .........
    .........
    .X.......
    ...O.....
  )");
  // Level 1 must run first, as it sets the reference; levels 2 and 3 then have to return the same
  // point, so here the extra stage changes the trace but not the move.
  stone first = stone(colour::empty);
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    const PlayerSettings settings{level};
    board played = b;
    ScriptedRandom random({0});
    random.repeat(50, 1);
    TraceRecorder trace;
    const stone move = chooseMove(played, colour::black, settings);
    if (level == 1) first = move;
    EXPECT_EQ(move, first);
    EXPECT_FALSE(move.nopoint());
    const Lines expected = level == 1 ? Lines{capture, getAway, byLadder}
                                      : Lines{capture, getAway, byLadder, avoidLadder};
    EXPECT_EQ(stages(trace), expected);
    EXPECT_TRUE(reachedEvaluation(trace));
  }
}

TEST(ChooseMove, StyleSetsTheBiasOfTheEvaluation) {
  const board b = fromAscii(R"(
    ....O....
    ......X..
    .........
    .........
    .........
    .........
    .........
    .........
    .........
  )");
  auto evaluated = [&](int bias) {
    board copy = b;
    ScriptedRandom random({0});
    random.repeat(50, 0);
    return evalGroups(copy, colour::black, bias, {});
  };
  const stone defensive = evaluated(+20), aggressive = evaluated(-20);
  // If both biases led to one point, the loop below could not tell which of them was used.
  ASSERT_NE(defensive, aggressive);

  // The style becomes a flag before it reaches the settings: 0 gives the defensive +20, while 1
  // and 5 both give the aggressive -20.
  for (int style : {0, 1, 5}) {
    SCOPED_TRACE(style);
    const PlayerSettings settings{0, style != 0};
    board played = b;
    ScriptedRandom random({0});
    random.repeat(50, 0);
    EXPECT_EQ(chooseMove(played, colour::black, settings), style ? aggressive : defensive);
  }
}

TEST(ChooseMove, EmptyBoardFallsToARandomPointOffTheEdge) {
  const board b(9, 9);
  board played = b;
  // The evaluation's draw, then (row, column) pairs: two edge points with
  // three liberties each are spent tries; row 4, column 6 is taken.
  ScriptedRandom random({7, 0, 4, 4, 0, 3, 5});
  TraceRecorder trace;
  // Each number is taken modulo 9 and raised by one: 0,4 is row 1, column 5 and 4,0 is row 5,
  // column 1, both on the edge; 3,5 is accepted. One draw and three pairs make seven.
  EXPECT_EQ(chooseMove(played, colour::white, {}), stone(colour::white, 6, 4));
  EXPECT_EQ(random.used(), 7u);
  EXPECT_EQ(trace.messages.back(), randomMove);
  EXPECT_EQ(trace.messages[trace.messages.size() - 2], "no moves available\n");
  EXPECT_EQ(played, b);
}

TEST(ChooseMove, RandomDrawTakesTheRowModuloTheHeight) {
  // 7 columns, 5 rows: the first number of a pair picks the row among 5.
  const board b(7, 5);
  board played = b;
  // 6 % 5 + 1 is row 2 and 5 % 7 + 1 is column 6. Read the other way round, the pair would give
  // column 7, row 1, so the order is checked too.
  ScriptedRandom random({0, 6, 5});
  EXPECT_EQ(chooseMove(played, colour::black, {}), stone(colour::black, 6, 2));
  EXPECT_EQ(random.used(), 3u);
}

TEST(ChooseMove, RandomStageGivesUpAfterAHundredTries) {
  // Black lives with a two-point eye and white has nothing: no target. Either
  // empty point would leave black's stones a single liberty.
  const board b = fromAscii(R"(
    XXX
    X..
    XXX
  )");
  board played = b;
  std::vector<int> script = {0};          // the evaluation's draw
  script.insert(script.end(), {0, 0});    // first try: (1,1) is taken, drawn again
  script.insert(script.end(), {1, 1});    // ... and (2,2) is spent
  // Together with the spent (2,2) these make 100 tries, the rest all refused at column 3, row 2.
  // The script up to here holds 1 + 2 + 2 + 198 = 203 numbers.
  for (int i = 0; i < 99; ++i) script.insert(script.end(), {1, 2});
  const std::size_t needed = script.size();
  script.insert(script.end(), {1, 2, 1, 2});  // a 101st try must not happen
  ScriptedRandom random(script);
  TraceRecorder trace;
  EXPECT_EQ(chooseMove(played, colour::black, {}), stone(colour::empty));
  EXPECT_EQ(random.used(), needed);
  EXPECT_EQ(stages(trace), (Lines{capture, getAway, randomMove}));
}

TEST(ChooseMove, FullBoardPassesWithoutDrawingAPoint) {
  const board b = fromAscii(R"(
    XXX
    XXX
    XXX
  )");
  // The loop variable hides the name colour, but a name before :: is looked up only among
  // namespaces, types and templates, so colour::empty still works in the body.
  for (std::uint8_t colour : {colour::black, colour::white}) {
    board played = b;
    ScriptedRandom random({0});
    TraceRecorder trace;
    const stone move = chooseMove(played, colour, {});
    EXPECT_EQ(move, stone(colour::empty));
    EXPECT_EQ(move.colour, colour::empty);
    EXPECT_EQ(random.used(), 1u);  // the evaluation's draw only
    // The random stage is announced even without an empty point, but must return before it draws,
    // or it would redraw taken points until the script ran out.
    EXPECT_EQ(trace.messages.back(), randomMove);
  }
}

TEST(ChooseMove, TracesOneWholeCallMessageByMessage) {
  const board b = fromAscii(R"(
    .....
    .X...
    .....
    ...O.
    .....
  )");
  const PlayerSettings settings{2};
  board played = b;
  ScriptedRandom random({0});
  random.repeat(12, 0);
  TraceRecorder trace;
  EXPECT_EQ(chooseMove(played, colour::black, settings), stone(colour::black, 3, 1));

  Lines expected = {
      capture,
      getAway,
      byLadder,
      avoidLadder,
      "group with black(B,2) has 4 liberties, status = 63, territory = 0, influence = 342\n",
      "group with white(D,4) has 4 liberties, status = 63, territory = 0, influence = 342\n",
      "movability of { black(B,2) } is 7\n",
      "movability of { white(D,4) } is 7\n",
  };
  // Influence is positive near black's stone and negative near white's. Swapping rows and columns
  // gives the same table, so this test does not show which of the two is printed first.
  const int table[5][5] = {
      {15, 63, 15, 0, 0},
      {63, 0, 63, 0, 0},
      {15, 63, 0, -63, -15},
      {0, 0, -63, 0, -63},
      {0, 0, -15, -63, -15},
  };
  for (const auto& row : table) {
    for (int value : row) expected.push_back(std::to_string(value) + "\t");
    expected.push_back("\n");
  }
  // Twelve candidates; C1 is the first of the three at 15, the nearest to +20.
  expected.push_back("optimal eval is black(C,1), eval = 15\n");
  EXPECT_EQ(trace.messages, expected);
  EXPECT_EQ(random.used(), 13u);
}

// A deterministic stand-in for rand() that never runs dry.
class SteadyRandom : public RandomSource {
 public:
  // Registers its own address, so the object must stay where it was built and outlive the calls
  // that draw from it.
  explicit SteadyRandom(unsigned seed) : engine_(seed) { setRandomSource(this); }
  ~SteadyRandom() override { setRandomSource(nullptr); }
  // The mask keeps 15 bits, 0 to 32767, so a draw is never negative and a remainder taken from it
  // can serve as an index.
  int next() override { return static_cast<int>(engine_() & 0x7fff); }
  void seed(unsigned value) override { engine_.seed(value); }
  std::time_t now() override { return 99; }

 private:
  std::minstd_rand engine_;
};

// The destructor also runs when an ASSERT leaves the test early, so tests that record messages get
// the trace back. It switches the trace on whatever the state was before.
struct TraceOff {
  TraceOff() { setTraceEnabled(false); }
  ~TraceOff() { setTraceEnabled(true); }
};

// Tries 40 boards with 4 levels, 2 styles and 2 colours, 640 calls in all. How many numbers a call
// draws depends on the position, hence an endless source instead of a script.
TEST(ChooseMove, AnyPositionGivesAPassOrAFreePointAndLeavesTheBoardAlone) {
  const TraceOff quiet;
  std::mt19937 positions(2024);
  for (int round = 0; round < 40; ++round) {
    board b(7, 7);
    // Gives 0 to 29 stones. Two may fall on one point, where the later one stays, and nothing is
    // captured, so groups without liberties can occur.
    const int stonesPlaced = static_cast<int>(positions() % 30);
    for (int i = 0; i < stonesPlaced; ++i)
      b[1 + static_cast<int>(positions() % 7)][1 + static_cast<int>(positions() % 7)] =
          (i % 2) ? colour::white : colour::black;
    for (int level = 0; level <= 3; ++level)
      for (int style = 0; style <= 1; ++style)
        for (std::uint8_t colour : {colour::black, colour::white}) {
          SCOPED_TRACE(testing::Message() << "round " << round << " level " << level);
          const PlayerSettings settings{level, style != 0};
          SteadyRandom random(static_cast<unsigned>(round));
          board played = b;
          const stone move = chooseMove(played, colour, settings);
          ASSERT_EQ(played, b);
          if (move.nopoint()) {
            EXPECT_EQ(move, stone(colour::empty));
          } else {
            EXPECT_EQ(move, stone(colour, move.x, move.y));
            EXPECT_EQ(b.at(move.x, move.y), colour::empty);
          }
        }
  }
}

}  // namespace
