/*
 * Checks that games survive being written as SGF and read again, and that the reader accepts or
 * refuses hand-made texts as it should. A game is played through the helpers' Played, which notes
 * the ending as it happens; the text is then read back and compared with those notes. Tables drive
 * the parameterised suites for hand-played games, accepted files, refused files with their exact
 * German sentence, and files in other programs' manner. Some tests call parseSgf and then
 * restoreGame instead of readSgf, to look at the SgfRecord between the two.
 */
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/version.h"
#include "record/sgf.h"
#include "sgf_games.h"

using sgftest::apply;
using sgftest::expectSameRecord;
using sgftest::newGame;
using sgftest::pass;
using sgftest::Played;

namespace {

// Writes without options, so the start position and the result must come from the game itself. A
// failing ASSERT leaves only this function, not the test that called it: the random loop goes on
// with its next game.
void expectRoundTrip(const Played& p) {
  const std::string text = writeSgf(*p.record);
  SgfGame back;
  std::string error;
  ASSERT_TRUE(readSgf(text, back, error)) << error << "\n" << text;
  ASSERT_NE(back.record, nullptr);
  expectSameRecord(*p.record, *back.record);
  EXPECT_EQ(back.startPos, p.startPos) << text;
  EXPECT_EQ(back.over, p.over) << text;
  EXPECT_EQ(back.winner, p.winner) << text;
  EXPECT_TRUE(back.captured == p.captured) << text;
  // The outcome is also worked out from the game directly, without the way through text, and must
  // match what was seen while playing.
  const SgfOutcome outcome = gameOutcome(*p.record);
  EXPECT_EQ(outcome.over, p.over);
  EXPECT_EQ(outcome.winner, p.winner);
}

// A startPos of 1 to 3 brings its own board size, so `size` counts only for 0. An empty winner
// stands for a draw as well as for a game still running; `over` tells them apart. `captured`
// includes stones a move removes from its own side.
struct HandGame {
  const char* name;
  int startPos;
  int size;  // for an empty board
  std::vector<stone> moves;
  bool over;
  std::uint8_t winner;
  int captured;
};

// A stone between two passes starts the count anew, and a pass straight after the setup has a
// stone before it, so both games run on. In the suicide game the last move joins (2,1) to (1,1),
// while (3,1), (2,2) and (1,2) are white: two stones go and White wins.
const HandGame handGames[] = {
    // Black fills the last three liberties of the white centre stone.
    {"BlackCapturesInPosition3", 3, 9,
     {stone(colour::black, 5, 4), stone(colour::white, 1, 1), stone(colour::black, 4, 5), stone(colour::white, 2, 2), stone(colour::black, 6, 5)}, true,
     colour::black, 1},
    // White to move first, surrounding the black stone at (4,4).
    {"WhiteCapturesInPosition2", 2, 9,
     {stone(colour::white, 5, 4), stone(colour::black, 1, 1), stone(colour::white, 4, 5), stone(colour::black, 2, 1), stone(colour::white, 3, 4),
      stone(colour::black, 3, 1), stone(colour::white, 4, 3)},
     true, colour::white, 1},
    {"DrawByTwoPasses", 1, 10, {stone(colour::black, 1, 1), pass(), pass()}, true, colour::empty, 0},
    {"DrawAndAThirdPass", 1, 10, {pass(), pass(), pass()}, true, colour::empty, 0},
    {"PassStonePassGoesOn", 2, 9, {pass(), stone(colour::black, 1, 1), pass()}, false, colour::empty, 0},
    {"FirstMovePassAfterSetup", 3, 9, {pass()}, false, colour::empty, 0},
    {"SetupOnly", 1, 10, {}, false, colour::empty, 0},
    {"EmptyBoardNoMoves", 0, 13, {}, false, colour::empty, 0},
    // On an empty board the first pass has no pass before it.
    {"EmptyBoardTwoPasses", 0, 7, {pass(), pass()}, true, colour::empty, 0},
    // Two black stones in the corner without a liberty remove themselves,
    // which ends the game for the opponent.
    {"SuicideOfTwoStonesLoses", 0, 5,
     {stone(colour::black, 5, 5), stone(colour::white, 3, 1), stone(colour::black, 5, 4), stone(colour::white, 1, 2), stone(colour::black, 5, 3),
      stone(colour::white, 2, 2), stone(colour::black, 1, 1), stone(colour::white, 4, 5), stone(colour::black, 2, 1)},
     true, colour::white, 2},
    {"LargestBoard", 0, maxSgfBoardSize, {stone(colour::black, 25, 25), stone(colour::white, 1, 25), pass()}, false, colour::empty, 0},
};

class SgfHandGames : public testing::TestWithParam<HandGame> {};

// The row's own ending is checked before the round trip, so a wrong entry in the table is not
// mistaken for an error in writing or reading.
TEST_P(SgfHandGames, RestoresRecordAndOutcome) {
  const HandGame& h = GetParam();
  Played p = newGame(h.startPos, h.size);
  for (const stone& m : h.moves) ASSERT_TRUE(apply(p, m));
  ASSERT_EQ(p.over, h.over);
  ASSERT_EQ(p.winner, h.winner);
  ASSERT_EQ(p.captured.count(), h.captured);
  expectRoundTrip(p);
}

// The name becomes part of the test's name, so each row needs its own, made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Games, SgfHandGames, testing::ValuesIn(handGames),
                         [](const auto& info) { return std::string(info.param.name); });

