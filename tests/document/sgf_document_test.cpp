// Saving and opening through the game document: what the window's "Speichern"
// and "Öffnen" do with the document's archive.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "doc_recorders.h"
#include "document/command_ids.h"
#include "document/kavanto_doc.h"
#include "record/sgf.h"
#include "record/sgf_games.h"

namespace {

// The archive stores because it is built on an output stream. The text is read while ar is still
// alive, so Serialize must have put everything into the stream by the time it returns.
std::string save(CKavantoDoc& doc) {
  std::ostringstream out;
  CArchive ar(out);
  doc.Serialize(ar);
  return out.str();
}

// The same Serialize call loads when the archive is built on an input stream. A refused text comes
// out as a std::runtime_error, which the test of refused files catches.
void open(CKavantoDoc& doc, const std::string& text) {
  std::istringstream in(text);
  CArchive ar(in);
  doc.Serialize(ar);
}

class SgfDocument : public testing::Test {
 protected:
  void newGame(CKavantoDoc& d, int startPos) {
    d.startPos = startPos;
    d.gameType = GameType::humanHuman;
    d.NewGame();
  }

  // Random legal moves through ApplyMove until the game ends or `limit`.
  void playRandom(CKavantoDoc& d, unsigned seed, int limit, int passOdds) {
    // The engine gives the same numbers everywhere, but the distributions are left to the standard
    // library, so a seed stands for one fixed game only within one library.
    std::mt19937 rng(seed);
    for (int n = 0; n < limit && d.running; ++n) {
      const game& g = *d.currentGame;
      std::vector<stone> legal;
      for (int x = 1; x <= g.current().width(); ++x)
        for (int y = 1; y <= g.current().height(); ++y)
          if (g.isLegal(stone(g.toMove(), x, y))) legal.push_back(stone(g.toMove(), x, y));
      // A pass comes with a chance of 1 in passOdds. The test for an empty list goes first, so
      // size() - 1 below cannot wrap around.
      if (legal.empty() || std::uniform_int_distribution<int>(1, passOdds)(rng) == 1)
        d.ApplyMove(stone(colour::empty));
      else
        d.ApplyMove(legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(rng)]);
    }
  }

  void expectSameDocument(const CKavantoDoc& a, const CKavantoDoc& b) {
    // A failed ASSERT leaves only this helper, not the calling test; it is here because the next
    // line dereferences the game.
    ASSERT_NE(b.currentGame, nullptr);
    sgftest::expectSameRecord(*a.currentGame, *b.currentGame);
    EXPECT_EQ(a.boardSize, b.boardSize);
    EXPECT_EQ(a.running, b.running);
    EXPECT_TRUE(a.captured == b.captured);
    EXPECT_TRUE(a.lastMove == b.lastMove);
    if (!a.running) {
      EXPECT_EQ(a.winner, b.winner);
    }
  }

  // Members are built in this order and destroyed in reverse, so the settings folder and the box
  // recorder outlive both documents.
  SettingsFolder settings;
  BoxRecorder boxes;
  CKavantoDoc doc;
  CKavantoDoc other;
};

TEST_F(SgfDocument, SavedGamesOpenAsTheyWere) {
  bool sawWin = false, sawDraw = false, sawRunning = false;
  for (int startPos : {1, 2, 3}) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE("start " + std::to_string(startPos) + " seed " + std::to_string(seed));
      newGame(doc, startPos);
      // Odd seeds pass one time in 3, so two passes soon meet; even seeds pass one time in 30,
      // which leaves room for a capture or for the limit of 40.
      playRandom(doc, seed, 40, seed % 2 ? 3 : 30);
      // The receiving document starts from another position, so a load that kept its old game
      // would be noticed.
      newGame(other, startPos == 1 ? 2 : 1);
      open(other, save(doc));
      expectSameDocument(doc, other);
      // Written to a stream only: the window clears the flag once the file is.
      EXPECT_EQ(doc.IsModified(), doc.currentGame->nmoves() > 4);
      EXPECT_FALSE(other.IsModified());
      if (doc.running)
        sawRunning = true;
      else if (doc.winner == colour::empty)
        sawDraw = true;
      else
        sawWin = true;
    }
  }
  // Guards the random games themselves: without all three outcomes the comparisons above would
  // prove less than they seem to.
  EXPECT_TRUE(sawWin && sawDraw && sawRunning);
}

// A game stopped with the training has no result: its file names none, and
// it opens as a game still to be played.
TEST_F(SgfDocument, AGameStoppedWithTheTrainingIsSavedWithoutAResult) {
  newGame(doc, 1);
  doc.ApplyMove(stone(colour::black, 1, 1));
  doc.training = true;
  ASSERT_TRUE(doc.commands().execute(cmd::autoTraining));
  ASSERT_TRUE(doc.abandoned);
  const std::string file = save(doc);
  EXPECT_EQ(file.find("RE["), std::string::npos) << file;
  open(other, file);
  EXPECT_TRUE(other.running);
  EXPECT_FALSE(other.abandoned);
  EXPECT_EQ(other.currentGame->nmoves(), 5);
}

