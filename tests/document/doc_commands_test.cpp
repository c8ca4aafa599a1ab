#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "document/command_ids.h"
#include "document/command_entries.h"
#include "doc_recorders.h"
#include "document/kavanto_doc.h"

namespace {

class GameCommands : public testing::Test {
 protected:
  GameCommands() { doc.AddView(&view); }
  // Detaches the view while both still exist. Members die in reverse order, view before document,
  // so without this the document would keep a pointer to a dead view during its own destruction.
  ~GameCommands() override { doc.RemoveView(&view); }

  bool run(int id) { return doc.commands().execute(id); }
  CommandState state(int id) const { return doc.commands().state(id); }
  void play(std::uint8_t colour, int x, int y) { doc.ApplyMove(stone(colour, x, y)); }
  // Three moves that win for black from the default start position. Black moves first, and white's
  // stone at 1,1 does not get in the way. The helper returns void because ASSERT_FALSE leaves only
  // the helper, not the calling test.
  void winByBlack() {
    play(colour::black, 5, 7);
    play(colour::white, 1, 1);
    play(colour::black, 4, 6);
    ASSERT_FALSE(doc.running);
  }

  SettingsFolder settings;
  BoxRecorder boxes;
  QuestionAnswerer questions;
  CKavantoDoc doc;
  HintRecorder view;
};

// "Zugvorschlag" and "Koordinaten" are the view's; "Manuelles Training" has
// no meaning yet.
TEST_F(GameCommands, CommandsWithoutHandlersAreGreyed) {
  for (int id : {cmd::suggestMove, cmd::manualTraining, cmd::showCoordinates}) {
    EXPECT_FALSE(doc.commands().handles(id)) << id;
    EXPECT_EQ(state(id), (CommandState{false, false})) << id;
    EXPECT_FALSE(run(id)) << id;
  }
  // The document answers exactly the commands its rows give it.
  for (const CommandEntry& s : commandEntries())
    EXPECT_EQ(doc.commands().handles(s.id), s.owner == CommandOwner::document) << s.id;
}

// Enabling of "Passen" and "Zug zurücknehmen" in every state of play.
TEST_F(GameCommands, PassAndUndoFollowTheGame) {
  doc.gameType = GameType::humanHuman;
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
  EXPECT_TRUE(doc.running);

  // Drawn: pass greyed, undo available.
  ASSERT_TRUE(run(cmd::pass));
  ASSERT_TRUE(run(cmd::pass));
  ASSERT_FALSE(doc.running);
  EXPECT_FALSE(state(cmd::pass).enabled);
  EXPECT_TRUE(state(cmd::undoMove).enabled);
  ASSERT_TRUE(run(cmd::undoMove));

  // The computer to move: no pass for the human.
  doc.gameType = GameType::computerComputer;
  EXPECT_FALSE(state(cmd::pass).enabled);
  EXPECT_FALSE(run(cmd::pass));
}

// However it ended, a game that is over takes no pass, move or resignation
// from any source, and shows no second result; only an undo reopens it.
TEST_F(GameCommands, AFinishedGameTakesNoMore) {
  const struct {
    const char* how;
    std::function<void()> end;
  } endings[] = {{"a capture", [this] { winByBlack(); }},
                 {"two passes",
                  [this] {
                    run(cmd::pass);
                    run(cmd::pass);
                  }},
                 {"a resignation", [this] {
                    play(colour::black, 1, 1);
                    run(cmd::resign);
                  }}};
  doc.gameType = GameType::humanHuman;
  for (const auto& c : endings) {
    SCOPED_TRACE(c.how);
    doc.NewGame();
    c.end();
    ASSERT_FALSE(doc.running);
    const int moves = doc.currentGame->nmoves();
    const std::uint64_t changes = doc.changes();
    const std::size_t shown = boxes.shown.size();
    for (int id : {cmd::pass, cmd::resign}) {
      EXPECT_FALSE(state(id).enabled) << id;
      EXPECT_FALSE(run(id)) << id;
    }
    doc.Pass();
    doc.Resign();
    doc.ApplyMove(stone(doc.currentGame->toMove(), 10, 10));
    doc.ApplyMove(stone(colour::empty));
    EXPECT_EQ(doc.currentGame->nmoves(), moves);
    EXPECT_EQ(doc.changes(), changes);
    EXPECT_FALSE(doc.running);
    EXPECT_EQ(boxes.shown.size(), shown);
    EXPECT_TRUE(state(cmd::undoMove).enabled);
  }
}

// The training's game is the computer's: no undo while training runs.
// Switching training off ends that game without a result; the next game is
// again between computers.
TEST_F(GameCommands, StoppingTrainingStopsItsGame) {
  // A game the computers play: training takes it over as it is (a person's
  // game is asked about and replaced, see the save question's tests).
  doc.gameType = GameType::computerComputer;
  doc.NewGame();
  play(colour::black, 1, 1);
  ASSERT_TRUE(state(cmd::undoMove).enabled);
  ASSERT_TRUE(run(cmd::autoTraining));
  EXPECT_TRUE(doc.running);
  EXPECT_FALSE(state(cmd::undoMove).enabled);
  EXPECT_FALSE(run(cmd::undoMove));
  EXPECT_EQ(doc.currentGame->nmoves(), 5);

  const std::uint64_t changes = doc.changes();
  ASSERT_TRUE(run(cmd::autoTraining));
  EXPECT_FALSE(doc.training);
  EXPECT_FALSE(doc.running);
  EXPECT_TRUE(doc.abandoned);
  EXPECT_EQ(doc.winner, colour::empty);
  EXPECT_GT(doc.changes(), changes);
  EXPECT_EQ(doc.gameType, GameType::computerComputer);
  EXPECT_TRUE(boxes.shown.empty());
  // Like any game that is over: undo reopens it, a new game starts afresh.
  EXPECT_TRUE(state(cmd::undoMove).enabled);
  ASSERT_TRUE(run(cmd::undoMove));
  EXPECT_TRUE(doc.running);
  EXPECT_FALSE(doc.abandoned);
  ASSERT_TRUE(run(cmd::autoTraining));
  ASSERT_TRUE(run(cmd::autoTraining));
  ASSERT_TRUE(doc.abandoned);
  doc.NewGame();
  EXPECT_FALSE(doc.abandoned);
  EXPECT_EQ(doc.gameType, GameType::computerComputer);

  // With no game in progress there is nothing to stop.
  doc.ApplyMove(stone(colour::empty));
  doc.ApplyMove(stone(colour::empty));
  ASSERT_FALSE(doc.running);
  ASSERT_TRUE(run(cmd::autoTraining));
  ASSERT_TRUE(run(cmd::autoTraining));
  EXPECT_FALSE(doc.abandoned);
}

// No new game, and no redraw but the one that takes the training panel away.
TEST_F(GameCommands, GameTypes) {
  const struct {
    int id;
    GameType gameType;
    bool endsTraining;
  } cases[] = {{cmd::computerVsComputer, GameType::computerComputer, false},
               {cmd::computerVsHuman, GameType::computerHuman, true},
               {cmd::humanVsComputer, GameType::humanComputer, true},
               {cmd::humanVsHuman, GameType::humanHuman, true}};
  doc.NewGame();
  const board before = doc.currentGame->current();
  for (const bool training : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.id << (training ? " training" : ""));
      // Set anew for each case, because the case before may have ended training.
      doc.training = training;
      view.hints.clear();
      ASSERT_TRUE(run(c.id));
      EXPECT_EQ(doc.gameType, c.gameType);
      EXPECT_EQ(doc.training, training && !c.endsTraining);
      // For example, humanVsHuman during training gives exactly one hintAll, the same command
      // without training gives none, and computerVsComputer gives none in either round.
      EXPECT_EQ(view.hints, training && c.endsTraining ? std::vector<long>{CKavantoDoc::hintAll}
                                                       : std::vector<long>{});
      // The four types act as one radio group: exactly the command just run is checked.
      for (const auto& other : cases) EXPECT_EQ(state(other.id).checked, other.id == c.id);
    }
  }
  EXPECT_EQ(doc.currentGame->current(), before);
  EXPECT_TRUE(doc.running);
}