// Five starts, two pass odds and 25 seeds make 250 games of at most 60 moves after the setup. With
// odds of 3 about every third move is a pass and two in a row come soon; with 40 passes are rare,
// which leaves room for captures and unfinished games.
TEST(SgfRoundTrip, RandomGamesFromEveryStartPosition) {
  struct Start {
    int startPos;
    int size;
  };
  int wins = 0, draws = 0, unfinished = 0;
  for (const Start start : {Start{1, 10}, Start{2, 9}, Start{3, 9}, Start{0, 6}, Start{0, 13}}) {
    for (int passOdds : {3, 40}) {
      for (unsigned seed = 1; seed <= 25; ++seed) {
        // Names the game that failed, so it can be played again from its seed. Another standard
        // library may draw other moves from the same seed, as the distributions' results are not
        // fixed by the standard.
        SCOPED_TRACE("start " + std::to_string(start.startPos) + " size " + std::to_string(start.size) +
                     " passOdds " + std::to_string(passOdds) + " seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        Played p = newGame(start.startPos, start.size);
        sgftest::playRandom(p, rng, 60, passOdds);
        expectRoundTrip(p);
        // Asked first, because a game still running has an empty winner too.
        if (!p.over)
          ++unfinished;
        else if (p.winner == colour::empty)
          ++draws;
        else
          ++wins;
      }
    }
  }
  // The sample must reach every kind of ending, or the loop proves less than it seems.
  EXPECT_GT(wins, 0);
  EXPECT_GT(draws, 0);
  EXPECT_GT(unfinished, 0);
}

// The whole text is compared, so the order of the properties and the line breaks count. Points are
// column then row with a for 1: (10,2) becomes jb. The passes were played without a colour, so the
// writer takes it from the turn. Only the last two passes are adjacent, and they give RE[0].
TEST(SgfWriter, WritesTheGameAsOtherReadersExpect) {
  Played p = newGame(1);
  for (const stone& m : {stone(colour::black, 1, 1), pass(), stone(colour::black, 10, 2), pass(), pass()}) ASSERT_TRUE(apply(p, m));
  EXPECT_EQ(writeSgf(*p.record),
            std::string("(;FF[4]GM[1]CA[UTF-8]AP[Kavanto:") + kavantoVersion + "]SZ[10]\n"
            "RU[First capture: the first move that captures wins, two passes in a row draw, "
            "no earlier position may recur]\n"
            "AB[ee][ff]AW[ef][fe]PL[B]RE[0]\n"
            ";B[aa];W[];B[jb];W[];B[])\n");
}

// Each fragment runs across the end of the root, which shows what is absent as well: no RE while
// the game runs, and neither AB nor PL for an empty board. A closing bracket at its end shows that
// no further move follows.
TEST(SgfWriter, NamesTheSetupAndTheWinner) {
  struct Case {
    int startPos;
    std::vector<stone> moves;
    const char* root;
  };
  const Case cases[] = {
      {2, {}, "AB[dd][fd][ef]AW[ee]PL[W]\n"},
      {3, {}, "AB[dd][fd][ef]AW[ee]PL[B]\n"},
      {3, {stone(colour::black, 5, 4), stone(colour::white, 1, 1), stone(colour::black, 4, 5), stone(colour::white, 2, 2), stone(colour::black, 6, 5)},
       "AB[dd][fd][ef]AW[ee]PL[B]RE[B+]\n;B[ed];W[aa];B[de];W[bb];B[fe])"},
      {2,
       {stone(colour::white, 5, 4), stone(colour::black, 1, 1), stone(colour::white, 4, 5), stone(colour::black, 2, 1), stone(colour::white, 3, 4),
        stone(colour::black, 3, 1), stone(colour::white, 4, 3)},
       "PL[W]RE[W+]\n;W[ed];B[aa];W[de];B[ba];W[cd];B[ca];W[dc])"},
      {0, {stone(colour::black, 1, 1)}, "SZ[9]\nRU[First capture: the first move that captures wins, two passes in a row draw, "
                                "no earlier position may recur]\n;B[aa])"},
  };
  for (const Case& c : cases) {
    Played p = newGame(c.startPos);
    for (const stone& m : c.moves) ASSERT_TRUE(apply(p, m));
    const std::string text = writeSgf(*p.record);
    EXPECT_NE(text.find(c.root), std::string::npos) << text;
  }
}

// Width comes first in SZ, and t is the 20th letter. The second board reaches y, the letter of the
// largest column, 25.
TEST(SgfWriter, WritesRectangularBoardsAndHighLetters) {
  game g(20, 3, 0);
  ASSERT_TRUE(g.play(stone(colour::black, 20, 3)));
  const std::string text = writeSgf(g);
  EXPECT_NE(text.find("SZ[20:3]"), std::string::npos) << text;
  EXPECT_NE(text.find(";B[tc]"), std::string::npos) << text;
  game wide(maxSgfBoardSize, maxSgfBoardSize, 0);
  ASSERT_TRUE(wide.play(stone(colour::black, 25, 1)));
  EXPECT_NE(writeSgf(wide).find(";B[ya]"), std::string::npos);
}

// A file the reader would refuse is never written: a board of a size it
// refuses is refused by the writer, with the reader's reason.
TEST(SgfWriter, RefusesASizeTheReaderRefuses) {
  for (const auto& [width, height] : {std::pair{0, 0}, {maxSgfBoardSize + 1, 9}, {9, 100}}) {
    const game g(width, height, 0);
    // The writer reports a refusal by throwing, where the reader returns false and fills a string.
    // The line after the call is reached only if nothing was thrown.
    try {
      const std::string text = writeSgf(g);
      ADD_FAILURE() << width << "x" << height << " written: " << text;
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()), "die Brettgröße " + std::to_string(width) + "×" +
                                           std::to_string(height) +
                                           " wird nicht unterstützt (höchstens 25×25)");
    }
  }
}