TEST_F(SgfDocument, UndoAfterOpeningTakesBackAsOnTheBoard) {
  newGame(doc, 3);
  for (const stone& m : {stone(colour::black, 5, 4), stone(colour::white, 1, 1), stone(colour::black, 4, 5), stone(colour::empty),
                         stone(colour::black, 6, 5)})
    doc.ApplyMove(m);
  ASSERT_FALSE(doc.running);
  ASSERT_EQ(doc.winner, colour::black);
  open(other, save(doc));
  other.gameType = GameType::humanHuman;  // a setting, not part of the file
  // Comparing after each step shows a difference in captures or last move at the step where it
  // arises.
  for (int i = 0; i < 3; ++i) {
    doc.Undo();
    other.Undo();
    expectSameDocument(doc, other);
  }
  EXPECT_TRUE(other.running);
}

// The analysis goes into the file and comes back with it, for the moves
// that are still the game's.
TEST_F(SgfDocument, TheAnalysisIsSavedWithTheGameItBelongsTo) {
  newGame(doc, 1);
  playRandom(doc, 5, 6, 1000);
  const int played = doc.currentGame->nmoves() - doc.currentGame->setupMoves();
  ASSERT_GE(played, 4);
  GameAnalysis a;
  a.budget = 1234;
  for (int k = 0; k <= played; ++k) {
    PositionAnalysis p;
    p.toMove = k % 2 ? colour::white : colour::black;
    p.score = 10 * k;
    p.depth = k;
    a.positions.push_back(p);
  }
  doc.SetModifiedFlag(false);
  doc.SetAnalysis(a);
  EXPECT_TRUE(doc.IsModified());
  open(other, save(doc));
  EXPECT_EQ(other.analysis(), a);
  // Its property is the analysis's, not one of the file's others written twice.
  const std::string again = save(other);
  EXPECT_EQ(again.find("KVA["), again.rfind("KVA[")) << again;

  // Two moves taken back: their positions go; played again, they come back.
  other.gameType = GameType::humanHuman;
  other.Undo();
  other.Undo();
  EXPECT_EQ(other.analysis().positions.size(), std::size_t(played - 1));
  CKavantoDoc third;
  open(third, save(other));
  EXPECT_EQ(third.analysis().positions.size(), std::size_t(played - 1));
  other.Redo();
  other.Redo();
  EXPECT_EQ(other.analysis(), a);

  // A new game has none.
  newGame(other, 1);
  EXPECT_TRUE(other.analysis().positions.empty());
}

TEST_F(SgfDocument, RefusedFilesLeaveTheGameInProgress) {
  struct Case {
    const char* text;
    const char* reason;
  };
  const Case cases[] = {
      {"Partie", "keine SGF-Datei"},
      {"(;SZ[9];B[aa]", "die Datei ist unvollständig"},
      {"(;GM[2])", "kein Go-Spiel"},
      {"(;SZ[10]AB[ee][ff]AW[ef][fe];B[ee])", "Zug 1 (Schwarz auf Spalte 5, Reihe 5) ist nicht erlaubt"},
      {"(;SZ[21];B[aa])", "die Brettgröße 21×21 wird hier nicht unterstützt (2×2 bis 19×19)"},
      {"(;SZ[1])", "die Brettgröße 1×1 wird hier nicht unterstützt"},
      {"(;SZ[9:7];B[aa])", "das Brett ist nicht quadratisch"},
      {"(;SZ[9]AB[ab][ba]AW[aa])", "ein Stein der Aufstellung hat keine Freiheit"},
  };
  newGame(doc, 2);
  doc.ApplyMove(stone(colour::white, 1, 1));
  const game* before = doc.currentGame.get();
  for (const Case& c : cases) {
    try {
      open(doc, c.text);
      ADD_FAILURE() << "opened " << c.text;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
    EXPECT_EQ(doc.currentGame.get(), before);
    EXPECT_EQ(doc.currentGame->nmoves(), 5);
    EXPECT_TRUE(doc.running);
    EXPECT_EQ(doc.boardSize, 9);
    EXPECT_TRUE(doc.lastMove == stone(colour::white, 1, 1));
    EXPECT_TRUE(doc.IsModified());  // the move is still unsaved
  }
}

}  // namespace

namespace {

// The players' names typed into "Spielinformationen" are a person's work:
// a game the computer played alone is asked about once they are edited.
TEST(GameInformation, AnEditIsAskedAboutBeforeItIsLost) {
  SettingsFolder settings;
  BoxRecorder boxes;
  struct Counted : QuestionService {
    int asked = 0;
    int ask(const Question&) override {
      ++asked;
      return 2;  // "Abbrechen"
    }
  } questions;
  setQuestionService(&questions);
  CKavantoDoc doc;
  doc.gameType = GameType::computerComputer;
  doc.startPos = 1;
  doc.NewGame();
  doc.ApplyMove(stone(colour::black, 1, 1));
  doc.ApplyMove(stone(colour::white, 10, 10));
  EXPECT_TRUE(doc.SaveModified());  // the computer plays its games again at will
  EXPECT_EQ(questions.asked, 0);

  GameInfo unchanged = doc.gameInfo;
  doc.EditGameInfo(unchanged);
  EXPECT_TRUE(doc.SaveModified());
  EXPECT_EQ(questions.asked, 0);

  GameInfo named = doc.gameInfo;
  named.set("PB", "Anna");
  doc.EditGameInfo(named);
  EXPECT_EQ(doc.gameInfo.get("PB"), "Anna");
  EXPECT_TRUE(doc.IsModified());
  EXPECT_FALSE(doc.SaveModified());  // cancelled
  EXPECT_EQ(questions.asked, 1);
  setQuestionService(nullptr);
}

}  // namespace
