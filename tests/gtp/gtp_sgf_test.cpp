#include "gtp/gtp_sgf.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "gtp/gtp_handicap.h"
#include "player/choose_move.h"
#include "player/trace.h"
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

// Files as other programs write them: setup stones of both colours (point
// lists, rectangles, a hole made with AE), in the root or in a node before
// the first move, PL or HA for the side to move, passes as [] and [tt].
TEST_F(GtpSgf, AnySetupOpensAndIsWrittenBackAsSetup) {
  struct Case {
    const char* name;
    const char* text;
    const char* toMove;  // loadsgf's answer
    const char* black;   // list_stones
    const char* white;
    std::size_t moves;
  };
  const Case cases[] = {
      {"both colours, PL", "(;FF[4]GM[1]SZ[9]AB[cc][dd]AW[ee]PL[W])", "white", "C7 D6", "E5", 0},
      {"PL before a move of the side it names", "(;SZ[9]AB[cc]AW[dd]PL[B];B[ee])", "white", "C7 E5",
       "D6", 1},
      {"rectangle with a hole, white first", "(;FF[4]GM[1]SZ[5]AB[aa:cb]AE[bb]AW[ee];W[dd])",
       "black", "A5 B5 C5 A4 C4", "D2 E1", 1},
      {"setup in two nodes", "(;FF[4]GM[1]SZ[7]AB[aa];AW[bb]PL[W];W[cc])", "black", "A7", "B6 C5",
       1},
      {"19x19 with both passes",
       "(;FF[4]GM[1]SZ[19]AB[pd][dp]AW[dd][pp]PL[B];B[];W[jj];B[tt];W[qp])", "black", "Q16 D4",
       "D16 K10 Q4 R4", 4},
      // Black stones alone are a handicap only when white moves next.
      {"black stones, black to move", "(;FF[4]GM[1]SZ[9]AB[ee]PL[B])", "black", "E5", "", 0},
      {"handicap", "(;FF[4]GM[1]SZ[13]HA[2]AB[dd][jj])", "white", "D10 K4", "", 0},
      {"a capture from the setup ends the game", "(;FF[4]GM[1]SZ[5]AB[ba]AW[aa];B[ab])", "white",
       "B5 A4", "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    answer("clear_board");
    write("fremd.sgf", c.text);
    EXPECT_EQ(answer("loadsgf " + path("fremd.sgf")), c.toMove);
    EXPECT_EQ(answer("list_stones black"), c.black);
    EXPECT_EQ(answer("list_stones white"), c.white);
    EXPECT_EQ(engine_.referee().moves().size(), c.moves);
    EXPECT_EQ(answer("kavanto-start_position"), "0");
    const std::string board = answer("showboard");
    const std::string saved = answer("printsgf");
    // Read back by the engine: the same position, the setup still set up.
    answer("printsgf " + path("wieder.sgf"));
    answer("clear_board");
    EXPECT_EQ(answer("loadsgf " + path("wieder.sgf")), c.toMove);
    EXPECT_EQ(answer("showboard"), board);
    EXPECT_EQ(engine_.referee().moves().size(), c.moves);
    EXPECT_EQ(answer("printsgf"), saved);
    // And by the window.
    SgfGame restored;
    std::string error;
    ASSERT_TRUE(readSgf(saved, restored, error)) << error << "\n" << saved;
    EXPECT_EQ(restored.record->current(), engine_.referee().position()) << saved;
    EXPECT_EQ(restored.record->nmoves() - restored.record->setupMoves(), static_cast<int>(c.moves));
  }
}

// The position set up is where the game starts: the rules, the players, the
// analysis and undo all start from it.
TEST_F(GtpSgf, PlayersAnalysisAndUndoStartFromTheSetup) {
  // White's corner stone has one liberty left; black takes it and wins.
  write("atari.sgf", "(;FF[4]GM[1]SZ[5]AB[ba]AW[aa]PL[B])");
  GtpEngine::options settings;
  settings.level = 3;
  GtpEngine real(chooseMove, settings);
  registerSgfCommands(real);
  const auto ask = [&real](const std::string& line) { return real.execute(line); };
  EXPECT_EQ(ask("loadsgf " + path("atari.sgf")), "= black\n\n");
  EXPECT_EQ(ask("kavanto-analyse 1000").rfind("= A4 win", 0), 0u);
  EXPECT_EQ(ask("kavanto-solve 1").rfind("= win A4", 0), 0u);
  setTraceEnabled(false);
  EXPECT_EQ(ask("genmove b"), "= A4\n\n");
  setTraceEnabled(true);
  EXPECT_EQ(ask("final_score"), "= B+1\n\n");
  EXPECT_EQ(ask("undo"), "= \n\n");
  EXPECT_EQ(ask("list_stones white"), "= A5\n\n");
  EXPECT_EQ(ask("undo"), "? cannot undo\n\n");
  EXPECT_EQ(ask("list_stones black"), "= B5\n\n");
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
  // An ordinary game of Go goes on after its first capture.
  write("weiter.sgf", "(;FF[4]GM[1]SZ[5]AB[ba]AW[aa];B[ab];W[ee])");
  write("selbst.sgf", "(;FF[4]GM[1]SZ[5]AB[ba][bb][ac]AW[ab];W[aa];B[ee])");
  write("remis19.sgf", "(;FF[4]GM[1]SZ[19]AB[pd]AW[dp];B[];W[tt];B[qq])");
  write("ohne-freiheit.sgf", "(;SZ[3]AB[ba][ab]AW[aa])");
  write("voll.sgf", "(;SZ[2]HA[4]AB[aa:bb])");
  write("schach.sgf", "(;GM[3]SZ[8])");
  write("kaputt.sgf", "(;SZ[9];B[ee]");
  write("mitten.sgf", "(;SZ[9];B[ee];AW[aa])");
  write("daneben.sgf", "(;SZ[5]AB[aa:ff])");
  write("spieler.sgf", "(;SZ[5]AB[aa]PL[X])");
  // Go starts with black on an empty board, as the window's games do.
  write("weiss-zuerst.sgf", "(;SZ[9]PL[W])");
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
       "cannot open ende.sgf: move 3 (black at A9) follows the end of the game, a draw by two "
       "passes"},
      {"loadsgf " + path("weiter.sgf"),
       "cannot open weiter.sgf: move 2 (white at E1) follows the end of the game, black won by "
       "the first capture at A4"},
      {"loadsgf " + path("selbst.sgf"),
       "cannot open selbst.sgf: move 2 (black at E1) follows the end of the game, black won, "
       "white's move at A5 removed its own stones"},
      {"loadsgf " + path("remis19.sgf"),
       "cannot open remis19.sgf: move 3 (black at R3) follows the end of the game, a draw by two "
       "passes"},
      {"loadsgf " + path("ohne-freiheit.sgf"),
       "cannot open ohne-freiheit.sgf: a stone of the setup has no liberty"},
      {"loadsgf " + path("voll.sgf"), "cannot open voll.sgf: a stone of the setup has no liberty"},
      {"loadsgf " + path("schach.sgf"),
       "cannot open schach.sgf: the file holds no game of Go (GM[3])"},
      {"loadsgf " + path("kaputt.sgf"), "cannot open kaputt.sgf: the file is incomplete"},
      {"loadsgf " + path("mitten.sgf"),
       "cannot open mitten.sgf: the position is changed in the middle of the game (AW)"},
      {"loadsgf " + path("daneben.sgf"),
       "cannot open daneben.sgf: invalid point in the setup (AB[aa:ff])"},
      {"loadsgf " + path("spieler.sgf"), "cannot open spieler.sgf: invalid player to move (PL)"},
      {"loadsgf " + path("weiss-zuerst.sgf"),
       "cannot open weiss-zuerst.sgf: PL[W] does not fit the setup"},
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