// Position 2 has four setup stones and White to move, so the passes are moves 4 and 5, counted
// from 0, White's first. Without the option they would come back without a colour, as
// expectRoundTrip needs them.
TEST(SgfReader, ColouredPassesCarryTheSideThatPassed) {
  Played p = newGame(2);
  ASSERT_TRUE(apply(p, pass()));
  ASSERT_TRUE(apply(p, pass()));
  SgfGame back;
  std::string error;
  SgfReadOptions options;
  options.colouredPasses = true;
  ASSERT_TRUE(readSgf(writeSgf(*p.record), back, error, options)) << error;
  ASSERT_EQ(back.record->nmoves(), 6);
  EXPECT_TRUE(back.record->moves()[4] == stone(colour::white));
  EXPECT_TRUE(back.record->moves()[5] == stone(colour::black));
  EXPECT_TRUE(back.over);
  // The writer keeps a coloured pass's colour.
  EXPECT_NE(writeSgf(*back.record).find(";W[];B[])"), std::string::npos);
}

// A resignation is written as one and read back as one; a result the moves
// already decide is not overruled by it.
TEST(SgfResignation, WrittenAndReadBack) {
  for (const std::uint8_t winner : {colour::black, colour::white}) {
    Played p = newGame(1);
    ASSERT_TRUE(apply(p, stone(colour::black, 1, 1)));
    SgfWriteOptions options;
    // The moves do not show a resignation, so the caller has to state it; the third value marks
    // it. It adds no move: the four setup stones and one played stone make the five counted below.
    options.outcome = SgfOutcome{true, winner, true};
    const std::string text = writeSgf(*p.record, options);
    EXPECT_NE(text.find(winner == colour::black ? "RE[B+R]" : "RE[W+R]"), std::string::npos);
    SgfGame back;
    std::string error;
    ASSERT_TRUE(readSgf(text, back, error)) << error;
    EXPECT_TRUE(back.over);
    EXPECT_TRUE(back.resigned);
    EXPECT_EQ(back.winner, winner);
    EXPECT_EQ(back.record->nmoves(), 5);
  }
  SgfGame decided;
  std::string error;
  // Black's capture wins whatever RE says.
  ASSERT_TRUE(readSgf("(;SZ[3]RE[W+R];B[ba];W[aa];B[ab])", decided, error)) << error;
  // The white stone at (1,1) has two neighbours. Black holds (2,1) and takes (1,2) with the third
  // move, so the capture ends the game and the resignation in RE is not used.
  EXPECT_TRUE(decided.over);
  EXPECT_FALSE(decided.resigned);
  EXPECT_EQ(decided.winner, colour::black);
}

TEST(SgfWriter, TakesTheCallersSetupAndResult) {
  // An empty 10 x 10 board whose first moves happen to draw the cross-cut.
  game g(10, 10, 0);
  for (const stone& s : startSetup(1).setup) ASSERT_TRUE(g.play(s));
  // Without options the writer recognises position 1 in the first four moves and writes them as
  // setup.
  EXPECT_NE(writeSgf(g).find("AB[ee][ff]AW[ef][fe]PL[B]"), std::string::npos);
  SgfWriteOptions asMoves;
  asMoves.startPos = 0;
  const std::string text = writeSgf(g, asMoves);
  EXPECT_EQ(text.find("AB["), std::string::npos);
  EXPECT_NE(text.find(";B[ee];W[ef];B[ff];W[fe])"), std::string::npos) << text;
  // A position the record does not open with is not written as its setup.
  SgfWriteOptions wrong;
  wrong.startPos = 2;
  EXPECT_EQ(writeSgf(g, wrong), text);
  SgfWriteOptions resigned;
  // The third value is left out and so false: the result is W+ rather than W+R, though the moves
  // decide nothing.
  resigned.outcome = SgfOutcome{true, colour::white};
  EXPECT_NE(writeSgf(g, resigned).find("RE[W+]"), std::string::npos);
}