// Who played decides, not the game type: a type chosen while a person's
// move is in the game waits for the next game, and says so to the views.
TEST_F(GameCommands, AGameTypeChosenDuringAPersonsGameWaitsForTheNextGame) {
  const struct {
    const char* name;
    GameType type;
    std::function<void()> moves;
    bool waits;
  } cases[] = {
      {"no move", GameType::humanComputer, [] {}, false},
      {"the person's move", GameType::humanComputer, [this] { play(colour::black, 4, 6); }, true},
      {"the person's pass", GameType::humanHuman, [this] { run(cmd::pass); }, true},
      {"the computer's move", GameType::computerHuman, [this] { play(colour::black, 4, 6); },
       false},
      {"the person's reply", GameType::computerHuman,
       [this] {
         play(colour::black, 4, 6);
         play(colour::white, 1, 1);
       },
       true},
      {"every move taken back", GameType::humanHuman,
       [this] {
         play(colour::black, 4, 6);
         run(cmd::undoMove);
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    doc.gameType = c.type;
    doc.NewGame();
    c.moves();
    view.hints.clear();
    ASSERT_TRUE(run(cmd::computerVsComputer));
    EXPECT_EQ(doc.gameType, c.waits ? c.type : GameType::computerComputer);
    EXPECT_EQ(doc.gameTypeWaits(), c.waits);
    EXPECT_EQ(doc.chosenGameType(), GameType::computerComputer);
    EXPECT_TRUE(state(cmd::computerVsComputer).checked);
    EXPECT_EQ(view.hints.size(), c.waits ? 1u : 0u);
    doc.NewGame();
    EXPECT_EQ(doc.gameType, GameType::computerComputer);
    EXPECT_FALSE(doc.gameTypeWaits());
  }

  // Chosen back, the game's own type plays on and nothing waits; the
  // settings file keeps the type chosen last.
  doc.gameType = GameType::humanHuman;
  doc.NewGame();
  play(colour::black, 4, 6);
  ASSERT_TRUE(run(cmd::computerVsHuman));
  ASSERT_TRUE(run(cmd::humanVsHuman));
  EXPECT_FALSE(doc.gameTypeWaits());
  EXPECT_EQ(doc.gameType, GameType::humanHuman);
  ASSERT_TRUE(run(cmd::computerVsHuman));
  EXPECT_EQ(doc.SaveSettings(), "");
  EXPECT_EQ(loadSettings(settings.file).settings.gameType, int(GameType::computerHuman));
}

TEST_F(GameCommands, AutomaticTrainingToggles) {
  // Game type and winner start at values the command has to overwrite, so the checks below cannot
  // pass by chance.
  doc.gameType = GameType::humanHuman;
  doc.winner = colour::black;
  EXPECT_FALSE(state(cmd::autoTraining).checked);
  ASSERT_TRUE(run(cmd::autoTraining));
  EXPECT_TRUE(doc.training);
  EXPECT_EQ(doc.gameType, GameType::computerComputer);
  EXPECT_EQ(doc.winner, colour::empty);
  EXPECT_EQ(view.hints.back(), CKavantoDoc::hintAll);
  EXPECT_TRUE(state(cmd::autoTraining).checked);
  EXPECT_EQ(doc.currentGame, nullptr);  // starts no game itself

  // Switching training off does not bring back an earlier game type: it too sets computerComputer
  // and clears the winner, whatever was set in between.
  doc.gameType = GameType::humanComputer;
  doc.winner = colour::white;
  ASSERT_TRUE(run(cmd::autoTraining));
  EXPECT_FALSE(doc.training);
  EXPECT_EQ(doc.gameType, GameType::computerComputer);
  EXPECT_EQ(doc.winner, colour::empty);
  EXPECT_FALSE(state(cmd::autoTraining).checked);
}

TEST_F(GameCommands, HumanSideDuringTrainingEndsItAndTheGameGoesOn) {
  // Runs without a game; NewGame then starts one while training is on, and the change of side must
  // not stop it.
  ASSERT_TRUE(run(cmd::autoTraining));
  doc.NewGame();
  ASSERT_TRUE(run(cmd::humanVsHuman));
  EXPECT_FALSE(doc.training);
  EXPECT_TRUE(doc.running);
  EXPECT_EQ(doc.HumanColor(), colour::black);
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
  // The checks compare for equality and do not clamp, so 7 is not shown as the hardest level.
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
  // The size belongs to the game in progress. The command changes only startPos; the next newGame
  // turns position 2 into size 9 with white to move.
  EXPECT_EQ(doc.boardSize, 10);
  ASSERT_TRUE(run(cmd::newGame));
  EXPECT_EQ(doc.boardSize, 9);
  EXPECT_EQ(doc.currentGame->toMove(), colour::white);
  ASSERT_TRUE(run(cmd::startPosition3));
  EXPECT_TRUE(state(cmd::startPosition3).checked);
  ASSERT_TRUE(run(cmd::startPosition1));
  EXPECT_EQ(doc.startPos, 1);
}

TEST_F(GameCommands, WoodRepaintsAndPreviewToggles) {
  ASSERT_TRUE(run(cmd::darkWood));
  EXPECT_FALSE(doc.hellesHolz);
  // Wood changes the look of the whole board, so the view is told to redraw all of it.
  EXPECT_EQ(view.hints, std::vector<long>{CKavantoDoc::hintAll});
  EXPECT_TRUE(state(cmd::darkWood).checked);
  EXPECT_FALSE(state(cmd::lightWood).checked);
  ASSERT_TRUE(run(cmd::lightWood));
  EXPECT_TRUE(doc.hellesHolz);
  EXPECT_EQ(view.hints.size(), 2u);
  EXPECT_TRUE(state(cmd::lightWood).checked);

  // Fixes the starting value, since showPreview flips the flag and does not set it.
  doc.showTransparent = true;
  ASSERT_TRUE(run(cmd::showPreview));
  EXPECT_FALSE(doc.showTransparent);
  EXPECT_FALSE(state(cmd::showPreview).checked);
  ASSERT_TRUE(run(cmd::showPreview));
  EXPECT_TRUE(doc.showTransparent);
  EXPECT_TRUE(state(cmd::showPreview).checked);
  // Only the preview's cell, not the whole board.
  EXPECT_EQ(view.hints, (std::vector<long>{CKavantoDoc::hintAll, CKavantoDoc::hintAll,
                                           CKavantoDoc::hintPreview, CKavantoDoc::hintPreview}));
}

}  // namespace
