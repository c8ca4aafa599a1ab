/*
 * Plays games on a CKavantoDoc and checks what it keeps for its views: the game record, the board
 * before the last change, the last two moves, the captured stones, the winner and whether play is
 * still running. A test usually sets up a position with newGame or customGame, sends moves through
 * ApplyMove, Pass or Undo, and reads the fields back. BoxRecorder catches the message at the end
 * of a game and HintRecorder the updates sent to views. The start positions play four setup stones
 * that count in nmoves, so 5 means one move made, while the messages number moves from the first
 * one after the setup. Coordinates start at 1.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "board/ascii.h"
#include "doc_recorders.h"
#include "document/kavanto_doc.h"

namespace {

constexpr const char* drawText = "Zweimal aufeinander folgendes Passen.\nDas Spiel endet unentschieden.";

class Document : public testing::Test {
 protected:
  Document() { doc.AddView(&view); }
  // This body runs before the members are destroyed, so the view is still alive when the document
  // lets go of it.
  ~Document() override { doc.RemoveView(&view); }

  // With two humans neither side waits for a computer: Pass is open to both colours and Undo takes
  // back one move.
  void newGame(int startPos, GameType gameType = GameType::humanHuman) {
    doc.startPos = startPos;
    doc.gameType = gameType;
    doc.NewGame();
  }
  // ApplyMove does not ask who controls the colour, so moves for a computer's side can be made
  // this way too. Pass of the document, in contrast, works only for a human to move.
  void play(std::uint8_t colour, int x, int y) { doc.ApplyMove(stone(colour, x, y)); }
  // A pass is a stone without a colour; it is recorded like a move and hands over the turn.
  void pass() { doc.ApplyMove(stone(colour::empty)); }
  // Replaces the game with one on a small board after the given moves, as if
  // they were the setup.
  void customGame(int size, int handicap, const std::vector<stone>& moves) {
    // Only the game is replaced. Captured stones and last moves stay as they were, since NewGame
    // is not called here.
    doc.currentGame = std::make_unique<game>(size, size, handicap);
    // The first four moves are the setup, as in the start positions.
    for (std::size_t i = 0; i < moves.size(); ++i) {
      // Marks the setup just before the fifth move is played, so that this one becomes move 1.
      if (i == 4) doc.currentGame->markSetup();
      // play answers 1 for a move it accepts. The assertion leaves only this helper, not the
      // calling test.
      ASSERT_EQ(doc.currentGame->play(moves[i]), 1);
    }
    // With four moves or fewer the loop never gets to index 4, so all of them are setup.
    if (moves.size() <= 4) doc.currentGame->markSetup();
    // NewGame would normally switch this on; without it the document would not treat the game as
    // being in play.
    doc.running = true;
  }
  int nmoves() const { return doc.currentGame->nmoves(); }
  std::uint8_t toMove() const { return doc.currentGame->toMove(); }

  // Comes before doc so that the document reads its settings from this folder, and is destroyed
  // after it, when the document's destructor has written them.
  SettingsFolder settings;
  BoxRecorder boxes;
  CKavantoDoc doc;
  HintRecorder view;
};

TEST_F(Document, NothingBeforeTheFirstGame) {
  EXPECT_EQ(doc.currentGame, nullptr);
  EXPECT_FALSE(doc.running);
  EXPECT_FALSE(doc.training);
  EXPECT_EQ(doc.HumanColor(), colour::empty);
  EXPECT_EQ(doc.previousBoard.width(), 19);
  EXPECT_EQ(doc.previousBoard.height(), 19);
  // Without a game these calls must do nothing at all, not even send the views an update.
  doc.ApplyMove(stone(colour::black, 3, 3));
  doc.Pass();
  doc.Undo();
  EXPECT_EQ(doc.currentGame, nullptr);
  EXPECT_TRUE(view.hints.empty());
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Document, StartPositions) {
  // Positions 2 and 3 show the same picture but play their stones in another order, which leaves
  // white to move in one and black in the other. Positions 0 and 7 are unknown and fall back to
  // the setup of position 1, so they need no picture.
  const struct {
    int startPos;
    int size;
    const char* picture;
    std::uint8_t toMove;
    std::vector<stone> setup;  // in the order played
  } cases[] = {
      {1, 10,
       ".........."
       ".........."
       ".........."
       ".........."
       "....XO...."
       "....OX...."
       ".........."
       ".........."
       ".........."
       "..........",
       colour::black,
       {stone(colour::black, 5, 5), stone(colour::white, 5, 6), stone(colour::black, 6, 6), stone(colour::white, 6, 5)}},
      {2, 9, "........." "........." "........." "...X.X..." "....O...." "....X...." "........." "........." ".........", colour::white,
       {stone(colour::black, 4, 4), stone(colour::black, 6, 4), stone(colour::white, 5, 5), stone(colour::black, 5, 6)}},
      {3, 9, "........." "........." "........." "...X.X..." "....O...." "....X...." "........." "........." ".........", colour::black,
       {stone(colour::black, 4, 4), stone(colour::black, 6, 4), stone(colour::black, 5, 6), stone(colour::white, 5, 5)}},
      {0, 10, nullptr, colour::black, {stone(colour::black, 5, 5), stone(colour::white, 5, 6), stone(colour::black, 6, 6), stone(colour::white, 6, 5)}},
      {7, 10, nullptr, colour::black, {stone(colour::black, 5, 5), stone(colour::white, 5, 6), stone(colour::black, 6, 6), stone(colour::white, 6, 5)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.startPos);
    newGame(c.startPos);
    EXPECT_EQ(doc.boardSize, c.size);
    EXPECT_EQ(doc.currentGame->current().width(), c.size);
    EXPECT_EQ(doc.currentGame->moves(), c.setup);
    EXPECT_EQ(toMove(), c.toMove);
    EXPECT_TRUE(doc.running);
    // The setup stones are moves in the record but are not marked as last moves.
    EXPECT_EQ(doc.lastMove, stone(colour::empty));
    EXPECT_EQ(doc.previousMove, stone(colour::empty));
    EXPECT_TRUE(doc.captured.isEmpty());
    EXPECT_EQ(view.hints.back(), CKavantoDoc::hintAll);
    if (c.picture) {
      std::string rows;
      // The picture is one run of characters without line ends. For size 9 the row with y = 3
      // starts at character 27 and reads "...X.X...": the black stones at (4,4) and (6,4).
      for (int y = 0; y < c.size; ++y)
        rows += std::string(c.picture + y * c.size, c.size) + "\n";
      EXPECT_EQ(doc.currentGame->current(), fromAscii(rows));
    }
  }
  // Setup order: start position 2 plays its white stone third.
  newGame(2);
  EXPECT_EQ(doc.currentGame->moves()[2], stone(colour::white, 5, 5));
}

TEST_F(Document, HumanColorByGameType) {
  const struct {
    GameType gameType;
    // The answer is the colour to move if a human plays it, otherwise empty. The types 4 and -1
    // have no name and so no human side.
    std::uint8_t blackToMove, whiteToMove;
  } cases[] = {{GameType::humanHuman, colour::black, colour::white},       {GameType::humanComputer, colour::black, colour::empty},
               {GameType::computerHuman, colour::empty, colour::white},    {GameType::computerComputer, colour::empty, colour::empty},
               {GameType{4}, colour::empty, colour::empty},                {GameType{-1}, colour::empty, colour::empty}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.gameType));
    // Start position 1 has black to move and start position 2 white, which gives both columns of
    // the table.
    newGame(1, c.gameType);
    EXPECT_EQ(doc.HumanColor(), c.blackToMove);
    newGame(2, c.gameType);
    EXPECT_EQ(doc.HumanColor(), c.whiteToMove);
    doc.running = false;  // not consulted
    EXPECT_EQ(doc.HumanColor(), c.whiteToMove);
  }
}

TEST_F(Document, MoveKeepsTheBoardBeforeAndTheLastTwoMoves) {
  newGame(1);
  // A copy, because the game's current board changes with the next move.
  const board setup = doc.currentGame->current();
  play(colour::black, 1, 1);
  EXPECT_EQ(doc.previousBoard, setup);
  EXPECT_EQ(doc.lastMove, stone(colour::black, 1, 1));
  EXPECT_EQ(doc.previousMove, stone(colour::empty));
  play(colour::white, 2, 2);
  EXPECT_EQ(doc.lastMove, stone(colour::white, 2, 2));
  EXPECT_EQ(doc.previousMove, stone(colour::black, 1, 1));
  EXPECT_EQ(view.hints.back(), CKavantoDoc::hintChanged);
  EXPECT_TRUE(doc.running);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Document, RefusedMoveChangesNothingInTheGame) {
  newGame(1);
  play(colour::black, 1, 1);
  const board before = doc.currentGame->current();
  play(colour::white, 1, 1);  // occupied
  play(colour::black, 3, 3);  // not black's turn
  EXPECT_EQ(nmoves(), 5);
  EXPECT_EQ(doc.currentGame->current(), before);
  EXPECT_TRUE(doc.captured.isEmpty());
  EXPECT_TRUE(doc.running);
  // Neither refused move used up the turn, which is still white's after black's one stone.
  EXPECT_EQ(toMove(), colour::white);
}

// The game record fills `captured` with place's result when it refuses a
// repetition; the document must not take that for a capture.
TEST_F(Document, RefusedRepetitionIsNoCapture) {
  // Black stands beside the white corner stone. After two moves it is black's turn, and (1,2)
  // would take the corner's last liberty.
  customGame(9, 0, {stone(colour::black, 2, 1), stone(colour::white, 1, 1)});
  // As if black had once taken the corner: the capture would recreate it.
  board taken = doc.currentGame->current();
  // Builds the position that capture would lead to: the white corner stone gone and the black one
  // added. Once it is in the record, black's move repeats an earlier board and is refused.
  taken -= stone(colour::white, 1, 1);
  taken += stone(colour::black, 1, 2);
  doc.currentGame->addboard(taken);
  play(colour::black, 1, 2);
  EXPECT_TRUE(doc.captured.isEmpty());
  EXPECT_TRUE(doc.running);
  EXPECT_EQ(nmoves(), 2);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Document, CaptureEndsTheGameInEveryStartPosition) {
  // In position 1 the white stone at (5,6) has black neighbours at (5,5) and (6,6); black adds
  // (5,7) and (4,6), its second stone being move 3. In position 2 white takes the corner with
  // (2,1) and (1,2). In position 3 the white stone at (5,5) has one black neighbour from the setup
  // and needs three more, which takes until move 5.
  const struct {
    int startPos;
    std::vector<stone> moves;
    std::uint8_t winner;
    const char* text;
  } cases[] = {
      {1,
       {stone(colour::black, 5, 7), stone(colour::white, 1, 1), stone(colour::black, 4, 6)},
       colour::black,
       "Schwarz hat im 3. Zug gewonnen."},
      {2,
       {stone(colour::white, 2, 1), stone(colour::black, 1, 1), stone(colour::white, 1, 2)},
       colour::white,
       "Weiß hat im 3. Zug gewonnen."},
      {3,
       {stone(colour::black, 6, 5), stone(colour::white, 1, 1), stone(colour::black, 4, 5), stone(colour::white, 9, 9),
        stone(colour::black, 5, 4)},
       colour::black,
       "Schwarz hat im 5. Zug gewonnen."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.startPos);
    boxes.shown.clear();
    newGame(c.startPos);
    for (const stone& s : c.moves) doc.ApplyMove(s);
    EXPECT_FALSE(doc.running);
    EXPECT_EQ(doc.winner, c.winner);
    EXPECT_EQ(doc.captured.count(), 1);
    EXPECT_EQ(doc.lastMove, c.moves.back());
    // Comparing the whole list also shows that the end is announced exactly once.
    EXPECT_EQ(boxes.shown,
              (std::vector<ShownBox>{{c.text, "Spielende", MessageOwner::mainWindow}}));
    // The final position was asked for before the box.
    EXPECT_EQ(view.hints.back(), CKavantoDoc::hintChanged);
  }
}

TEST_F(Document, CaptureByTheFirstMoveAfterTheSetupIsMoveOne) {
  const struct {
    // With 2 black plays two stones before white answers, so four setup moves leave white to move;
    // with 0 the colours alternate and it is black's turn.
    int handicap;
    std::vector<stone> setup;
    stone move;
    const char* text;
  } cases[] = {
      {0,
       {stone(colour::black, 1, 2), stone(colour::white, 1, 1), stone(colour::black, 5, 5), stone(colour::white, 7, 7)},
       stone(colour::black, 2, 1),
       "Schwarz hat im 1. Zug gewonnen."},
      {2,
       {stone(colour::black, 1, 1), stone(colour::black, 5, 5), stone(colour::white, 1, 2), stone(colour::black, 7, 7)},
       stone(colour::white, 2, 1),
       "Weiß hat im 1. Zug gewonnen."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    boxes.shown.clear();
    customGame(9, c.handicap, c.setup);
    doc.ApplyMove(c.move);
    EXPECT_FALSE(doc.running);
    EXPECT_EQ(doc.winner, c.move.colour);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, c.text);
  }
}

TEST_F(Document, SelfCaptureLosesTheGame) {
  // Black (2,1) leaves itself and (1,1) without liberties and takes nothing.
  customGame(5, 0,
             {stone(colour::black, 1, 1), stone(colour::white, 1, 2), stone(colour::black, 5, 5), stone(colour::white, 2, 2),
              stone(colour::black, 5, 4), stone(colour::white, 3, 1)});
  // White holds (1,2), (2,2) and (3,1), so the pair (1,1) and (2,1) has no free neighbour left.
  // Four of the six stones were setup, which makes this move 3.
  play(colour::black, 2, 1);
  ASSERT_EQ(doc.captured.count(), 2);
  // The captured stones are the mover's own, so the win goes to the other colour. The winner
  // cannot be taken from who moved last.
  EXPECT_EQ(doc.captured[0].colour, colour::black);
  EXPECT_FALSE(doc.running);
  EXPECT_EQ(doc.winner, colour::white);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "Weiß hat im 3. Zug gewonnen.");
}

TEST_F(Document, TwoPassesInARowDraw) {
  newGame(1);
  pass();  // the first move of a game never follows a pass
  EXPECT_TRUE(doc.running);
  play(colour::white, 1, 1);
  pass();  // pass, stone, pass
  EXPECT_TRUE(doc.running);
  EXPECT_TRUE(boxes.shown.empty());
  pass();
  EXPECT_FALSE(doc.running);
  // Empty stands for a draw here; running being off is what tells it from a game still going on.
  EXPECT_EQ(doc.winner, colour::empty);
  EXPECT_TRUE(doc.captured.isEmpty());
  EXPECT_EQ(boxes.shown, (std::vector<ShownBox>{{drawText, "Spielende", MessageOwner::mainWindow}}));

  // The draw ends play: a further pass is not taken, nor announced again.
  doc.Pass();
  // Four setup stones, then pass, stone, pass and pass. The refused one adds nothing.
  EXPECT_EQ(nmoves(), 8);
  EXPECT_EQ(boxes.shown.size(), 1u);

  // A new game forgets the passes of the last one.
  newGame(1);
  pass();
  EXPECT_TRUE(doc.running);
  EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(Document, PassAfterUndoToTheSetupDoesNotFollowAPass) {
  newGame(1);
  pass();
  doc.Undo();
  // The pass just taken back must be forgotten along with its move, or the next one would count as
  // the second in a row and end the game.
  EXPECT_EQ(nmoves(), 4);
  pass();
  EXPECT_TRUE(doc.running);
}

TEST_F(Document, PassOnlyForAHumanToMove) {
  newGame(1, GameType::computerHuman);  // computer black is to move
  doc.Pass();
  EXPECT_EQ(nmoves(), 4);
  newGame(1, GameType::humanComputer);
  doc.Pass();
  EXPECT_EQ(nmoves(), 5);
  // A pass goes into the record as an empty stone and counts as a move.
  EXPECT_EQ(doc.currentGame->moves().back(), stone(colour::empty));
  EXPECT_EQ(doc.lastMove, stone(colour::empty));
}

TEST_F(Document, UndoTakesBackOneOrTwoMoves) {
  // Two humans lose one move, 4 + 3 - 1 = 6. Against a computer two go, 4 + 3 - 2 = 5, so that the
  // human is to move again. With only one move made, just that one goes: the setup is never
  // touched.
  const struct {
    GameType gameType;
    int movesAfterSetup;
    int left;
  } cases[] = {{GameType::humanHuman, 3, 6},    {GameType::humanHuman, 1, 4},
               {GameType::humanComputer, 3, 5}, {GameType::computerHuman, 2, 4},
               {GameType::computerComputer, 1, 4}, {GameType::humanComputer, 1, 4}};
  const stone moves[] = {stone(colour::black, 1, 1), stone(colour::white, 2, 2), stone(colour::black, 3, 3)};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.gameType) << " " << c.movesAfterSetup);
    newGame(1, c.gameType);
    for (int i = 0; i < c.movesAfterSetup; ++i) doc.ApplyMove(moves[i]);
    // Undo keeps the board it started from in previousBoard, just as a move does.
    const board before = doc.currentGame->current();
    doc.Undo();
    EXPECT_EQ(nmoves(), c.left);
    EXPECT_EQ(doc.previousBoard, before);
    // Four setup stones and the count from zero make five: with 6 moves left the last one is
    // moves[1], white's (2,2). With 4 left there is nothing to mark.
    EXPECT_EQ(doc.lastMove, c.left > 4 ? moves[c.left - 5] : stone(colour::empty));
    EXPECT_EQ(doc.previousMove, stone(colour::empty));
    EXPECT_EQ(view.hints.back(), CKavantoDoc::hintChanged);
  }
}

TEST_F(Document, UndoAtTheSetupDoesNothing) {
  newGame(3);
  const std::size_t updates = view.hints.size();
  doc.Undo();
  EXPECT_EQ(nmoves(), 4);
  // When nothing is taken back the views are not asked to redraw either.
  EXPECT_EQ(view.hints.size(), updates);
}

TEST_F(Document, UndoAfterAWinReopensTheGame) {
  newGame(1, GameType::humanHuman);
  play(colour::black, 5, 7);
  play(colour::white, 1, 1);
  play(colour::black, 4, 6);
  ASSERT_FALSE(doc.running);
  doc.Undo();
  EXPECT_TRUE(doc.running);
  EXPECT_TRUE(doc.captured.isEmpty());
  EXPECT_EQ(doc.currentGame->current().at(4, 6), colour::empty);
  // The stone taken by the winning move is back on the board.
  EXPECT_EQ(doc.currentGame->current().at(5, 6), colour::white);
  EXPECT_EQ(doc.lastMove, stone(colour::white, 1, 1));
  play(colour::black, 9, 9);
  EXPECT_TRUE(doc.running);
  // Four setup stones and three moves, less the one undone, plus the new one.
  EXPECT_EQ(nmoves(), 7);
}

TEST_F(Document, TrainingEndsGamesSilently) {
  newGame(1);
  // Training suppresses only the message; running and winner are set as in any other game.
  doc.training = true;
  pass();
  pass();
  EXPECT_FALSE(doc.running);
  EXPECT_EQ(doc.winner, colour::empty);
  // A new game leaves the training switch on, so the capture below is silent too.
  newGame(1);
  play(colour::black, 5, 7);
  play(colour::white, 1, 1);
  play(colour::black, 4, 6);
  EXPECT_FALSE(doc.running);
  EXPECT_EQ(doc.winner, colour::black);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Document, NewGameReplacesTheGameAndClearsTheMarks) {
  newGame(1);
  play(colour::black, 5, 7);
  play(colour::white, 1, 1);
  play(colour::black, 4, 6);
  // Makes sure that there are captured stones for the new game to clear.
  ASSERT_FALSE(doc.captured.isEmpty());
  newGame(2);
  EXPECT_EQ(doc.boardSize, 9);
  EXPECT_TRUE(doc.captured.isEmpty());
  EXPECT_EQ(doc.lastMove, stone(colour::empty));
  EXPECT_EQ(doc.previousMove, stone(colour::empty));
  EXPECT_TRUE(doc.running);
}

// Modified from the first move or undo until a new game or a file opened;
// writing to a stream alone clears nothing (the window does once the file
// is written).
TEST_F(Document, IsModifiedByMovesAndUndoUntilANewGameOrAFileOpened) {
  newGame(1);
  EXPECT_FALSE(doc.IsModified());
  play(colour::black, 1, 1);
  EXPECT_TRUE(doc.IsModified());
  std::ostringstream out;
  CArchive store(out);
  doc.Serialize(store);
  EXPECT_TRUE(doc.IsModified());
  newGame(1);
  EXPECT_FALSE(doc.IsModified());
  play(colour::black, 1, 1);
  // Clears the mark left by the move, so that only the undo can have set it again.
  doc.SetModifiedFlag(false);
  doc.Undo();
  EXPECT_TRUE(doc.IsModified());
  // The text was stored after one move, so the game loaded from it has 5 moves with the setup.
  std::istringstream in(out.str());
  CArchive load(in);
  doc.Serialize(load);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_TRUE(doc.OnNewDocument());  // starts no game of its own
  EXPECT_EQ(nmoves(), 5);
}

TEST_F(Document, OpeningSomethingElseLeavesTheGame) {
  newGame(1);
  play(colour::black, 1, 1);
  const board before = doc.currentGame->current();
  // Nothing at all, text of another kind, and a game that breaks off in the middle of a move.
  for (const char* text : {"", "not a game file", "(;GM[1]SZ[9];B[aa"}) {
    SCOPED_TRACE(text);
    std::istringstream in(text);
    CArchive load(in);
    EXPECT_ANY_THROW(doc.Serialize(load));
    ASSERT_NE(doc.currentGame, nullptr);
    // The file has to be read completely before the current game is replaced; a failure halfway
    // must not cost the user the game, here four setup stones and one move.
    EXPECT_EQ(nmoves(), 5);
    EXPECT_EQ(doc.currentGame->current(), before);
    EXPECT_EQ(doc.lastMove, stone(colour::black, 1, 1));
  }
}

// A file of an empty board, as other programs save a game before its first
// move, is a game on that board with black to move; there is no last move to
// mark, and the person plays on it.
TEST_F(Document, AnEmptyBoardOpensAsAGameToPlay) {
  newGame(1);
  // Leaves a last move and a modified mark behind, which opening the file must clear.
  play(colour::black, 1, 1);
  std::istringstream in("(;GM[1]FF[4]SZ[19]AP[Quarry:0.2.0])");
  CArchive load(in);
  doc.Serialize(load);
  ASSERT_NE(doc.currentGame, nullptr);
  EXPECT_TRUE(doc.running);
  EXPECT_EQ(doc.currentGame->current().width(), 19);
  // No setup is added to a loaded game, so the count starts from 0 and not from 4.
  EXPECT_EQ(nmoves(), 0);
  EXPECT_EQ(toMove(), colour::black);
  EXPECT_EQ(doc.lastMove, stone(colour::empty));
  EXPECT_EQ(doc.previousMove, stone(colour::empty));
  EXPECT_FALSE(doc.IsModified());
  play(colour::black, 4, 4);
  EXPECT_EQ(nmoves(), 1);
  EXPECT_EQ(doc.lastMove, stone(colour::black, 4, 4));
}

}  // namespace
