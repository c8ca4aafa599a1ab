#include "gtp/gtp_sgf.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "gtp/gtp_handicap.h"
#include "record/sgf.h"

namespace fs = std::filesystem;

namespace {

class GtpSgf : public testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/kavanto-gtp-sgf-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    dir_ = name;
    registerSgfCommands(engine_);
    registerHandicapCommands(engine_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(path(name), std::ios::binary) << text;
  }
  std::string say(const std::string& line) { return engine_.execute(line); }
  std::string answer(const std::string& line) {
    const std::string response = say(line);
    EXPECT_EQ(response.rfind("= ", 0), 0u) << line << " -> " << response;
    return response.size() >= 4 ? response.substr(2, response.size() - 4) : response;
  }

  fs::path dir_;
  GtpEngine engine_{[](board&, std::uint8_t, const PlayerSettings&) { return stone(colour::empty); }};
};

TEST_F(GtpSgf, SavedGamesOpenAgainAsTheyWere) {
  // Moves in any order of colours, a pass, on an empty board.
  for (const char* line : {"boardsize 9", "clear_board", "play B E5", "play B C3", "play W pass", "play W D4"})
    answer(line);
  const std::string board = answer("showboard");
  answer("printsgf " + path("a.sgf"));
  EXPECT_NE(answer("printsgf").find(";B[ee];B[cg];W[];W[df])"), std::string::npos);
  answer("kavanto-start_position 2");
  EXPECT_EQ(answer("loadsgf " + path("a.sgf")), "black");
  EXPECT_EQ(answer("showboard"), board);
  EXPECT_EQ(engine_.referee().moves().size(), 4u);
  EXPECT_EQ(answer("kavanto-start_position"), "0");
  // Up to the move before the number given.
  EXPECT_EQ(answer("loadsgf " + path("a.sgf") + " 3"), "white");
  EXPECT_EQ(engine_.referee().moves().size(), 2u);
  // A number beyond every move, even beyond an int, loads the whole game.
  EXPECT_EQ(answer("loadsgf " + path("a.sgf") + " 99999999999999"), "black");
  EXPECT_EQ(engine_.referee().moves().size(), 4u);
}

TEST_F(GtpSgf, StartPositionsAndEndingsComeBack) {
  answer("kavanto-start_position 2");
  for (const char* line : {"play W E6", "play B A9", "play W D5", "play B B9", "play W C6", "play B C9", "play W D7"})
    answer(line);
  ASSERT_TRUE(engine_.referee().over());
  answer("printsgf " + path("win.sgf"));
  answer("clear_board");
  EXPECT_EQ(answer("loadsgf " + path("win.sgf")), "black");
  EXPECT_EQ(answer("kavanto-start_position"), "2");
  EXPECT_EQ(answer("final_score"), "W+1");
  EXPECT_EQ(engine_.referee().record().nmoves(), 11);
  // Removing only one's own stones loses, in the file's result as in the engine.
  write("self.sgf", "(;SZ[5];B[ee];W[ca];B[ed];W[ab];B[ec];W[bb];B[aa];W[de];B[ba])");
  answer("loadsgf " + path("self.sgf"));
  EXPECT_EQ(answer("final_score"), "W+2");
  EXPECT_NE(answer("printsgf").find("RE[W+]"), std::string::npos);
}

// A resignation is part of the result: it is read, answered as the end of
// the game, and written again.
TEST_F(GtpSgf, AResignationSurvivesOpeningAndSaving) {
  write("aufgabe.sgf", "(;SZ[9]RE[B+R];B[ee];W[dd])");
  EXPECT_EQ(answer("loadsgf " + path("aufgabe.sgf")), "black");
  EXPECT_TRUE(engine_.referee().over());
  EXPECT_EQ(engine_.referee().winner(), colour::black);
  EXPECT_EQ(answer("final_score"), "B+R");
  EXPECT_EQ(say("genmove w"), "= resign\n\n");
  const std::string saved = answer("printsgf");
  EXPECT_NE(saved.find("RE[B+R]"), std::string::npos) << saved;
  answer("printsgf " + path("wieder.sgf"));
  answer("clear_board");
  answer("loadsgf " + path("wieder.sgf"));
  EXPECT_EQ(answer("final_score"), "B+R");
  // Up to a move before the end, the game runs again.
  EXPECT_EQ(answer("loadsgf " + path("aufgabe.sgf") + " 2"), "white");
  EXPECT_FALSE(engine_.referee().over());
  // Taking back the last move takes back the resignation with it.
  answer("loadsgf " + path("aufgabe.sgf"));
  answer("undo");
  EXPECT_FALSE(engine_.referee().over());
  EXPECT_EQ(engine_.referee().moves().size(), 1u);
}