TEST(SgfParser, KeepsMovesOfEitherColourInAnyOrder) {
  // Protocol engines let one side move twice; only restoring applies turns.
  SgfRecord r;
  std::string error;
  // On a board of up to 19 the point tt is an old way to write a pass, so W[] and W[tt] give the
  // same move. The parser keeps PL[W] and both black moves without judging them.
  ASSERT_TRUE(parseSgf("(;SZ[13]PL[W];B[aa];B[bb];W[];W[tt])", r, error)) << error;
  EXPECT_EQ(r.width, 13);
  EXPECT_EQ(r.height, 13);
  EXPECT_EQ(r.startPos, 0);
  EXPECT_EQ(r.toMove, colour::white);
  const std::vector<stone> moves{stone(colour::black, 1, 1), stone(colour::black, 2, 2), stone(colour::white), stone(colour::white)};
  EXPECT_EQ(r.moves, moves);
  // Both PL[W] on an empty board and Black's second move in a row break the turns; the refusal
  // names PL. The game handed in stays without a record.
  SgfGame g;
  EXPECT_FALSE(restoreGame(r, g, error));
  EXPECT_EQ(error, "die Angabe PL[W] passt nicht zur Aufstellung");
  EXPECT_EQ(g.record, nullptr);
}

struct Accepted {
  const char* name;
  const char* text;
  int startPos;
  int size;
  std::vector<stone> moves;  // after the setup
  bool over;
  std::uint8_t winner;
};

// Lower-case letters in identifiers are dropped, so SiZe is SZ and Black is B. At each branching
// the first line is followed: aa, bb, cc. Setup properties work in the order given: AB[dd:fd]
// paints (4,4) to (6,4), AE[ed] clears the middle one, and position 3 remains. Without PL the
// first move's colour tells position 2 from 3, and with no move Black is to play. A score in RE is
// ignored, a resignation is not.
const Accepted acceptedFiles[] = {
    {"OldPassAsTt", "(;FF[3]GM[1]SZ[9];B[ee];W[tt];B[])", 0, 9, {stone(colour::black, 5, 5), pass(), pass()}, true, colour::empty},
    {"TtIsAPointAbove19", "(;SZ[21];B[tt])", 0, 21, {stone(colour::black, 20, 20)}, false, colour::empty},
    {"OldLongIdentifiers", "(;GaMe[1]SiZe[9];Black[ee])", 0, 9, {stone(colour::black, 5, 5)}, false, colour::empty},
    {"MainLineOfVariations", "(;SZ[9];B[aa](;W[bb](;B[cc])(;B[dd]))(;W[ee]))", 0, 9,
     {stone(colour::black, 1, 1), stone(colour::white, 2, 2), stone(colour::black, 3, 3)}, false, colour::empty},
    {"FirstGameOfACollection", "(;SZ[9];B[aa])(;SZ[13];B[bb])", 0, 9, {stone(colour::black, 1, 1)}, false, colour::empty},
    {"EscapedBracketsInComments", "(;SZ[9]C[a \\] ; ( ) \\\\];B[aa]C[)];W[bb])", 0, 9,
     {stone(colour::black, 1, 1), stone(colour::white, 2, 2)}, false, colour::empty},
    {"ByteOrderMarkAndCrLf", "\xEF\xBB\xBF(;FF[4]\r\nSZ[9]\r\n;B[aa]\r\n;W[bb]\r\n)\r\n", 0, 9,
     {stone(colour::black, 1, 1), stone(colour::white, 2, 2)}, false, colour::empty},
    {"DefaultSizeIs19", "(;GM[1];B[ss])", 0, 19, {stone(colour::black, 19, 19)}, false, colour::empty},
    {"MoveInTheRootAndEmptyNodes", "(;SZ[9]B[aa];;W[bb];)", 0, 9, {stone(colour::black, 1, 1), stone(colour::white, 2, 2)}, false,
     colour::empty},
    {"ResultIsRecomputed", "(;SZ[9]RE[W+5.5];B[ee])", 0, 9, {stone(colour::black, 5, 5)}, false, colour::empty},
    {"ResignationEndsTheGame", "(;SZ[9]RE[W+R];B[ee])", 0, 9, {stone(colour::black, 5, 5)}, true, colour::white},
    {"ResignationInFull", "(;SZ[9]RE[B+Resign];B[ee])", 0, 9, {stone(colour::black, 5, 5)}, true, colour::black},
    {"CrossCutInAnyOrder", "(;SZ[10]AW[fe][ef]AB[ff][ee];B[aa])", 1, 10, {stone(colour::black, 1, 1)}, false, colour::empty},
    {"RectanglesAndRemovals", "(;SZ[9]AB[dd:fd]AE[ed]AB[ef]AW[ee]PL[B])", 3, 9, {}, false, colour::empty},
    {"WholeLargestBoardPaintedAndCleared", "(;SZ[25]AB[aa:yy]AW[yy:aa]AE[yy:aa][aa:yy];B[yy])", 0, 25,
     {stone(colour::black, 25, 25)}, false, colour::empty},
    {"WhiteToMoveIsPosition2", "(;SZ[9]AB[dd][fd][ef]AW[ee]PL[W])", 2, 9, {}, false, colour::empty},
    {"NoPlayerAndWhiteMovesFirst", "(;SZ[9]AB[dd][fd][ef]AW[ee];W[aa])", 2, 9, {stone(colour::white, 1, 1)}, false, colour::empty},
    {"NoPlayerAndNoMovesIsPosition3", "(;SZ[9]AB[dd][fd][ef]AW[ee])", 3, 9, {}, false, colour::empty},
    {"LaterPlayerIsIgnored", "(;SZ[9];B[aa];PL[B]W[bb])", 0, 9, {stone(colour::black, 1, 1), stone(colour::white, 2, 2)}, false,
     colour::empty},
    {"PlayerGivenBeforeTheFirstMove", "(;SZ[9]AB[dd][fd][ef]AW[ee];PL[W]W[aa];PL[B])", 2, 9, {stone(colour::white, 1, 1)}, false,
     colour::empty},
};

