/*
 * Checks the SGF text that matchGameSgf makes from a GameResult, and how writeFileAtomically puts
 * text on disk. The writing tests start from sample(), vary winner, fault and texts, and search
 * the output for the properties that must follow. Another test feeds the output to readSgf, so
 * writer and reader have to agree on setup, moves and winner.
 */
#include "match/match_sgf.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "record/sgf.h"

namespace {
// A stone made from a colour alone is a pass and is written as W[] below.
GameResult sample(int startPos) {
  GameResult r;
  r.startPos = startPos;
  r.moves = {stone(colour::black, 4, 6), stone(colour::white), stone(colour::black, 5, 7)};
  r.winnerColour = colour::black;
  r.howEnded = Ending::capture;
  return r;
}

TEST(MatchSgfTest, WritesSetupMovesPassesAndResult) {
  // Coordinates become letters counted from a = 1, x first: 4, 6 is df and 5, 7 is eg. A ] in a
  // name would end the property value, so it gets a backslash, and so does a backslash itself.
  EXPECT_EQ(matchGameSgf(sample(1), "Kav]anto", "GNU Go\\3", "Kavanto:1.0"),
            "(;FF[4]GM[1]CA[UTF-8]SZ[10]AP[Kavanto:1.0]"
            "RU[First capture: the first move that captures wins; two passes in a row draw]"
            "PB[Kav\\]anto]PW[GNU Go\\\\3]RE[B+]AB[ee][ff]AW[ef][fe]PL[B]\n"
            ";B[df];W[];B[eg])\n");
}

// An engine's answer may hold any bytes; the file says CA[UTF-8], so what
// is not UTF-8, and control characters, become U+FFFD.
TEST(MatchSgfTest, TextFromEnginesIsWrittenAsValidUtf8) {
  GameResult r = sample(1);
  struct Case {
    std::string raw, written;
  };
  // U+FFFD in UTF-8. It replaces each bad byte, not each bad sequence: the surrogate ED A0 80
  // gives three. Newline and tab are kept, while the escape character is replaced.
  const std::string bad = "\xEF\xBF\xBD";
  const Case cases[] = {
      {std::string("a\0b", 3), "a" + bad + "b"},
      {"\xFF\xFE", bad + bad},
      {"Gr\xC3\xBC\xC3\x9F\xE2\x82\xAC \xF0\x9F\x99\x82",
       "Gr\xC3\xBC\xC3\x9F\xE2\x82\xAC \xF0\x9F\x99\x82"},
      {"cut \xC3", "cut " + bad},
      {"overlong \xC0\xAF", "overlong " + bad + bad},
      {"surrogate \xED\xA0\x80", "surrogate " + bad + bad + bad},
      {"beyond \xF4\x90\x80\x80", "beyond " + bad + bad + bad + bad},
      {"lines\nand\ttabs\x1b[0m", "lines\nand\ttabs" + bad + "[0m"},
  };
  for (const Case& c : cases) {
    r.detail = c.raw;
    const std::string sgf = matchGameSgf(r, c.raw, "w", "Kavanto:1.0");
    // None of the texts holds ] or a backslash, so escaping leaves them as they are and the search
    // can use them directly.
    EXPECT_NE(sgf.find("PB[" + c.written + "]"), std::string::npos) << c.raw;
    EXPECT_NE(sgf.find("C[" + c.written + "]"), std::string::npos) << c.raw;
  }
}

// A timeout and a resignation have their own letters, T and R; an illegal move, a crash and a bad
// answer all give F. A winner of 0 is a draw.
TEST(MatchSgfTest, NamesEveryKindOfResult) {
  struct resultCase {
    std::uint8_t winner;
    Fault failure;
    const char* re;
  };
  const resultCase cases[] = {
      {colour::black, Fault::none, "RE[B+]"},     {colour::white, Fault::none, "RE[W+]"},  {0, Fault::none, "RE[0]"},
      {colour::white, Fault::timeout, "RE[W+T]"}, {colour::black, Fault::resign, "RE[B+R]"}, {colour::black, Fault::illegal, "RE[B+F]"},
      {colour::white, Fault::crash, "RE[W+F]"},   {colour::white, Fault::badAnswer, "RE[W+F]"},
  };
  for (const resultCase& c : cases) {
    GameResult r = sample(2);
    r.winnerColour = c.winner;
    r.failure = c.failure;
    if (c.failure != Fault::none) r.detail = "white played A1: point is occupied";
    const std::string sgf = matchGameSgf(r, "a", "b", "k");
    EXPECT_NE(sgf.find(c.re), std::string::npos) << c.re;
    EXPECT_NE(sgf.find("SZ[9]"), std::string::npos);
    EXPECT_NE(sgf.find("AB[dd][fd][ef]AW[ee]PL[W]"), std::string::npos) << sgf;
    // The detail is written as a comment only when there is a fault. The search matches any
    // property name ending in C, so adding one would break the cases without a fault.
    EXPECT_EQ(sgf.find("C[") != std::string::npos, c.failure != Fault::none);
  }
}

TEST(MatchSgfTest, TheGameFileReaderRestoresMatchGames) {
  struct readCase {
    int startPos;
    std::vector<stone> moves;
    std::uint8_t winner;
  };
  const readCase cases[] = {
      {1, {stone(colour::black, 4, 6), stone(colour::white), stone(colour::black, 5, 7)}, colour::black},
      {2, {stone(colour::white), stone(colour::black)}, 0},
      {3, {stone(colour::black, 1, 1), stone(colour::white, 9, 9)}, 0},
  };
  for (const readCase& c : cases) {
    SCOPED_TRACE(c.startPos);
    GameResult r;
    r.startPos = c.startPos;
    r.moves = c.moves;
    r.winnerColour = c.winner;
    SgfGame restored;
    std::string error;
    SgfReadOptions options;
    options.colouredPasses = true;
    ASSERT_TRUE(readSgf(matchGameSgf(r, "A", "B", "Kavanto"), restored, error, options)) << error;
    EXPECT_EQ(restored.startPos, c.startPos);
    EXPECT_EQ(restored.winner, c.winner);
    const std::vector<stone>& all = restored.record->moves();
    // The record begins with the four setup stones, whatever the start position, so the match's
    // own moves start at index 4.
    ASSERT_EQ(all.size(), 4 + c.moves.size());
    EXPECT_EQ(std::vector<stone>(all.begin() + 4, all.end()), c.moves);
  }
}

TEST(MatchSgfTest, WritesFilesWholeOrNotAtAll) {
  const std::string path = ::testing::TempDir() + "/kavanto-match-sgf-test-" + std::to_string(::getpid()) + ".sgf";
  std::string error;
  ASSERT_TRUE(writeFileAtomically(path, "(;GM[1])\n", error)) << error;
  // Writing to a name that exists must replace the old text completely.
  ASSERT_TRUE(writeFileAtomically(path, "(;GM[1]SZ[9])\n", error)) << error;
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "(;GM[1]SZ[9])\n");
  std::remove(path.c_str());

  EXPECT_FALSE(writeFileAtomically("/nonexistent-folder/game.sgf", "x", error));
  EXPECT_NE(error.find("/nonexistent-folder/game.sgf"), std::string::npos);
}

// A game file's name that is a named pipe is refused, not replaced.
TEST(MatchSgfTest, RefusesToReplaceWhatIsNotARegularFile) {
  const std::string pipe =
      ::testing::TempDir() + "/kavanto-match-sgf-pipe-" + std::to_string(::getpid()) + ".sgf";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::string error;
  EXPECT_FALSE(writeFileAtomically(pipe, "(;GM[1])\n", error));
  EXPECT_EQ(error, "cannot write " + pipe + ": it is not a regular file");
  struct stat info;
  // lstat looks at the name without opening it; opening a pipe that has no writer for reading
  // would block. Still finding a pipe shows that no file was moved into its place.
  ASSERT_EQ(::lstat(pipe.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  std::remove(pipe.c_str());
}
}  // namespace
