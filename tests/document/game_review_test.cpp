// Looking back at a game: stepping through its positions, redoing what was
// taken back, and playing on from an earlier position.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "doc_recorders.h"
#include "document/command_ids.h"
#include "document/kavanto_doc.h"
#include "document/status_text.h"

namespace {

constexpr int setupStones = 4;

void execute(CKavantoDoc& doc, int id) { doc.commands().execute(id); }

class AskedQuestions : public QuestionService {
 public:
  AskedQuestions() { setQuestionService(this); }
  ~AskedQuestions() override { setQuestionService(nullptr); }
  int ask(const Question& question) override {
    asked.push_back(question);
    return answer;
  }
  std::vector<Question> asked;
  int answer = 0;
};

class GameReview : public testing::Test {
 protected:
  GameReview() { doc.AddView(&view); }
  ~GameReview() override { doc.RemoveView(&view); }

  bool run(int id) { return doc.commands().execute(id); }
  bool enabled(int id) const { return doc.commands().state(id).enabled; }
  void play(std::uint8_t colour, int x, int y) { doc.ApplyMove(stone(colour, x, y)); }

  // A game of five moves that black won by a capture, saved and opened
  // again: unmodified, over, and the file's.
  void openFinishedGame() {
    doc.gameType = GameType::humanHuman;
    doc.startPos = 1;
    doc.NewGame();
    play(colour::black, 2, 2);
    play(colour::white, 9, 9);
    play(colour::black, 5, 7);
    play(colour::white, 1, 1);
    play(colour::black, 4, 6);
    ASSERT_FALSE(doc.running);
    std::ostringstream out;
    CArchive store(out);
    doc.Serialize(store);
    std::istringstream in(out.str());
    CArchive load(in);
    doc.Serialize(load);
    doc.SetPathName("partie.sgf");
    ASSERT_FALSE(doc.IsModified());
    ASSERT_EQ(doc.playedMoves(), 5);
  }

