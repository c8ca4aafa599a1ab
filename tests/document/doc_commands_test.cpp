#include <gtest/gtest.h>

#include <string>

#include "document/command_ids.h"
#include "doc_recorders.h"
#include "document/kavanto_doc.h"

namespace {

class GameCommands : public testing::Test {
 protected:
  GameCommands() { doc.AddView(&view); }
  ~GameCommands() override { doc.RemoveView(&view); }

  bool run(int id) { return doc.commands().execute(id); }
  CommandState state(int id) const { return doc.commands().state(id); }
  void play(std::uint8_t colour, int x, int y) { doc.ApplyMove(stone(colour, x, y)); }
  void winByBlack() {
    play(black, 5, 7);
    play(white, 1, 1);
    play(black, 4, 6);
    ASSERT_EQ(doc.running, 0);
  }

  SettingsFolder settings;
  BoxRecorder boxes;
  CKavantoDoc doc;
  HintRecorder view;
};

TEST_F(GameCommands, CommandsWithoutHandlersAreGreyed) {
  for (int id : {cmd::resign, cmd::suggestMove, cmd::manualTraining}) {
    EXPECT_FALSE(doc.commands().handles(id)) << id;
    EXPECT_EQ(state(id), (CommandState{false, false})) << id;
    EXPECT_FALSE(run(id)) << id;
  }
  // Every other game command has its handler.
  for (const GameCommandText& t : gameCommandTexts()) {
    if (t.id != cmd::resign && t.id != cmd::suggestMove && t.id != cmd::manualTraining) {
      EXPECT_TRUE(doc.commands().handles(t.id)) << t.id;
    }
  }
}

// Enabling of "Passen" and "Zug zurücknehmen" in every state of play.
TEST_F(GameCommands, PassAndUndoFollowTheGame) {
  doc.gameType = 0;
  EXPECT_FALSE(state(cmd::pass).enabled);
  EXPECT_FALSE(state(cmd::undoMove).enabled);
  EXPECT_TRUE(state(cmd::newGame).enabled);
  EXPECT_FALSE(run(cmd::pass));
  EXPECT_FALSE(run(cmd::undoMove));
  EXPECT_EQ(doc.currentGame, nullptr);

  ASSERT_TRUE(run(cmd::newGame));
  ASSERT_NE(doc.currentGame, nullptr);
  EXPECT_TRUE(state(cmd::pass).enabled);
  EXPECT_FALSE(state(cmd::undoMove).enabled);

  // Won: pass greyed, undo available.
  winByBlack();
  EXPECT_FALSE(state(cmd::pass).enabled);
  EXPECT_FALSE(run(cmd::pass));
  EXPECT_EQ(doc.currentGame->nmoves(), 7);
  EXPECT_TRUE(state(cmd::undoMove).enabled);
  EXPECT_TRUE(run(cmd::undoMove));
  EXPECT_EQ(doc.running, 1);

  // Drawn: passing stays possible for a human.
  ASSERT_TRUE(run(cmd::pass));
  ASSERT_TRUE(run(cmd::pass));
  ASSERT_EQ(doc.running, 0);
  EXPECT_TRUE(state(cmd::pass).enabled);
  EXPECT_TRUE(state(cmd::undoMove).enabled);

  // The computer to move: no pass for the human.
  doc.gameType = 3;
  EXPECT_FALSE(state(cmd::pass).enabled);
  EXPECT_FALSE(run(cmd::pass));
}

TEST_F(GameCommands, GameTypes) {
  const struct {
    int id;
    int gameType;
    bool endsTraining;
  } cases[] = {{cmd::computerVsComputer, 3, false},
               {cmd::computerVsHuman, 2, true},
               {cmd::humanVsComputer, 1, true},
               {cmd::humanVsHuman, 0, true}};
  doc.NewGame();
  const board before = doc.currentGame->current();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    doc.training = 1;
    const std::size_t updates = view.hints.size();
    ASSERT_TRUE(run(c.id));
    EXPECT_EQ(doc.gameType, c.gameType);
    EXPECT_EQ(doc.training, c.endsTraining ? 0 : 1);
    EXPECT_EQ(view.hints.size(), updates);  // no redraw, no new game
    for (const auto& other : cases) EXPECT_EQ(state(other.id).checked, other.id == c.id);
  }
  EXPECT_EQ(doc.currentGame->current(), before);
  EXPECT_EQ(doc.running, 1);
}

