#include "board/move_outcome.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "board/ascii.h"
#include "board/game.h"

namespace {

// A game whose history builds the diagram one stone a move, column after
// column; no group of the diagram may lack liberties.
std::unique_ptr<game> gameAt(const char* diagram) {
  const board b = fromAscii(diagram);
  auto g = std::make_unique<game>(b.width(), b.height(), 0);
  for (int x = 1; x <= b.width(); ++x)
    for (int y = 1; y <= b.height(); ++y) {
      const std::uint8_t colour = b.at(x, y);
      if (colour == colour::empty) continue;
      g->setToMove(colour);
      if (!g->play(stone(colour, x, y))) ADD_FAILURE() << "setup stone " << x << "," << y;
    }
  return g;
}

struct OutcomeCase {
  const char* name;
  const char* diagram;
  std::vector<stone> before;  // played after the diagram
  stone move;                 // of the side to move, unless the case says otherwise
  MoveOutcome applied;        // what apply() does
  MoveOutcome whoeverMoves;   // what outcome() says, which ignores the turn
  bool legal;
  std::uint8_t winner;
  int removed;
};

// Every move of `before` hands the turn on, as any recorded move does.
const OutcomeCase cases[] = {
    {"plain stone", ".X.\n.O.\n...", {}, stone(colour::black, 3, 3), MoveOutcome::none, MoveOutcome::none, true,
     colour::empty, 0},
    {"capture", ".X..\nXO..\n.X.O", {}, stone(colour::black, 3, 2), MoveOutcome::capture,
     MoveOutcome::capture, true, colour::black, 1},
    // Black (1,1) has no liberty of its own until the white stone beside it goes.
    {"capture into a point without liberties", ".OX\nOX.\n...", {stone(colour::white, 3, 3)}, stone(colour::black, 1, 1),
     MoveOutcome::capture, MoveOutcome::capture, true, colour::black, 1},
    {"self-capture of two stones", ".O.\nXO.\nO..", {}, stone(colour::black, 1, 1), MoveOutcome::selfCapture,
     MoveOutcome::selfCapture, true, colour::white, 2},
    // A lone stone that removes itself leaves the board as it was.
    {"single-stone suicide repeats the board", ".O\nO.", {}, stone(colour::black, 1, 1), MoveOutcome::repetition,
     MoveOutcome::repetition, false, colour::empty, 0},
    // With nothing in the history even one stone may remove itself.
    {"single-stone suicide as the first move", ".", {}, stone(colour::black, 1, 1), MoveOutcome::selfCapture,
     MoveOutcome::selfCapture, true, colour::white, 1},
    // White takes a ko; retaking it at once recreates the board before.
    {"ko retake repeats an earlier board", ".XO.\nX.XO\n.XO.", {stone(colour::black), stone(colour::white, 2, 2)},
     stone(colour::black, 3, 2), MoveOutcome::repetition, MoveOutcome::repetition, false, colour::empty, 0},
    {"occupied point", ".X.\n.O.\n...", {}, stone(colour::black, 2, 2), MoveOutcome::occupied, MoveOutcome::occupied,
     false, colour::empty, 0},
    {"off the board", ".X.\n.O.\n...", {}, stone(colour::black, 4, 1), MoveOutcome::occupied, MoveOutcome::occupied,
     false, colour::empty, 0},
    {"no row", ".X.\n.O.\n...", {}, stone(colour::black, 1, 0), MoveOutcome::occupied, MoveOutcome::occupied, false,
     colour::empty, 0},
    {"wrong colour", ".X.\n.O.\n...", {}, stone(colour::white, 3, 3), MoveOutcome::notToMove, MoveOutcome::none,
     false, colour::empty, 0},
    {"wrong colour that would capture", ".O.\nOX.\n.O.", {}, stone(colour::white, 3, 2), MoveOutcome::notToMove,
     MoveOutcome::capture, false, colour::empty, 0},
    {"pass", ".X.\n.O.\n...", {}, stone(colour::black), MoveOutcome::none, MoveOutcome::none, true, colour::empty, 0},
    {"second pass", ".X.\n.O.\n...", {stone(colour::black)}, stone(colour::white), MoveOutcome::secondPass,
     MoveOutcome::secondPass, true, colour::empty, 0},
    {"colourless second pass", ".X.\n.O.\n...", {stone(colour::empty)}, stone(colour::empty), MoveOutcome::secondPass,
     MoveOutcome::secondPass, true, colour::empty, 0},
    {"pass after a stone after a pass", ".X.\n.O.\n...", {stone(colour::black), stone(colour::white, 3, 3)}, stone(colour::black),
     MoveOutcome::none, MoveOutcome::none, true, colour::empty, 0},
};

class MoveOutcomeTest : public testing::TestWithParam<OutcomeCase> {};

TEST_P(MoveOutcomeTest, OneRuleForLegalityOutcomeAndWinner) {
  const OutcomeCase& c = GetParam();
  auto g = gameAt(c.diagram);
  for (const stone& m : c.before) ASSERT_FALSE(isRefused(g->apply(m)));

  EXPECT_EQ(g->isLegal(c.move), c.legal);
  EXPECT_EQ(g->outcome(c.move), c.whoeverMoves);
  if (c.move.x >= 1) {
    board scratch;
    EXPECT_EQ(g->trymove(c.move, scratch) == 1, c.legal) << "isLegal is trymove's test";
  }

  const board before = g->current();
  const int nmoves = g->nmoves();
  stones removed;
  const MoveOutcome applied = g->apply(c.move, &removed);
  EXPECT_EQ(applied, c.applied);
  EXPECT_EQ(isRefused(applied), !c.legal);
  EXPECT_EQ(winnerOf(applied, c.move.colour), c.winner);
  EXPECT_EQ(endsGame(applied), c.winner != colour::empty || applied == MoveOutcome::secondPass);
  if (isRefused(applied)) {
    EXPECT_EQ(g->nmoves(), nmoves);
    EXPECT_EQ(g->current(), before);
    return;
  }
  EXPECT_EQ(g->nmoves(), nmoves + 1);
  EXPECT_EQ(removed.count(), c.removed);
  const std::uint8_t removedColour = c.winner == c.move.colour ? opponent(c.move.colour) : c.move.colour;
  for (const stone& s : removed) EXPECT_EQ(s.colour, removedColour);
  EXPECT_EQ(g->lastMoveOutcome(), applied) << "the replay on the board before agrees";
}

INSTANTIATE_TEST_SUITE_P(Cases, MoveOutcomeTest, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<OutcomeCase>& info) {
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

TEST(MoveOutcome, NoMoveYetHasNoOutcome) {
  const game g(9, 9, 0);
  EXPECT_EQ(g.lastMoveOutcome(), MoveOutcome::none);
}

}  // namespace