class SgfAccepted : public testing::TestWithParam<Accepted> {};

// The expected game is played through the same helpers, so every board is compared and not just
// the moves. The ending comes from the table instead, because apply knows nothing of a
// resignation.
TEST_P(SgfAccepted, ReadsWhatOtherProgramsWrite) {
  const Accepted& a = GetParam();
  SgfGame back;
  std::string error;
  ASSERT_TRUE(readSgf(a.text, back, error)) << error;
  Played expected = newGame(a.startPos, a.size);
  for (const stone& m : a.moves) ASSERT_TRUE(apply(expected, m));
  expectSameRecord(*expected.record, *back.record);
  EXPECT_EQ(back.startPos, a.startPos);
  EXPECT_EQ(back.over, a.over);
  EXPECT_EQ(back.winner, a.winner);
}

INSTANTIATE_TEST_SUITE_P(Files, SgfAccepted, testing::ValuesIn(acceptedFiles),
                         [](const auto& info) { return std::string(info.param.name); });

struct Refused {
  const char* name;
  std::string text;
  const char* error;
};

// This string and the table below are both filled at program start, in the order they are defined
// here. Defined in another source file, the string might not be built yet when the table copies
// it.
const std::string setup2 = "(;SZ[9]AB[dd][fd][ef]AW[ee]PL[W]";

const Refused refusedFiles[] = {
    {"Empty", "", "keine SGF-Datei"},
    {"PlainText", "Partie vom Montag", "keine SGF-Datei"},
    {"NoNode", "()", "keine SGF-Datei"},
    {"OnlyBlanks", " \n\t", "keine SGF-Datei"},
    {"Chess", "(;GM[3]SZ[8])", "die Datei enthält kein Go-Spiel (GM[3])"},
    {"GameWithoutNumber", "(;GM[go])", "die Datei enthält kein Go-Spiel (GM[go])"},
    {"UnknownFormat", "(;FF[9])", "unbekannte SGF-Fassung (FF[9])"},
    {"CutInAValue", "(;SZ[9];B[e", "die Datei ist unvollständig"},
    {"CutAfterANode", "(;SZ[9];B[ee]", "die Datei ist unvollständig"},
    {"CutInAVariation", "(;SZ[9](;B[ee])", "die Datei ist unvollständig"},
    {"CutAfterAnEscape", "(;C[\\", "die Datei ist unvollständig"},
    {"CutAfterAnIdentifier", "(;SZ", "die Datei ist unvollständig"},
    {"TooLarge", std::string(maxSgfFileSize + 1, ' '), "die Datei ist zu groß (höchstens 1 MB)"},
    {"SizeTooLarge", "(;SZ[26])", "die Brettgröße 26×26 wird nicht unterstützt (höchstens 25×25)"},
    {"SizeZero", "(;SZ[9:0])", "die Brettgröße 9×0 wird nicht unterstützt (höchstens 25×25)"},
    {"SizeNoNumber", "(;SZ[neun])", "ungültige Brettgröße (SZ[neun])"},
    {"SizeHuge", "(;SZ[99999999999999999999])", "ungültige Brettgröße (SZ[99999999999999999999])"},
    {"SetupPointOffBoard", "(;SZ[9]AB[jj])", "ungültiger Punkt in der Aufstellung (AB[jj])"},
    {"SetupStoneWithoutLiberty", "(;SZ[9]AB[ab][ba]AW[aa])", "ein Stein der Aufstellung hat keine Freiheit"},
    {"SetupGroupWithoutLiberty", "(;SZ[3]AB[aa:cb]AW[ac:cc]PL[B])", "ein Stein der Aufstellung hat keine Freiheit"},
    {"CrossCutWithWhiteToMove", "(;SZ[10]AB[ee][ff]AW[ef][fe]PL[W])", "die Angabe PL[W] passt nicht zur Aufstellung"},
    {"WhiteFirstOnEmptyBoard", "(;SZ[9]PL[W])", "die Angabe PL[W] passt nicht zur Aufstellung"},
    {"BadPlayer", "(;SZ[9]PL[X])", "ungültige Angabe des Spielers am Zug (PL)"},
    {"SetupInTheMiddle", "(;SZ[9];B[aa];AB[bb])", "die Stellung wird mitten in der Partie verändert (AB)"},
    {"WhiteOutOfTurn", "(;SZ[9];W[ee])", "Zug 1 (Weiß auf Spalte 5, Reihe 5): Weiß ist nicht am Zug"},
    {"BlackTwice", "(;SZ[9];B[aa];B[bb])", "Zug 2 (Schwarz auf Spalte 2, Reihe 2): Schwarz ist nicht am Zug"},
    {"PassOutOfTurn", setup2 + ";B[])", "Zug 1 (Schwarz passt): Schwarz ist nicht am Zug"},
    {"OccupiedPoint", setup2 + ";W[dd])", "Zug 1 (Weiß auf Spalte 4, Reihe 4) ist nicht erlaubt, der Punkt ist besetzt"},
    // A lone stone without a liberty would remove itself and bring back the board before it.
    {"Repetition", "(;SZ[5];B[ee];W[ba];B[ed];W[ab];B[aa])",
     "Zug 5 (Schwarz auf Spalte 1, Reihe 1) ist nicht erlaubt, die Stellung gab es schon"},
    {"MoveOffBoard", "(;SZ[9];B[jj])", "Zug 1 (B[jj]) liegt nicht auf dem Brett"},
    {"MoveBadValue", "(;SZ[9];B[a])", "Zug 1 (B[a]) liegt nicht auf dem Brett"},
    {"MoveTwoValues", "(;SZ[9];B[aa][bb])", "Zug 1 hat nicht genau einen Wert"},
    {"MoveGivenTwice", "(;SZ[9];B[aa]B[bb])", "Zug 1 hat nicht genau einen Wert"},
    {"MoveGivenTwiceAmongOtherNames", "(;SZ[9];B[aa]C[x]GN[y]Black[bb])", "Zug 1 hat nicht genau einen Wert"},
    {"TwoColoursInANode", "(;SZ[9];B[aa]W[bb])", "Zug 1 hat zwei Farben"},
    {"GarbageBetweenNodes", "(;SZ[9];B[aa]\n;W[bb] ? )", "fehlerhafter Aufbau in Zeile 2"},
    {"NodeAfterVariation", "(;SZ[9](;B[aa]);W[bb])", "fehlerhafter Aufbau in Zeile 1"},
    {"EmptyVariation", "(;SZ[9]();B[aa])", "fehlerhafter Aufbau in Zeile 1"},
    {"IdentifierWithoutValue", "(;SZ[9]\n\nB;W[aa])", "fehlerhafter Aufbau in Zeile 3"},
    {"NestedWithoutNode", "(;SZ[9]((;B[aa])))", "fehlerhafter Aufbau in Zeile 1"},
};