// Handicap stones are set up, not played: AB with HA, white to move; files
// that give them as black moves open as before.
TEST_F(GtpSgf, HandicapStonesAreWrittenAsSetupAndReadBothWays) {
  answer("boardsize 9");
  answer("set_free_handicap C3 G7");
  answer("play W E5");
  const std::string saved = answer("printsgf");
  EXPECT_NE(saved.find("HA[2]"), std::string::npos) << saved;
  EXPECT_NE(saved.find("AB[cg][gc]"), std::string::npos) << saved;
  EXPECT_NE(saved.find("PL[W]"), std::string::npos) << saved;
  EXPECT_NE(saved.find(";W[ee])"), std::string::npos) << saved;
  EXPECT_EQ(saved.find(";B["), std::string::npos) << saved;
  const std::string board = answer("showboard");
  answer("printsgf " + path("vorgabe.sgf"));
  answer("clear_board");
  EXPECT_EQ(answer("loadsgf " + path("vorgabe.sgf")), "black");
  EXPECT_EQ(answer("showboard"), board);
  EXPECT_EQ(engine_.referee().handicap().size(), 2u);
  ASSERT_EQ(engine_.referee().moves().size(), 1u);
  EXPECT_EQ(engine_.referee().moves()[0], stone(colour::white, 5, 5));
  // Only the moves before the number given: the setup stays.
  EXPECT_EQ(answer("loadsgf " + path("vorgabe.sgf") + " 1"), "white");
  EXPECT_EQ(engine_.referee().handicap().size(), 2u);
  EXPECT_TRUE(engine_.referee().moves().empty());
  write("alt.sgf", "(;SZ[9];B[cg];B[gc];W[ee])");
  EXPECT_EQ(answer("loadsgf " + path("alt.sgf")), "black");
  EXPECT_EQ(engine_.referee().moves().size(), 3u);
  EXPECT_EQ(engine_.referee().position(), engine_.referee().record().current());
  // The window restores the handicap as its setup, white to move.
  SgfGame restored;
  std::string error;
  SgfRecord record;
  ASSERT_TRUE(parseSgf(saved, record, error)) << error;
  ASSERT_TRUE(restoreGame(record, restored, error)) << error;
  EXPECT_EQ(restored.record->setupMoves(), 2);
  EXPECT_EQ(restored.record->setupToMove(), colour::white);
  EXPECT_EQ(restored.record->moves().back(), stone(colour::white, 5, 5));
  EXPECT_EQ(restored.record->toMove(), colour::black);
}


TEST_F(GtpSgf, PassesAfterADrawAsTheWindowSavesThemOpenAsTheDraw) {
  // The window lets a player go on passing after two passes have drawn.
  write("remis.sgf", "(;SZ[9];B[ee];W[];B[];W[];B[])");
  EXPECT_EQ(answer("loadsgf " + path("remis.sgf")), "white");
  EXPECT_TRUE(engine_.referee().over());
  EXPECT_EQ(answer("final_score"), "0");
  EXPECT_EQ(engine_.referee().position().at(5, 5), colour::black);
  EXPECT_EQ(engine_.referee().moves().size(), 3u);
  EXPECT_EQ(answer("loadsgf " + path("remis.sgf") + " 3"), "black");
  EXPECT_FALSE(engine_.referee().over());
}

TEST_F(GtpSgf, RefusedFilesLeaveTheGameAsItWas) {
  write("besetzt.sgf", "(;SZ[9];B[aa];W[aa])");
  write("gross.sgf", "(;SZ[25];B[aa])");
  write("schmal.sgf", "(;SZ[9:5];B[aa])");
  write("ende.sgf", "(;SZ[9];B[];W[];B[aa])");
  // A setup with white stones is the window's, not the referee's.
  write("aufstellung.sgf", "(;SZ[9]AB[cc]AW[dd]PL[B];B[ee])");
  struct Case {
    std::string line;
    std::string error;
  };
  const Case cases[] = {
      {"loadsgf " + path("besetzt.sgf"),
       "cannot open besetzt.sgf: move 2 (white at A9) is not allowed, the point is occupied"},
      {"loadsgf " + path("gross.sgf"),
       "cannot open gross.sgf: the board size 25x25 is not supported here"},
      {"loadsgf " + path("schmal.sgf"),
       "cannot open schmal.sgf: the board size 9x5 is not supported here"},
      {"loadsgf " + path("ende.sgf"),
       "cannot open ende.sgf: move 3 (black at A9) follows the end of the game"},
      {"loadsgf " + path("aufstellung.sgf"),
       "cannot open aufstellung.sgf: the setup is none of the three start positions"},
      {"loadsgf " + path("fehlt.sgf"),
       "cannot open fehlt.sgf: the file or its folder does not exist"},
      {"loadsgf", "syntax error: loadsgf takes a file name and an optional move number"},
      {"loadsgf " + path("besetzt.sgf") + " 0", "syntax error: the move number must be 1 or more"},
      {"printsgf " + path("fehlt/x.sgf"),
       "cannot save x.sgf: the file or its folder does not exist"},
      {"printsgf a b", "syntax error: printsgf takes at most a file name"},
      {"printsgf " + path("rohr.sgf"), "cannot save rohr.sgf: it is not a regular file"},
  };
  ASSERT_EQ(::mkfifo(path("rohr.sgf").c_str(), 0600), 0);
  answer("kavanto-start_position 3");
  answer("play B A1");
  const std::string board = answer("showboard");
  for (const Case& c : cases) {
    EXPECT_EQ(say(c.line), "? " + c.error + "\n\n");
    EXPECT_EQ(answer("showboard"), board);
    EXPECT_EQ(engine_.referee().moves().size(), 1u);
    EXPECT_EQ(engine_.referee().startPos(), 3);
  }
  EXPECT_EQ(fs::status(path("rohr.sgf")).type(), fs::file_type::fifo);
}

// With a place given, no name in a command reaches the file system as it is.
TEST_F(GtpSgf, APlaceKeepsEveryFileWhereTheCallerSays) {
  GtpEngine confined{
      [](board&, std::uint8_t, const PlayerSettings&) { return stone(colour::empty); }};
  registerSgfCommands(confined, [this](std::string_view) { return path("nur-hier.sgf"); });
  EXPECT_EQ(confined.execute("printsgf /kein/ordner/x.sgf"), "= \n\n");
  EXPECT_TRUE(fs::exists(path("nur-hier.sgf")));
  EXPECT_FALSE(fs::exists("/kein/ordner/x.sgf"));
  EXPECT_EQ(confined.execute("loadsgf /woanders/y.sgf"), "= black\n\n");
}

}  // namespace
