// The record library's errors as facts: each program phrases them, the
// window in German (see sgf_test), the GTP engine in English.

#include "record/sgf_error.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "language/translation.h"
#include "record/sgf.h"

namespace {

// One refused text with the problem it must raise and the exact English sentence for it.
struct Phrased {
  std::string text;
  SgfProblem problem;
  std::string english;
};

TEST(SgfError, EveryProblemHasItsEnglishSentence) {
  // Left without its closing bracket, so that a case can append moves. White is to move, and W[dd]
  // meets the black stone already at (4,4).
  const std::string setup2 = "(;SZ[9]AB[dd][fd][ef]AW[ee]PL[W]";
  // In the last case Black plays (1,1) between the white stones at (2,1) and (1,2). The stone
  // would remove itself and restore the board after move 4, hence the repetition.
  const Phrased cases[] = {
      {"Partie", SgfProblem::notSgf, "not an SGF file"},
      {"(;SZ[9];B[e", SgfProblem::incomplete, "the file is incomplete"},
      {"(;SZ[9];B[aa]\n;W[bb] ? )", SgfProblem::syntax, "malformed at line 2"},
      {std::string(maxSgfFileSize + 1, ' '), SgfProblem::tooLarge,
       "the file is too large (at most 1 MB)"},
      {"(;GM[3])", SgfProblem::notGo, "the file holds no game of Go (GM[3])"},
      {"(;FF[9])", SgfProblem::unknownVersion, "unknown SGF version (FF[9])"},
      {"(;SZ[neun])", SgfProblem::badSize, "invalid board size (SZ[neun])"},
      {"(;SZ[26:3])", SgfProblem::unsupportedSize,
       "the board size 26x3 is not supported (at most 25x25)"},
      {"(;SZ[9];B[aa];AB[bb])", SgfProblem::setupInGame,
       "the position is changed in the middle of the game (AB)"},
      {"(;SZ[9]AB[jj])", SgfProblem::badSetupPoint, "invalid point in the setup (AB[jj])"},
      {"(;SZ[9]AB[ab][ba]AW[aa])", SgfProblem::setupWithoutLiberty,
       "a stone of the setup has no liberty"},
      {"(;SZ[9]PL[X])", SgfProblem::badPlayer, "invalid player to move (PL)"},
      {"(;SZ[9];B[aa]W[bb])", SgfProblem::twoColours, "move 1 has two colours"},
      {"(;SZ[9];B[aa][bb])", SgfProblem::notOneValue, "move 1 has not exactly one value"},
      {"(;SZ[9];B[jj])", SgfProblem::moveOffBoard, "move 1 (B[jj]) is off the board"},
      {"(;SZ[9]PL[W])", SgfProblem::playerMismatch, "PL[W] does not fit the setup"},
      {"(;SZ[9];W[ee])", SgfProblem::notToMove,
       "move 1 (white at column 5, row 5): it is not white's turn"},
      {setup2 + ";W[dd])", SgfProblem::occupied,
       "move 1 (white at column 4, row 4) is not allowed, the point is occupied"},
      {"(;SZ[5];B[ee];W[ba];B[ed];W[ab];B[aa])", SgfProblem::repetition,
       "move 5 (black at column 1, row 1) is not allowed, it repeats an earlier position"},
  };
  for (const Phrased& c : cases) {
    SgfGame game;
    // Made anew for each case, so that no number, point or value left by an earlier refusal can
    // slip into the next sentence.
    SgfError error;
    EXPECT_FALSE(readSgf(c.text, game, error)) << c.english;
    EXPECT_EQ(error.problem, c.problem) << c.english;
    EXPECT_EQ(englishText(error), c.english);
    // The window's sentence comes from the same facts.
    std::string german;
    EXPECT_FALSE(readSgf(c.text, game, german));
    EXPECT_EQ(germanText(error), german) << c.english;
  }
}

// One error object serves three failures in turn, so each failing call must replace the facts of
// the one before. A stale action would make the last sentence say "open" instead of "save".
TEST(SgfError, FileErrorsNameTheFileInEitherLanguage) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "kavanto_sgf_error_test";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  SgfRecord record;
  SgfError error;
  EXPECT_FALSE(loadSgfRecord((folder / "fehlt.sgf").string(), record, error));
  EXPECT_EQ(englishText(error), "cannot open fehlt.sgf: the file or its folder does not exist");
  EXPECT_EQ(germanText(error),
            "Die Datei „fehlt.sgf“ kann nicht geöffnet werden: die Datei oder ihr Ordner existiert "
            "nicht.");

  // Opening a folder must be told apart from a missing file, and the folder's own last name stands
  // in the sentence.
  EXPECT_FALSE(loadSgfRecord(folder.string(), record, error));
  EXPECT_EQ(englishText(error), "cannot open kavanto_sgf_error_test: it is a folder");

  // An empty game is enough: saving fails on the folder "nein", which is never made.
  game g(9, 9, 0);
  EXPECT_FALSE(saveGameFile((folder / "nein" / "x.sgf").string(), g, error));
  EXPECT_EQ(englishText(error), "cannot save x.sgf: the file or its folder does not exist");
  std::filesystem::remove_all(folder);
}

// The window's sentence is the catalogue's as a whole, the file's name and
// the reason put in, so that a translation words all of it.
TEST(SgfError, TheWindowsSentenceComesThroughTheCatalogue) {
  SgfError error(SgfProblem::notSgf);
  error.file = "x.sgf";
  // The pseudo translation puts ⟦ ⟧ around each text it words. The inner pair holds the reason,
  // the outer one the whole sentence, so a piece glued on outside the catalogue would stand
  // outside the brackets.
  installPseudoTranslation(true);
  error.action = SgfAction::open;
  const std::string opening = germanText(error);
  error.action = SgfAction::save;
  const std::string saving = germanText(error);
  // germanText takes no catalogue as an argument, so the switch outlasts this test unless it is
  // turned back, and the other tests expect plain German.
  installPseudoTranslation(false);
  EXPECT_EQ(opening, "⟦Die Datei „x.sgf“ kann nicht geöffnet werden: ⟦keine SGF-Datei⟧.⟧");
  EXPECT_EQ(saving, "⟦Die Datei „x.sgf“ kann nicht gespeichert werden: ⟦keine SGF-Datei⟧.⟧");
}

}  // namespace