TEST_F(GameCommands, AutomaticTrainingToggles) {
  doc.gameType = 0;
  doc.winner = black;
  EXPECT_FALSE(state(cmd::autoTraining).checked);
  ASSERT_TRUE(run(cmd::autoTraining));
  EXPECT_EQ(doc.training, 1);
  EXPECT_EQ(doc.gameType, 3);
  EXPECT_EQ(doc.winner, empty);
  EXPECT_EQ(view.hints.back(), CKavantoDoc::hintAll);
  EXPECT_TRUE(state(cmd::autoTraining).checked);
  EXPECT_EQ(doc.currentGame, nullptr);  // starts no game itself

  doc.gameType = 1;
  doc.winner = white;
  ASSERT_TRUE(run(cmd::autoTraining));
  EXPECT_EQ(doc.training, 0);
  EXPECT_EQ(doc.gameType, 3);
  EXPECT_EQ(doc.winner, empty);
  EXPECT_FALSE(state(cmd::autoTraining).checked);

  doc.training = 5;  // anything non-zero counts as on
  EXPECT_TRUE(state(cmd::autoTraining).checked);
  ASSERT_TRUE(run(cmd::autoTraining));
  EXPECT_EQ(doc.training, 0);
}

TEST_F(GameCommands, HumanSideDuringTrainingEndsItAndTheGameGoesOn) {
  ASSERT_TRUE(run(cmd::autoTraining));
  doc.NewGame();
  ASSERT_TRUE(run(cmd::humanVsHuman));
  EXPECT_EQ(doc.training, 0);
  EXPECT_EQ(doc.running, 1);
  EXPECT_EQ(doc.HumanColor(), black);
}

TEST_F(GameCommands, LevelsAndStyles) {
  const struct {
    int id;
    int difLevel;
  } levels[] = {{cmd::levelVeryEasy, 0}, {cmd::levelEasy, 1}, {cmd::levelMedium, 2}, {cmd::levelHard, 3}};
  for (const auto& c : levels) {
    ASSERT_TRUE(run(c.id));
    EXPECT_EQ(doc.difLevel, c.difLevel);
    for (const auto& other : levels) EXPECT_EQ(state(other.id).checked, other.id == c.id);
  }
  doc.difLevel = 7;  // read from a file: no level checked
  for (const auto& other : levels) EXPECT_FALSE(state(other.id).checked);

  ASSERT_TRUE(run(cmd::aggressive));
  EXPECT_EQ(doc.playAgressive, 1);
  EXPECT_TRUE(state(cmd::aggressive).checked);
  EXPECT_FALSE(state(cmd::defensive).checked);
  ASSERT_TRUE(run(cmd::defensive));
  EXPECT_EQ(doc.playAgressive, 0);
  EXPECT_FALSE(state(cmd::aggressive).checked);
  EXPECT_TRUE(state(cmd::defensive).checked);
  doc.playAgressive = 3;  // any non-zero value is aggressive
  EXPECT_TRUE(state(cmd::aggressive).checked);
  EXPECT_FALSE(state(cmd::defensive).checked);
}

TEST_F(GameCommands, StartPositionTakesEffectAtTheNextGame) {
  doc.startPos = 1;
  doc.NewGame();
  const board before = doc.currentGame->current();
  ASSERT_TRUE(run(cmd::startPosition2));
  EXPECT_EQ(doc.startPos, 2);
  EXPECT_TRUE(state(cmd::startPosition2).checked);
  EXPECT_FALSE(state(cmd::startPosition1).checked);
  EXPECT_FALSE(state(cmd::startPosition3).checked);
  EXPECT_EQ(doc.currentGame->current(), before);
  EXPECT_EQ(doc.boardSize, 10);
  ASSERT_TRUE(run(cmd::newGame));
  EXPECT_EQ(doc.boardSize, 9);
  EXPECT_EQ(doc.currentGame->toMove(), white);
  ASSERT_TRUE(run(cmd::startPosition3));
  EXPECT_TRUE(state(cmd::startPosition3).checked);
  ASSERT_TRUE(run(cmd::startPosition1));
  EXPECT_EQ(doc.startPos, 1);
}

TEST_F(GameCommands, WoodRepaintsAndPreviewToggles) {
  ASSERT_TRUE(run(cmd::darkWood));
  EXPECT_EQ(doc.hellesHolz, 0);
  EXPECT_EQ(view.hints, std::vector<long>{CKavantoDoc::hintAll});
  EXPECT_TRUE(state(cmd::darkWood).checked);
  EXPECT_FALSE(state(cmd::lightWood).checked);
  ASSERT_TRUE(run(cmd::lightWood));
  EXPECT_EQ(doc.hellesHolz, 1);
  EXPECT_EQ(view.hints.size(), 2u);
  EXPECT_TRUE(state(cmd::lightWood).checked);

  doc.showTransparent = 1;
  ASSERT_TRUE(run(cmd::showPreview));
  EXPECT_EQ(doc.showTransparent, 0);
  EXPECT_FALSE(state(cmd::showPreview).checked);
  doc.showTransparent = 4;
  EXPECT_TRUE(state(cmd::showPreview).checked);
  ASSERT_TRUE(run(cmd::showPreview));
  EXPECT_EQ(doc.showTransparent, 0);
  EXPECT_EQ(view.hints.size(), 2u);  // the preview asks for no repaint
}

}  // namespace
