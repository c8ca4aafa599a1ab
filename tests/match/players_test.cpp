#include "match/players.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {
using namespace std::chrono_literals;

// A file that cannot be opened gives an empty string, so a missing log shows up as a failed
// comparison.
std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A shell engine that logs every command and answers genmove with `move`
// and everything in `refused` with an error.
std::vector<std::string> loggingEngine(const std::string& log, const std::string& move,
                                       const std::string& refused = "none") {
  // The script reads one command per line and ends each answer with a blank line, as the protocol
  // asks. The genmove branch comes before the refused one, so genmove cannot be refused this way.
  // The move becomes part of printf's format: octal escapes in it turn into bytes, and a percent
  // sign would be taken as a directive.
  return {"/bin/sh", "-c",
          "while read -r l; do echo \"$l\" >> '" + log + "'; case \"$l\" in "
          "genmove*) printf '= " + move + "\\n\\n';; " + refused + "*) printf '? no\\n\\n';; "
          "quit) printf '=\\n\\n'; exit 0;; *) printf '=\\n\\n';; esac; done"};
}

class GtpPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so tests run side by side do not write to the same log.
    log_ = ::testing::TempDir() + "/kavanto-players-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".log";
    // The engine appends to its log, so lines left by an earlier run would spoil the comparison.
    std::remove(log_.c_str());
  }
  void TearDown() override { std::remove(log_.c_str()); }
  std::string log_;
};

TEST_F(GtpPlayerTest, SetsUpTheStartPositionAndTheMovesSoFar) {
  Referee game = Referee::fromStart(2);
  ASSERT_EQ(game.play(stone(colour::white)), Verdict::ok);
  {
    // The player lives in a block of its own because its end sends the quit that the expected log
    // closes with; the log is read after that.
    GtpPlayer player(loggingEngine(log_, "E5"), 5s, false);
    const MoveAnswer ready = player.newGame(game);
    ASSERT_EQ(ready.failure, Fault::none) << ready.detail;
  }
  EXPECT_EQ(readFile(log_),
            "boardsize 9\nclear_board\nkomi 0\n"
            "play b D6\nplay b F6\nplay w E5\nplay b E4\nplay w pass\nquit\n");
}

TEST_F(GtpPlayerTest, AnEngineWithoutKomiIsNoFaultButOneWithoutBoardsizeIs) {
  const Referee game = Referee::fromStart(1);
  GtpPlayer noKomi(loggingEngine(log_, "E5", "komi"), 5s, false);
  EXPECT_EQ(noKomi.newGame(game).failure, Fault::none);
  GtpPlayer noSize(loggingEngine(log_, "E5", "boardsize"), 5s, false);
  const MoveAnswer refused = noSize.newGame(game);
  EXPECT_EQ(refused.failure, Fault::badAnswer);
  // The detail must name the refused command; start position 1 has a board of 10.
  EXPECT_NE(refused.detail.find("boardsize 10"), std::string::npos);
}

struct genmoveCase {
  const char* answer;
  Fault expected;
  stone move;
};

// Rows count from the bottom in the protocol and from the top here, so E5 on a board of 10 is x =
// 5, y = 10 + 1 - 5 = 6. Its columns skip the letter I, which makes I5 no point. Case does not
// matter, and resigning is reported as a fault of its own.
TEST_F(GtpPlayerTest, TurnsGenmoveAnswersIntoMovesOrFaults) {
  const genmoveCase cases[] = {
      {"E5", Fault::none, stone(colour::white, 5, 6)},  {"e5", Fault::none, stone(colour::white, 5, 6)},
      {"PASS", Fault::none, stone(colour::white)},      {"resign", Fault::resign, stone(colour::empty)},
      {"I5", Fault::badAnswer, stone(colour::empty)},   {"hello", Fault::badAnswer, stone(colour::empty)},
      {"", Fault::badAnswer, stone(colour::empty)},
  };
  const Referee game = Referee::fromStart(1);
  for (const genmoveCase& c : cases) {
    SCOPED_TRACE(c.answer);
    GtpPlayer player(loggingEngine(log_, c.answer), 5s, false);
    ASSERT_EQ(player.newGame(game).failure, Fault::none);
    const MoveAnswer answer = player.genmove(game, colour::white);
    EXPECT_EQ(answer.failure, c.expected) << answer.detail;
    if (c.expected == Fault::none) {
      EXPECT_EQ(answer.move, c.move);
    }
  }
}

// The three bad programs fail differently: one does not exist, cat sends the commands back instead
// of answering, and true exits at once. As cat keeps running, its time limit is kept short.
TEST_F(GtpPlayerTest, ProgramsThatAreNoEnginesAreFoundBeforeAnyGame) {
  std::string name, error;
  EXPECT_FALSE(GtpPlayer::probe({"/nonexistent/engine"}, 2s, false, name, error));
  EXPECT_NE(error.find("/nonexistent/engine"), std::string::npos);
  EXPECT_FALSE(GtpPlayer::probe({"/bin/cat"}, 300ms, false, name, error));
  EXPECT_FALSE(GtpPlayer::probe({"/bin/true"}, 2s, false, name, error));
  ASSERT_TRUE(GtpPlayer::probe(loggingEngine(log_, "E5"), 10s, false, name, error)) << error;
}