  SettingsFolder settings;
  BoxRecorder boxes;
  AskedQuestions questions;
  CKavantoDoc doc;
  HintRecorder view;
};

// Every way of looking back, and an undo redone, leaves the game, its
// result and its modified flag as they were; only the position shown moves.
TEST_F(GameReview, LookingBackAndRedoLeaveTheGameAsItWas) {
  const struct {
    const char* name;
    std::function<void(CKavantoDoc&)> steps;
    int shown;  // the move shown afterwards
  } cases[] = {
      {"one back", [](CKavantoDoc& d) { execute(d, cmd::showPreviousMove); }, 4},
      {"to the start", [](CKavantoDoc& d) { execute(d, cmd::showFirstMove); }, 0},
      {"back past the start",
       [](CKavantoDoc& d) {
         for (int i = 0; i < 7; ++i) execute(d, cmd::showPreviousMove);
       },
       0},
      {"back three, forward one",
       [](CKavantoDoc& d) {
         for (int i = 0; i < 3; ++i) execute(d, cmd::showPreviousMove);
         execute(d, cmd::showNextMove);
       },
       3},
      {"start, then end",
       [](CKavantoDoc& d) {
         execute(d, cmd::showFirstMove);
         execute(d, cmd::showLastMove);
       },
       5},
      {"a line of the move list", [](CKavantoDoc& d) { d.ShowMove(2); }, 2},
      {"a line past the end", [](CKavantoDoc& d) { d.ShowMove(99); }, 5},
      {"forward to the end",
       [](CKavantoDoc& d) {
         execute(d, cmd::showFirstMove);
         for (int i = 0; i < 5; ++i) execute(d, cmd::showNextMove);
       },
       5},
      {"undo, redo",
       [](CKavantoDoc& d) {
         execute(d, cmd::undoMove);
         execute(d, cmd::redoMove);
       },
       5},
      {"undo twice, redo twice",
       [](CKavantoDoc& d) {
         execute(d, cmd::undoMove);
         execute(d, cmd::undoMove);
         execute(d, cmd::redoMove);
         execute(d, cmd::redoMove);
       },
       5},
      {"back, then undo and redo",
       [](CKavantoDoc& d) {
         execute(d, cmd::showPreviousMove);
         execute(d, cmd::undoMove);
         execute(d, cmd::redoMove);
       },
       5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    openFinishedGame();
    const std::vector<stone> moves = doc.currentGame->moves();
    const board end = doc.currentGame->current();
    const std::uint64_t changes = doc.changes();
    const std::string result = gameStatusText(doc);
    const bool looksOnly = std::string(c.name).find("undo") == std::string::npos;
    c.steps(doc);
    EXPECT_EQ(doc.currentGame->moves(), moves);
    EXPECT_TRUE(doc.currentGame->current() == end);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.running);
    EXPECT_EQ(doc.winner, colour::black);
    if (looksOnly) {
      EXPECT_EQ(doc.changes(), changes);
    }
    EXPECT_EQ(doc.shownMove(), c.shown);
    EXPECT_TRUE(doc.shownGame()->current() == doc.currentGame->boards()[setupStones + c.shown - 1]);
    // The status bar names the move shown, and the result again at the end.
    EXPECT_EQ(gameStatusText(doc),
              c.shown == 5 ? result : "Zug " + std::to_string(c.shown) + " von 5");
    // Saving would ask nothing: nothing is lost.
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_TRUE(questions.asked.empty());
  }
}

TEST_F(GameReview, StepCommandsAreGreyedWhereTheyCannotMove) {
  EXPECT_FALSE(enabled(cmd::showPreviousMove));
  EXPECT_FALSE(enabled(cmd::redoMove));
  openFinishedGame();
  EXPECT_TRUE(enabled(cmd::showFirstMove));
  EXPECT_TRUE(enabled(cmd::showPreviousMove));
  EXPECT_FALSE(enabled(cmd::showNextMove));
  EXPECT_FALSE(enabled(cmd::showLastMove));
  run(cmd::showFirstMove);
  EXPECT_FALSE(enabled(cmd::showFirstMove));
  EXPECT_FALSE(enabled(cmd::showPreviousMove));
  EXPECT_TRUE(enabled(cmd::showNextMove));
  EXPECT_TRUE(enabled(cmd::showLastMove));
  // Resigning at an earlier position would end a game that is not there.
  EXPECT_FALSE(enabled(cmd::resign));
  // Training plays from the game's own position, and no stepping while it runs.
  run(cmd::autoTraining);
  EXPECT_FALSE(doc.showsEarlierPosition());
  EXPECT_FALSE(enabled(cmd::showPreviousMove));
}

// Redo restores what the undo took: the result of a finished game, the
// computer's reply taken back with the person's move, the modified flag.
TEST_F(GameReview, RedoPutsBackWhatUndoTook) {
  openFinishedGame();
  run(cmd::undoMove);
  EXPECT_TRUE(doc.running);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_TRUE(enabled(cmd::redoMove));
  run(cmd::redoMove);
  EXPECT_FALSE(doc.running);
  EXPECT_EQ(doc.winner, colour::black);
  EXPECT_EQ(doc.captured.count(), 1);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_FALSE(enabled(cmd::redoMove));

  // Against the computer one undo takes two moves; one redo puts both back.
  doc.gameType = GameType::humanComputer;
  doc.NewGame();
  play(colour::black, 2, 2);
  play(colour::white, 9, 9);
  const std::vector<stone> moves = doc.currentGame->moves();
  run(cmd::undoMove);
  EXPECT_EQ(doc.currentGame->nmoves(), setupStones);
  run(cmd::redoMove);
  EXPECT_EQ(doc.currentGame->moves(), moves);
  EXPECT_TRUE(doc.IsModified());

  // A new move replaces what was taken back: nothing left to redo.
  run(cmd::undoMove);
  play(colour::black, 3, 3);
  EXPECT_FALSE(enabled(cmd::redoMove));
  run(cmd::redoMove);
  EXPECT_EQ(doc.currentGame->nmoves(), setupStones + 1);
}

// A person's move on an earlier position asks before the moves after it
// go; kept, nothing changes at all.
TEST_F(GameReview, PlayingOnAnEarlierPositionDropsTheRestOnlyAfterTheQuestion) {
  const struct {
    const char* name;
    int answer;  // 0 "Weiterspielen", 1 "Abbrechen"
    bool pass;
  } cases[] = {
      {"kept", 1, false},
      {"dropped", 0, false},
      {"dropped by a pass", 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    openFinishedGame();
    questions.asked.clear();
    questions.answer = c.answer;
    const std::vector<stone> moves = doc.currentGame->moves();
    doc.ShowMove(2);
    ASSERT_EQ(doc.HumanColor(), colour::black);
    if (c.pass)
      run(cmd::pass);
    else
      play(colour::black, 8, 3);
    ASSERT_EQ(questions.asked.size(), 1u);
    const Question& q = questions.asked[0];
    EXPECT_EQ(q.text,
              "Von der gezeigten Stellung aus weiterspielen?\nDie 3 Züge danach gehen "
              "dabei verloren.");
    EXPECT_EQ(q.answers, (std::vector<std::string>{"Weiterspielen", "Abbrechen"}));
    // Return and the window's close keep the moves.
    EXPECT_EQ(q.byDefault, 1);
    EXPECT_EQ(q.escape, 1);
    if (c.answer == 1) {
      EXPECT_EQ(doc.currentGame->moves(), moves);
      EXPECT_FALSE(doc.IsModified());
      EXPECT_FALSE(doc.running);
      EXPECT_EQ(doc.shownMove(), 2);
      continue;
    }
    ASSERT_EQ(doc.currentGame->nmoves(), setupStones + 3);
    EXPECT_TRUE(std::equal(moves.begin(), moves.begin() + setupStones + 2,
                           doc.currentGame->moves().begin()));
    EXPECT_EQ(doc.currentGame->moves().back().x, c.pass ? 0 : 8);
    EXPECT_FALSE(doc.showsEarlierPosition());
    EXPECT_TRUE(doc.running);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.captured.isEmpty());
    EXPECT_EQ(doc.resigned, colour::empty);
  }
}

TEST_F(GameReview, OneMoveDroppedIsNamedInTheSingular) {
  openFinishedGame();
  questions.answer = 1;
  run(cmd::showPreviousMove);
  play(colour::black, 8, 3);
  ASSERT_EQ(questions.asked.size(), 1u);
  EXPECT_EQ(questions.asked[0].text,
            "Von der gezeigten Stellung aus weiterspielen?\nDer Zug danach geht dabei verloren.");
}

}  // namespace