class SgfRefused : public testing::TestWithParam<Refused> {};

// A failed read must not touch the game the caller holds. Comparing the record's address as well
// as its contents shows that it was not even replaced by an equal one. The five moves are the four
// of position 1's setup and the one played here.
TEST_P(SgfRefused, SaysWhyAndLeavesTheGameAsItWas) {
  const Refused& r = GetParam();
  Played before = newGame(1);
  ASSERT_TRUE(apply(before, stone(colour::black, 1, 1)));
  SgfGame held;
  held.record = std::move(before.record);
  held.startPos = 1;
  const game* record = held.record.get();
  std::string error;
  EXPECT_FALSE(readSgf(r.text, held, error));
  EXPECT_EQ(error, r.error);
  ASSERT_EQ(held.record.get(), record);
  EXPECT_EQ(held.record->nmoves(), 5);
  EXPECT_EQ(held.startPos, 1);
  EXPECT_FALSE(held.over);
}

INSTANTIATE_TEST_SUITE_P(Files, SgfRefused, testing::ValuesIn(refusedFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// Files as other programs write them, by hand from the format's rules.
struct OtherProgram {
  const char* name;
  const char* text;
  int size;
  std::vector<stone> setup;  // row by row
  std::uint8_t toMove;       // after the setup
  int moves;                 // played after the setup
  int beyond;                // left in the file after the end
  std::uint8_t winner;       // colour::edge while the game runs
  std::vector<std::pair<std::string, std::string>> info;
};

// HA[2] with black stones alone and no PL gives White the move. The start picture on a 10 x 10
// board is not position 3, which needs 9 x 9, so it stays an ordinary setup. After B[ab], W[aa],
// B[ba] the stone at (1,1) is taken: the game ends with three moves, three are left beyond, and
// Black wins in spite of RE[W+3.5]. An escaped line break vanishes from a value, a plain one
// stays.
const OtherProgram otherPrograms[] = {
    {"HandicapOn19WhiteFirst",
     "(;GM[1]FF[4]CA[UTF-8]AP[Other:2.0]SZ[19]HA[2]KM[0.5]AB[pd][dp]PB[Lee]PW[Cho]DT[2024-05-01]"
     ";W[dd];B[pp])",
     19, {stone(colour::black, 16, 4), stone(colour::black, 4, 16)}, colour::white, 2, 0, colour::edge,
     {{"PB", "Lee"}, {"PW", "Cho"}, {"DT", "2024-05-01"}}},
    {"HandicapWithoutMoves", "(;SZ[19]HA[2]AB[pd][dp])", 19,
     {stone(colour::black, 16, 4), stone(colour::black, 4, 16)}, colour::white, 0, 0, colour::edge, {}},
    {"SetupOn9WithPlayer", "(;SZ[9]AB[cc][cd]AW[dc][dd]PL[W];W[ee])", 9,
     {stone(colour::black, 3, 3), stone(colour::white, 4, 3), stone(colour::black, 3, 4), stone(colour::white, 4, 4)},
     colour::white, 1, 0, colour::edge, {}},
    {"RectangleWithAHole", "(;SZ[5]AB[aa:cc]AE[bb]PL[B])", 5,
     {stone(colour::black, 1, 1), stone(colour::black, 2, 1), stone(colour::black, 3, 1), stone(colour::black, 1, 2),
      stone(colour::black, 3, 2), stone(colour::black, 1, 3), stone(colour::black, 2, 3), stone(colour::black, 3, 3)},
     colour::black, 0, 0, colour::edge, {}},
    {"StartPictureOnAnotherSize", "(;SZ[10]AB[dd][fd][ef]AW[ee])", 10,
     {stone(colour::black, 4, 4), stone(colour::black, 6, 4), stone(colour::white, 5, 5), stone(colour::black, 5, 6)},
     colour::black, 0, 0, colour::edge, {}},
    {"SetupInASecondNode", "(;SZ[9]GN[Aufgabe];AB[aa]AW[ii];B[ee])", 9,
     {stone(colour::black, 1, 1), stone(colour::white, 9, 9)}, colour::black, 1, 0, colour::edge, {{"GN", "Aufgabe"}}},
    // Black takes the corner stone with its third move; Go goes on.
    {"GoGameGoesOnAfterTheCapture", "(;SZ[9]RE[W+3.5];B[ab];W[aa];B[ba];W[ee];B[ff];W[gg])", 9, {},
     colour::black, 3, 3, colour::black, {{"RE", "W+3.5"}}},
    {"CaptureAfterASetup", "(;SZ[9]AB[ba]AW[aa]PL[B];B[ab];W[ee])", 9,
     {stone(colour::white, 1, 1), stone(colour::black, 2, 1)}, colour::black, 1, 1, colour::black, {}},
    {"StoneAfterADraw", "(;SZ[9];B[];W[];B[aa])", 9, {}, colour::black, 2, 1, colour::empty, {}},
    {"EscapedInformation", "(;SZ[9]PB[A \\] B]PW[x\\\\y]GC[eins\\\nzwei\ndrei];B[aa])", 9, {}, colour::black, 1, 0,
     colour::edge, {{"PB", "A ] B"}, {"PW", "x\\y"}, {"GC", "einszwei\ndrei"}}},
};

class SgfOtherPrograms : public testing::TestWithParam<OtherProgram> {};

TEST_P(SgfOtherPrograms, OpenAsTheyShould) {
  const OtherProgram& o = GetParam();
  SgfRecord file;
  SgfGame back;
  std::string error;
  ASSERT_TRUE(parseSgf(o.text, file, error)) << error;
  ASSERT_TRUE(restoreGame(file, back, error)) << error;
  const game& g = *back.record;
  EXPECT_EQ(g.current().width(), o.size);
  EXPECT_EQ(back.startPos, 0);
  ASSERT_EQ(g.setupMoves(), int(o.setup.size()));
  // boards()[i] is the board after move i, so the last setup stone's index gives the whole setup.
  // Without a setup that index would be -1, hence the fresh empty board.
  const board& setup = o.setup.empty() ? board(o.size, o.size) : g.boards()[o.setup.size() - 1];
  int stonesSetUp = 0;
  // Counting finds stones the table does not list; the loop after it looks only at the listed
  // points.
  for (int x = 1; x <= o.size; ++x)
    for (int y = 1; y <= o.size; ++y) stonesSetUp += setup.at(x, y) != colour::empty;
  EXPECT_EQ(stonesSetUp, int(o.setup.size()));
  for (const stone& s : o.setup) EXPECT_EQ(setup.at(s.x, s.y), s.colour) << s.x << "," << s.y;
  EXPECT_EQ(g.setupToMove(), o.toMove);
  EXPECT_EQ(g.nmoves() - g.setupMoves(), o.moves);
  EXPECT_EQ(back.movesBeyondEnd, o.beyond);
  // A running game is marked by colour::edge, since colour::empty already means a draw here.
  EXPECT_EQ(back.over, o.winner != colour::edge);
  if (back.over) {
    EXPECT_EQ(back.winner, o.winner);
  }
  for (const auto& [id, value] : o.info) EXPECT_EQ(file.info.get(id), value) << id;

  // Written again, the game reads back alike, its setup, information and the rest kept.
  SgfWriteOptions options;
  options.info = file.info;
  options.rootExtras = file.rootExtras;
  options.moveExtras = file.moveExtras;
  const std::string text = writeSgf(g, options);
  SgfRecord again;
  SgfGame twice;
  // Parsed and restored apart, because the information and the kept properties are in the
  // SgfRecord. Only the moves of the game were written, so none may lie beyond its end.
  ASSERT_TRUE(parseSgf(text, again, error) && restoreGame(again, twice, error)) << error << "\n" << text;
  expectSameRecord(g, *twice.record);
  EXPECT_EQ(twice.record->setupMoves(), g.setupMoves()) << text;
  EXPECT_EQ(twice.record->setupToMove(), g.setupToMove()) << text;
  EXPECT_EQ(twice.movesBeyondEnd, 0) << text;
  // RE is not compared once the game is over, since the file's W+3.5 need not outlast a win that
  // the moves gave to Black.
  for (const auto& [id, value] : o.info)
    if (id != "RE" || !back.over) {
      EXPECT_EQ(again.info.get(id), value) << id << "\n" << text;
    }
  EXPECT_EQ(again.rootExtras, file.rootExtras) << text;
}

INSTANTIATE_TEST_SUITE_P(Files, SgfOtherPrograms, testing::ValuesIn(otherPrograms),
                         [](const auto& info) { return std::string(info.param.name); });

// What the reader does not use goes back as it came: properties of the root
// and of each move, each in its own node.
TEST(SgfReader, KeepsWhatItDoesNotUse) {
  const char* text = "(;FF[4]SZ[9]KM[6.5]C[Anfang]XY[eigen][zwei];B[ee]C[gut];W[aa]LB[bb:A]TE[1];;B[cc]"
                     "(;W[dd]C[Seitenweg]))";
  SgfRecord file;
  std::string error;
  ASSERT_TRUE(parseSgf(text, file, error)) << error;
  EXPECT_EQ(file.rootExtras, "KM[6.5]C[Anfang]XY[eigen][zwei]");
  // One entry for each move, in order. B[cc] has nothing beside it and still gets an empty string,
  // or the comment of W[dd] would slip onto it. The empty node before B[cc] gets no entry.
  EXPECT_EQ(file.moveExtras,
            (std::vector<std::string>{"C[gut]", "LB[bb:A]TE[1]", "", "C[Seitenweg]"}));
  EXPECT_FALSE(file.variations) << "a single line of play holds nothing more";
  // The flag tells that the file holds more than the line that was read. A second branch sets it
  // and so does a second game, but a line break after the only game does not.
  SgfRecord branched;
  ASSERT_TRUE(parseSgf("(;SZ[9];B[aa](;W[bb])(;W[cc]))", branched, error)) << error;
  EXPECT_TRUE(branched.variations);
  SgfRecord collection;
  ASSERT_TRUE(parseSgf("(;SZ[9];B[aa])\n(;SZ[13])", collection, error)) << error;
  EXPECT_TRUE(collection.variations);
  SgfRecord single;
  ASSERT_TRUE(parseSgf("(;SZ[9];B[aa])\n", single, error)) << error;
  EXPECT_FALSE(single.variations);

  SgfGame back;
  ASSERT_TRUE(restoreGame(file, back, error)) << error;
  SgfWriteOptions options;
  options.rootExtras = file.rootExtras;
  options.moveExtras = file.moveExtras;
  const std::string written = writeSgf(*back.record, options);
  EXPECT_NE(written.find("KM[6.5]C[Anfang]XY[eigen][zwei]"), std::string::npos) << written;
  // The single branch is written as part of the main line, and the empty node is gone.
  EXPECT_NE(written.find(";B[ee]C[gut];W[aa]LB[bb:A]TE[1];B[cc];W[dd]C[Seitenweg]"), std::string::npos)
      << written;
}

TEST(SgfReader, RefusesEndlessPassesAfterADraw) {
  std::string text = "(;SZ[9]";
  // The second pass already ends the game, yet the later ones still count as moves of the record.
  // The limit is even, so the next pass is Black's by turn and only the count can refuse it.
  for (int i = 0; i < maxSgfMoves; ++i) text += i % 2 ? ";W[]" : ";B[]";
  SgfGame back;
  std::string error;
  ASSERT_TRUE(readSgf(text + ")", back, error)) << error;
  EXPECT_EQ(back.record->nmoves(), maxSgfMoves);
  EXPECT_TRUE(back.over);
  EXPECT_FALSE(readSgf(text + ";B[])", back, error));
  EXPECT_EQ(error, "die Datei enthält zu viele Züge (höchstens 20000)");
}

TEST(SgfReader, DeepNestingIsNoProblem) {
  // Variations nested far deeper than any call stack would allow.
  std::string text = "(;SZ[9]";
  // Each level is an empty node with one branch, and the full text stays near 600,000 bytes, below
  // the size limit, so nothing but the depth is put to the test.
  for (int i = 0; i < 200000; ++i) text += "(;";
  SgfGame back;
  std::string error;
  EXPECT_FALSE(readSgf(text, back, error));
  EXPECT_EQ(error, "die Datei ist unvollständig");
  // One bracket for each level and one for the outermost game.
  text += std::string(200000, ')') + ")";
  ASSERT_TRUE(readSgf(text, back, error)) << error;
  EXPECT_EQ(back.record->nmoves(), 0);
}

}  // namespace