// What an engine says reaches the report escaped, so that its bytes cannot
// move the terminal's cursor or change its colours; and an engine that
// answers one command twice is told apart from one that answers nothing.
TEST_F(GtpPlayerTest, TheReportShowsAnEnginesBytesEscapedAndNamesASecondAnswer) {
  const Referee game = Referee::fromStart(1);
  {
    // The shell's printf turns the octal codes into raw bytes. The pair 302 233 is a control
    // character in UTF-8 and must be escaped, while 303 251 is a printable letter and stays as it
    // is.
    GtpPlayer player(loggingEngine(log_, "\\033[2J\\033]0;owned\\007\\302\\233x \\303\\251"), 5s, false);
    ASSERT_EQ(player.newGame(game).failure, Fault::none);
    const MoveAnswer answer = player.genmove(game, colour::white);
    EXPECT_EQ(answer.failure, Fault::badAnswer);
    EXPECT_EQ(answer.detail, "genmove answered '\\x1b[2J\\x1b]0;owned\\x07\\xc2\\x9bx \xc3\xa9'");
  }
  const std::vector<std::string> twice = {
      "/bin/sh", "-c",
      "while read -r l; do case \"$l\" in play*) printf '=\\n\\n=\\n\\n';; genmove*) printf '= E5\\n\\n';; "
      "*) printf '=\\n\\n';; esac; done"};
  // An empty board needs no play commands during setup, so the doubled answer first appears with
  // the tell below.
  const Referee empty = Referee::emptyBoard(9);
  GtpPlayer player(twice, 5s, false);
  ASSERT_EQ(player.newGame(empty).failure, Fault::none);
  // The first answer satisfies this command. The second is left over and comes to light at
  // genmove, whose report must still blame the play command: (3,3) on a board of 9 is C7.
  ASSERT_EQ(player.tell(empty, stone(colour::black, 3, 3)).failure, Fault::none);
  const MoveAnswer answer = player.genmove(empty, colour::white);
  EXPECT_EQ(answer.failure, Fault::badAnswer);
  EXPECT_EQ(answer.detail, "'play b C7' was answered twice (the second answer: '')") << answer.detail;
}

TEST_F(GtpPlayerTest, AnEngineThatCannotStartLosesItsGame) {
  GtpPlayer player({"/nonexistent/engine"}, 1s, false);
  const MoveAnswer ready = player.newGame(Referee::fromStart(1));
  EXPECT_EQ(ready.failure, Fault::crash);
  // Asking again after a failed start must report the crash once more, not hang or give a move.
  EXPECT_EQ(player.genmove(Referee::fromStart(1), colour::black).failure, Fault::crash);
}

TEST(BuiltinPlayerTest, EachPlayerChoosesWithItsOwnLevelAndStyle) {
  std::vector<std::pair<int, int>> seen;
  // The spy notes the settings of each call and answers with a free corner, so its move is kept
  // and not turned into a pass.
  const MoveChooser spy = [&](board&, std::uint8_t colour, const PlayerSettings& settings) {
    seen.emplace_back(settings.level, settings.aggressive ? 1 : 0);
    return stone(colour, 1, 1);
  };
  BuiltinPlayer strong(3, true, spy), weak(0, false, spy);
  const Referee game = Referee::fromStart(1);
  EXPECT_EQ(strong.genmove(game, colour::black).move, stone(colour::black, 1, 1));
  weak.genmove(game, colour::black);
  // Strong plays again after weak, to show that one player's settings do not carry over to the
  // other.
  strong.genmove(game, colour::white);
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{3, 1}, {0, 0}, {3, 1}}));
}

// The player tests the choice before handing it on, so a bad one costs a turn and not the game.
// The pass carries the colour asked for and no fault.
TEST(BuiltinPlayerTest, AChoiceTheRefereeRefusesBecomesAPass) {
  const Referee game = Referee::fromStart(1);
  // E6 holds a setup stone; the others are off the 10 x 10 board.
  const stone refusedChoices[] = {stone(colour::black, 5, 5), stone(colour::black, 11, 1), stone(colour::black, 1, 0)};
  for (const stone& s : refusedChoices) {
    BuiltinPlayer player(0, false, [s](board&, std::uint8_t, const PlayerSettings&) { return s; });
    const MoveAnswer answer = player.genmove(game, colour::black);
    EXPECT_EQ(answer.failure, Fault::none);
    EXPECT_EQ(answer.move, stone(colour::black));
  }
}
}  // namespace
