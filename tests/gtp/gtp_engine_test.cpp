/*
 * Drives a GtpEngine with command text as a front end would, checks the replies and then looks at
 * the referee behind them. An engine is built around a function that chooses moves: most tests
 * pass a script so that genmove is predictable, and a few pass the real chooseMove. The engine
 * keeps its board, settings and undo history between calls of talk, so the order of lines matters
 * and the tables build a fresh engine for each case. A reply opens with = or ?, carries the
 * command's number if it had one, and ends with an empty line.
 */
#include "gtp/gtp_engine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <sstream>

#include "player/choose_move.h"
#include "player/trace.h"
#include "search/analyse_game.h"
#include "gtp/vertex.h"

namespace {
// A chooser that plays a fixed list of points, then passes.
struct scriptedChooser {
  std::vector<stone> points;
  std::size_t next = 0;
  // Only the coordinates of a scripted point are used; the stone gets the colour genmove asked
  // for. The parameter does not hide colour::empty, because the lookup of a name before :: ignores
  // variables.
  stone operator()(board&, std::uint8_t colour, const PlayerSettings&) {
    if (next >= points.size()) return stone(colour::empty);
    const stone p = points[next++];
    return stone(colour, p.x, p.y);
  }
};

// Feeds the whole text to run, which returns at the end of the input or at quit. The engine is
// taken by reference, so a second call goes on from the state the first one left.
std::string talk(GtpEngine& engine, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  engine.run(in, out);
  return out.str();
}

// Without points the chooser passes at once, which suits the tests that never ask for a move or
// want a pass.
GtpEngine scripted(std::vector<stone> points = {}) {
  return GtpEngine(scriptedChooser{std::move(points)});
}

struct exchange {
  const char* input;
  // Null marks a case whose reply is checked in pieces rather than as a whole.
  const char* output;
};

TEST(GtpEngineTest, AnswersTheProtocolCommands) {
  // A leading number is the command's id and returns directly after the sign, as in =17. Lines
  // that are blank or hold only a comment draw no reply at all, and after quit the following name
  // stays unanswered.
  const exchange cases[] = {
      {"protocol_version\n", "= 2\n\n"},
      {"17 protocol_version\n", "=17 2\n\n"},
      {"name\n", "= Kavanto\n\n"},
      {"\t name   # with a comment\n", "= Kavanto\n\n"},
      {"known_command play\n", "= true\n\n"},
      {"known_command kavanto-level\n", "= true\n\n"},
      {"known_command fly\n", "= false\n\n"},
      {"komi 6.5\n", "= \n\n"},
      {"komi -3\n", "= \n\n"},
      {"boardsize 19\n", "= \n\n"},
      {"clear_board\n", "= \n\n"},
      {"\n\n# nothing\n   \n", ""},
      {"quit\nname\n", "= \n\n"},
      {"name\r\n", "= Kavanto\n\n"},
  };
  for (const exchange& c : cases) {
    GtpEngine engine = scripted();
    EXPECT_EQ(talk(engine, c.input), c.output) << c.input;
  }
}

TEST(GtpEngineTest, RefusesBadInputWithAnErrorAndGoesOn) {
  const exchange cases[] = {
      {"fly\n", "? unknown command\n\n"},
      {"5 fly away\n", "?5 unknown command\n\n"},
      {"5\n", "?5 syntax error: no command\n\n"},
      {"5x name\n", "? unknown command\n\n"},
      {"NAME\n", "? unknown command\n\n"},
      {"known_command\n", "? syntax error: known_command takes a command name\n\n"},
      {"name please\n", "? syntax error: name takes no arguments\n\n"},
      {"boardsize\n", "? syntax error: boardsize takes one number\n\n"},
      {"boardsize nine\n", "? syntax error: boardsize takes one number\n\n"},
      {"boardsize 1\n", "? unacceptable size\n\n"},
      {"boardsize 20\n", "? unacceptable size\n\n"},
      // Far too large is still a size, only not an acceptable one.
      {"boardsize 2147483648\n", "? unacceptable size\n\n"},
      {"boardsize 99999999999999\n", "? unacceptable size\n\n"},
      {"boardsize -99999999999999\n", "? unacceptable size\n\n"},
      {"komi\n", "? syntax error: komi takes one number\n\n"},
      {"komi six\n", "? syntax error: komi takes one number\n\n"},
      {"komi inf\n", "? syntax error: komi takes one number\n\n"},
      {"play b\n", "? syntax error: play takes a colour and a vertex\n\n"},
      {"play b A1 A2\n", "? syntax error: play takes a colour and a vertex\n\n"},
      {"play red A1\n", "? syntax error: invalid colour\n\n"},
      {"play b I5\n", "? syntax error: invalid vertex\n\n"},
      {"play b A0\n", "? syntax error: invalid vertex\n\n"},
      {"play b L1\n", "? illegal move: off the board\n\n"},
      {"play b A11\n", "? illegal move: off the board\n\n"},
      {"play w E6\n", "? illegal move: point is occupied\n\n"},
      {"genmove\n", "? syntax error: genmove takes a colour\n\n"},
      {"genmove purple\n", "? syntax error: invalid colour\n\n"},
      {"undo\n", "? cannot undo\n\n"},
      {"final_score\n", "? cannot score\n\n"},
      {"kavanto-start_position 4\n", "? syntax error: kavanto-start_position takes 1, 2 or 3\n\n"},
      {"kavanto-level 5\n", "? syntax error: kavanto-level takes 0 to 4\n\n"},
      {"kavanto-level -1\n", "? syntax error: kavanto-level takes 0 to 4\n\n"},
      {"kavanto-style wild\n", "? syntax error: kavanto-style takes aggressive or defensive\n\n"},
      {"\x01\x02\xff\xfe\x80garbage\n", "? unknown command\n\n"},
      {"\xc3\xa9tat\n", "? unknown command\n\n"},
  };
  for (const exchange& c : cases) {
    GtpEngine engine = scripted();
    const board before = engine.referee().position();
    // The name sent after each bad line must still be answered, which shows that the refusal
    // neither ended the loop nor swallowed the next line.
    EXPECT_EQ(talk(engine, std::string(c.input) + "name\n"), std::string(c.output) + "= Kavanto\n\n") << c.input;
    EXPECT_TRUE(engine.referee().position() == before) << c.input;
  }
}

TEST(GtpEngineTest, SurvivesOverLongLinesBinaryInputAndAMissingLastNewline) {
  GtpEngine engine = scripted();
  // The number 3 is still reported although the rest of the line is too long to be taken as a
  // command.
  std::string input = "3 " + std::string(100000, 'x') + "\n";
  // The literal holds nine characters, and the length of 10 also takes in its closing NUL. That
  // NUL therefore lands in front of protocol_version on the next line, so both lines test that NUL
  // bytes are dropped.
  input += std::string("\0\0\0name\0\n", 10);
  input += "protocol_version";
  EXPECT_EQ(talk(engine, input), "?3 line too long\n\n= Kavanto\n\n= 2\n\n");
}

TEST(GtpEngineTest, ListsEveryCommandOncePerLine) {
  GtpEngine engine = scripted();
  const std::string out = talk(engine, "list_commands\n");
  for (const char* name : {"name", "version", "known_command", "list_commands", "quit",
                           "boardsize", "clear_board", "komi", "play", "genmove", "undo", "showboard",
                           "final_score", "kavanto-start_position", "kavanto-level", "kavanto-style"})
    EXPECT_NE(out.find(std::string("\n") + name + "\n"), std::string::npos) << name;
  // The first name shares its line with the = sign, so the search for a name between two newlines
  // cannot find it. It is checked here instead: 2 characters, 16 for the name and 1 newline make
  // 19.
  EXPECT_EQ(out.substr(0, 19), "= protocol_version\n");
  // The first empty line must be the one that closes the reply; an earlier one would make a front
  // end stop reading the list there.
  EXPECT_EQ(out.find("\n\n"), out.size() - 2);
}

TEST(GtpEngineTest, ExtensionCommandsRegisterInOnePlace) {
  GtpEngine engine = scripted();
  // For the arguments a and b the handler returns "a\n\nb\n\n". The engine trims the newlines at
  // the end and puts a blank in the inner empty line, which gives "= a\n \nb\n\n".
  engine.registerCommand("echo", [](const GtpEngine::arguments& args) {
    std::string text;
    for (auto a : args) text += std::string(a) + "\n\n";
    return GtpReply::success(text);
  });
  // Registering a name again replaces its handler but keeps its place in the list, so name still
  // comes before version below, while the new echo goes to the end.
  engine.registerCommand("name", [](const GtpEngine::arguments&) { return GtpReply::failure("renamed"); });
  // Empty lines inside an answer would end it early, so they carry a blank.
  EXPECT_EQ(talk(engine, "known_command echo\necho a b\nname\n"), "= true\n\n= a\n \nb\n\n? renamed\n\n");
  const std::string list = talk(engine, "list_commands\n");
  EXPECT_LT(list.find("\nname\n"), list.find("\nversion\n"));
  EXPECT_EQ(list.substr(list.size() - 7), "\necho\n\n");
}

TEST(GtpEngineTest, PlayAcceptsEitherColourInAnyOrder) {
  GtpEngine engine = scripted();
  // White plays twice in a row, which the referee accepts because a front end may set up a
  // position this way. The pass counts as a move too, which makes four.
  EXPECT_EQ(talk(engine, "clear_board\nplay w A1\nplay w B1\nplay b pass\nplay B J10\n"),
            "= \n\n= \n\n= \n\n= \n\n= \n\n");
  const Referee& r = engine.referee();
  EXPECT_EQ(r.position().at(1, 10), colour::white);
  EXPECT_EQ(r.position().at(2, 10), colour::white);
  EXPECT_EQ(r.position().at(9, 1), colour::black);
  EXPECT_EQ(r.toMove(), colour::white);
  EXPECT_EQ(r.moves().size(), 4u);
}

TEST(GtpEngineTest, ShowsTheBoardWithRowOneAtTheBottom) {
  GtpEngine engine = scripted();
  EXPECT_EQ(talk(engine, "boardsize 3\nplay b A1\nplay w C3\nshowboard\n"),
            "= \n\n= \n\n= \n\n"
            "= \n"
            "    A B C\n"
            "  3 . . O 3\n"
            "  2 . . . 2\n"
            "  1 X . . 1\n"
            "    A B C\n"
            "black to move\n\n");
}

TEST(GtpEngineTest, BoardsizeClearsTheBoardEvenAtTheSameSize) {
  GtpEngine engine = scripted();
  // Start position 2 already has a 9 x 9 board, so boardsize 9 changes no dimension and yet must
  // remove the setup, the move and the history.
  EXPECT_EQ(talk(engine, "kavanto-start_position 2\nplay b A1\nboardsize 9\n"), "= \n\n= \n\n= \n\n");
  EXPECT_TRUE(engine.referee().position() == board(9, 9));
  EXPECT_EQ(engine.referee().toMove(), colour::black);
  EXPECT_EQ(engine.referee().startPos(), 0);
  EXPECT_EQ(talk(engine, "undo\n"), "? cannot undo\n\n");
}

TEST(GtpEngineTest, StartPositionLevelAndStyleExtensions) {
  GtpEngine engine = scripted();
  EXPECT_EQ(talk(engine, "kavanto-start_position\nkavanto-start_position 2\nkavanto-start_position\n"),
            "= 1\n\n= \n\n= 2\n\n");
  EXPECT_EQ(engine.referee().size(), 9);
  EXPECT_EQ(engine.referee().toMove(), colour::white);
  // The setup stones are part of the record, which is why it counts four before a move is played.
  // They are not moves of the game, so the undo below is refused.
  EXPECT_EQ(engine.referee().record().nmoves(), 4);
  EXPECT_EQ(engine.referee().position().at(5, 5), colour::white);
  // clear_board drops the setup and reports start position 0, but keeps the 9 x 9 size that came
  // with the setup.
  EXPECT_EQ(talk(engine, "undo\nclear_board\nkavanto-start_position\n"), "? cannot undo\n\n= \n\n= 0\n\n");
  EXPECT_EQ(engine.referee().size(), 9);
  EXPECT_EQ(engine.referee().record().nmoves(), 0);

  EXPECT_EQ(talk(engine, "kavanto-level\nkavanto-level 1\nkavanto-level\n"), "= 3\n\n= \n\n= 1\n\n");
  EXPECT_EQ(talk(engine, "kavanto-style\nkavanto-style aggressive\nkavanto-style\n"),
            "= defensive\n\n= \n\n= aggressive\n\n");
}

TEST(GtpEngineTest, GenmoveChoosesWithTheEnginesLevelAndStyle) {
  int seenLevel = -1, seenAggressive = -1;
  // The chooser notes the settings it is handed, which shows that level and style are read at the
  // time of genmove and not when the engine is built. Its point (1, 1) is the upper left corner,
  // A10 on ten rows.
  GtpEngine engine([&](board&, std::uint8_t colour, const PlayerSettings& settings) {
    seenLevel = settings.level;
    seenAggressive = settings.aggressive ? 1 : 0;
    return stone(colour, 1, 1);
  });
  EXPECT_EQ(talk(engine, "kavanto-level 2\nkavanto-style aggressive\ngenmove w\n"), "= \n\n= \n\n= A10\n\n");
  EXPECT_EQ(seenLevel, 2);
  EXPECT_EQ(seenAggressive, 1);
  EXPECT_EQ(engine.referee().position().at(1, 1), colour::white);
  EXPECT_EQ(engine.referee().toMove(), colour::black);
}

TEST(GtpEngineTest, GenmoveAnswersPassWhenTheChosenMoveIsRefused) {
  // E6 is a setup stone of the cross-cut.
  GtpEngine engine = scripted({stone(colour::black, 5, 5), stone(colour::black, 3, 3)});
  // The first scripted point is occupied, so the engine passes for black, and that pass enters the
  // game as a move. The second call takes the next point, (3, 3), which is C8 since 11 - 3 = 8.
  EXPECT_EQ(talk(engine, "genmove b\ngenmove b\n"), "= PASS\n\n= C8\n\n");
  ASSERT_EQ(engine.referee().moves().size(), 2u);
  EXPECT_EQ(engine.referee().moves()[0], stone(colour::black));
  EXPECT_EQ(engine.referee().moves()[1], stone(colour::black, 3, 3));
}

TEST(GtpEngineTest, FirstCaptureEndsTheGameAndAFrontEndMayPlayOn) {
  // The single scripted point is D7. It is still unused at the last genmove, so the earlier
  // genmove calls, made after the end, answered without asking the chooser.
  GtpEngine engine = scripted({stone(colour::white, 4, 4)});
  // White E5 of the cross-cut has the liberties D5 and E4.
  const std::string out = talk(engine,
                               "play b D5\n"
                               "play w A1\n"
                               "play b E4\n"  // takes white E5
                               "final_score\n"
                               "genmove w\n"
                               "genmove b\n"
                               "play w A2\n"
                               "play b A2\n"
                               "play b pass\n"
                               "final_score\n"
                               "undo\nundo\nundo\n"
                               "final_score\n"
                               "undo\n"
                               "final_score\n"
                               "genmove w\n");
  // After the capture the loser's genmove resigns and the winner's passes. Three moves follow the
  // end: black's pass from genmove, white A2 and black's pass. Three undos remove these and the
  // result stands; the fourth takes back E4 itself, so there is no score any more and white D7 is
  // an ordinary move.
  EXPECT_EQ(out,
            "= \n\n= \n\n= \n\n"
            "= B+1\n\n"
            "= resign\n\n"
            "= PASS\n\n"
            "= \n\n"
            "? illegal move: point is occupied: the game is over: black won by the first capture "
            "at E4\n\n"
            "= \n\n"
            "= B+1\n\n"
            "= \n\n= \n\n= \n\n"
            "= B+1\n\n"
            "= \n\n"
            "? cannot score\n\n"
            "= D7\n\n");
  // Taking back the capture has put white E5 on the board again: row 5 of ten is y = 6.
  EXPECT_EQ(engine.referee().position().at(5, 6), colour::white);
}

TEST(GtpEngineTest, MovesAfterTheEndFollowTheFrontEndsBoardAndKeepTheResult) {
  // A1 can take B1 because white already holds C1 and B2, its other neighbours. The score stays
  // B+1 after this second capture, as the first one settled it. Stones are listed row by row from
  // the top, so D4 comes before A2.
  GtpEngine engine = scripted();
  // Black takes white A1 in the corner of an empty 4 x 4 board; then ordinary
  // Go goes on: white takes black B1 back, which our rules would call a
  // repetition of nothing and a win for nobody.
  EXPECT_EQ(
      talk(engine,
           "boardsize 4\n"
           "play w A1\nplay b B1\nplay w C1\nplay b A2\n"  // A2 takes A1
           "play w B2\nplay b D4\nplay w A1\n"             // A1 takes B1
           "final_score\ncaptures black\ncaptures white\nlist_stones black\nlist_stones white\n"
           "genmove b\ngenmove w\n"),
      "= \n\n= \n\n= \n\n= \n\n= \n\n= \n\n= \n\n= \n\n"
      "= B+1\n\n= 1\n\n= 1\n\n= D4 A2\n\n= B2 A1 C1\n\n"
      "= PASS\n\n= resign\n\n");
  const Referee& r = engine.referee();
  EXPECT_EQ(r.moves().size(), 4u);
  // The four are B2, D4, A1 and the pass that genmove gave for black. White's resignation is an
  // answer but not a move.
  EXPECT_EQ(r.movesAfterEnd().size(), 4u);
  EXPECT_EQ(r.position().at(2, 4), colour::empty);
  // The record stops at the end of the game by the rules, so B1 is still black there, while
  // position() follows the front end's board, where it has been taken.
  EXPECT_EQ(r.record().current().at(2, 4), colour::black);
  EXPECT_EQ(r.toMove(), colour::white);
}

TEST(GtpEngineTest, MovesAfterTheEndRefuseSuicideAndRetakingAKoAtOnce) {
  // Kigo lets the engine judge the human's moves, as GNU Go does: after the
  // end a stone that would remove itself and the immediate retaking of a ko
  // were accepted, Kigo listed them and counted the suicide as white's prisoner.
  // On 5 x 5 black B3, C4, C2 and white D4, D2, E3 make a ko at C3/D3; white
  // D1 and E2 leave black no liberty at E1. Black D3 takes C3 and wins.
  GtpEngine engine = scripted();
  const std::string over = "the game is over: black won by the first capture at D3";
  // White C3 is refused at once but allowed after A1 and A5, since the board is then no longer the
  // one it would repeat. The same holds for black D3 after B1 and A2. Black takes C3 twice, at the
  // end of the game and with its last move, hence 2 captures; white takes D3 once.
  EXPECT_EQ(
      talk(engine,
           "boardsize 5\n"
           "play b B3\nplay w D4\nplay b C4\nplay w D2\nplay b C2\nplay w E3\n"
           "play w E2\nplay w D1\nplay w C3\nplay b D3\n"  // D3 takes C3: the end
           "play w C3\n"                                    // retaking the ko at once
           "play b E1\n"                                    // suicide
           "play w A1\nplay b A5\nplay w C3\n"              // after a move elsewhere: takes D3
           "play b D3\nplay b B1\nplay w A2\nplay b D3\n"    // at once no, later yes
           "captures black\ncaptures white\nlist_stones black\nlist_stones white\n"),
      "= \n\n= \n\n= \n\n= \n\n= \n\n= \n\n= \n\n= \n\n= \n\n= \n\n= \n\n"
      "? illegal move: repeats an earlier position: " + over + "\n\n"
      "? illegal move: suicide: " + over + "\n\n"
      "= \n\n= \n\n= \n\n"
      "? illegal move: repeats an earlier position: " + over + "\n\n"
      "= \n\n= \n\n= \n\n"
      "= 2\n\n= 1\n\n= A5 C4 B3 D3 C2 B1\n\n= D4 E3 A2 D2 E2 A1 D1\n\n");
  EXPECT_EQ(engine.referee().winner(), colour::black);
  // Refused moves leave no trace: of the nine tried after the end, A1, A5, C3, B1, A2 and D3
  // remain.
  EXPECT_EQ(engine.referee().movesAfterEnd().size(), 6u);
}

TEST(GtpEngineTest, TwoPassesDrawAndFinalScoreSaysSo) {
  GtpEngine engine = scripted();
  // The empty script supplies white's pass, the second in a row. Moves may go on after a draw as
  // well, so black A1 is accepted, and white is refused there only because the point is taken; the
  // score stays 0.
  EXPECT_EQ(
      talk(engine,
           "play b pass\ngenmove w\nfinal_score\ngenmove b\nplay b A1\nplay w A1\nfinal_score\n"),
      "= \n\n= PASS\n\n= 0\n\n= PASS\n\n= \n\n"
      "? illegal move: point is occupied: the game is over: a draw by two passes\n\n= 0\n\n");
}

TEST(GtpEngineTest, SelfCaptureWinsForTheOpponent) {
  GtpEngine engine = scripted();
  // Black A4 joins B4 and A3 and fills their last liberty: C4, B3 and A2 are white. The group of
  // three stones comes off, so white wins by 3 and black's genmove resigns.
  EXPECT_EQ(talk(engine,
                 "boardsize 4\n"
                 "play w C4\nplay w B3\nplay w A2\nplay b B4\nplay b A3\nplay w D1\n"
                 "play b A4\nfinal_score\ngenmove b\n"),
            "= \n\n= \n\n= \n\n= \n\n= \n\n= \n\n= \n\n= \n\n= W+3\n\n= resign\n\n");
}

TEST(GtpEngineTest, UndoTakesBackOneMoveAtATime) {
  GtpEngine engine = scripted();
  EXPECT_EQ(talk(engine, "play b A1\nplay w B1\nundo\nundo\nundo\n"),
            "= \n\n= \n\n= \n\n= \n\n? cannot undo\n\n");
  // The four stones left in the record are the setup of the default start position, which the
  // third undo could not touch.
  EXPECT_EQ(engine.referee().record().nmoves(), 4);
  EXPECT_EQ(engine.referee().toMove(), colour::black);
}

TEST(GtpEngineTest, RealMoveChoiceAlwaysAnswersALegalMove) {
  setTraceEnabled(false);
  for (int startPos : {1, 2, 3}) {
    GtpEngine::options options;
    // The three rounds pair start positions 1, 2 and 3 with levels 0, 1 and 2.
    options.startPos = startPos;
    options.level = startPos - 1;
    GtpEngine engine(chooseMove, options);
    // Both sides by the engine until the game ends; every answer must be legal.
    for (int move = 0; move < 400 && !engine.referee().over(); ++move) {
      const char* colour = engine.referee().toMove() == colour::black ? "b" : "w";
      const std::size_t before = engine.referee().moves().size();
      const std::string answer = engine.execute(std::string("genmove ") + colour);
      ASSERT_EQ(answer.substr(0, 2), "= ") << answer;
      // The count must grow by exactly one: a pass is a move and qualifies, whereas a resignation
      // would add nothing and fail here.
      ASSERT_EQ(engine.referee().moves().size(), before + 1) << answer;
    }
    EXPECT_TRUE(engine.referee().over());
  }
  setTraceEnabled(true);
}
}  // namespace

namespace {
TEST(GtpEngineTest, MasterLevelThinkingTimeAndSolver) {
  const exchange cases[] = {
      {"kavanto-think_ms\n", "= 250\n\n"},
      {"kavanto-think_ms 40\nkavanto-think_ms\n", "= \n\n= 40\n\n"},
      {"kavanto-think_ms 0\n", "? syntax error: kavanto-think_ms takes 1 to 600000\n\n"},
      {"kavanto-think_ms 600001\n", "? syntax error: kavanto-think_ms takes 1 to 600000\n\n"},
      {"kavanto-solve 0\n", "? syntax error: kavanto-solve takes seconds, 1 to 86400\n\n"},
      {"kavanto-solve x\n", "? syntax error: kavanto-solve takes seconds, 1 to 86400\n\n"},
      {"kavanto-level 4\nkavanto-level\n", "= \n\n= 4\n\n"},
      // Black B4 has one liberty left, C4, and white is to move: the solver takes it.
      {"boardsize 4\nclear_board\nplay b B2\nplay w B3\nplay b C3\nplay w A4\nplay b B4\nkavanto-solve 5\n",
       nullptr},
  };
  for (const exchange& c : cases) {
    GtpEngine engine = scripted();
    const std::string out = talk(engine, c.input);
    if (c.output) {
      EXPECT_EQ(out, c.output) << c.input;
    } else {
      // The reply also holds a node count, so only the verdict with its move and the closing words
      // are compared.
      EXPECT_NE(out.find("= win C4 "), std::string::npos) << out;
      EXPECT_NE(out.find(" nodes\n\n"), std::string::npos) << out;
    }
  }
}

TEST(GtpEngineTest, AnalyseAnswersMoveResultDepthAndNodes) {
  struct Case {
    const char* input;
    const char* pattern;  // the last answer
  };
  // The budgets 999 and 100000001 lie just outside the accepted range. In the last case white C4
  // has already taken B4, so there is nothing left to analyse.
  const Case cases[] = {
      {"kavanto-analyse 999\n", "\\? syntax error: kavanto-analyse takes nodes, 1000 to 100000000"},
      {"kavanto-analyse 100000001\n", "\\? syntax error: kavanto-analyse takes nodes, 1000 to 100000000"},
      {"kavanto-analyse x\n", "\\? syntax error: kavanto-analyse takes nodes, 1000 to 100000000"},
      // White to move takes B4 at C4: proven.
      {"boardsize 4\nclear_board\nplay b B2\nplay w B3\nplay b C3\nplay w A4\nplay b B4\n"
       "kavanto-analyse 20000\n",
       "= C4 win depth [0-9]+ [0-9]+ nodes"},
      {"boardsize 9\nclear_board\nkavanto-analyse 5000\n",
       "= [A-J][1-9] estimate [+-][0-9]+ depth [1-9][0-9]* [0-9]+ nodes"},
      {"boardsize 4\nclear_board\nplay b B2\nplay w B3\nplay b C3\nplay w A4\nplay b B4\n"
       "play w C4\nkavanto-analyse\n",
       "\\? the game is over"},
  };
  for (const Case& c : cases) {
    GtpEngine engine = scripted();
    const std::string out = talk(engine, c.input);
    // The text ends with the empty line of the last reply, at size - 2. Searching backwards from
    // size - 3 skips it and finds the end of the reply before, so the last reply starts two
    // characters later. With a single reply nothing is found and it starts at 0.
    const std::size_t last = out.rfind("\n\n", out.size() - 3);
    const std::string answer = out.substr(last == std::string::npos ? 0 : last + 2);
    // regex_match has to cover the whole reply, so text before or after the pattern fails too.
    EXPECT_TRUE(std::regex_match(answer, std::regex(std::string(c.pattern) + "\n\n"))) << c.input << out;
  }
}

TEST(GtpEngineTest, SearchCapBoundsEverySolveAndSearch) {
  GtpEngine::options settings;
  // The cap of 5 ms must win over both limits sent below, ten minutes per move and a day for the
  // solver.
  settings.searchCapMs = 5;
  settings.level = 4;
  GtpEngine engine(chooseMove, settings);
  const std::string out = talk(engine, "kavanto-think_ms 600000\nkavanto-solve 86400\ngenmove b\n");
  // Searching backwards from position 0 can only match at the very start, so this is a test for a
  // prefix. The solver gives up with unknown instead of running on.
  EXPECT_EQ(out.rfind("= \n\n= unknown ", 0), 0u) << out;
  // Even a search cut this short has to give a move that is then played.
  EXPECT_EQ(engine.referee().moves().size(), 1u);
  // The analysis asks for positions, not time; under the cap it reads the
  // fewest it takes, not the 1,500,000 it reads by default.
  const std::string analysed = talk(engine, "kavanto-analyse\n");
  std::smatch nodes;
  ASSERT_TRUE(std::regex_search(analysed, nodes, std::regex(" ([0-9]+) nodes\n\n$"))) << analysed;
  EXPECT_LE(std::stoull(nodes[1].str()), 2 * smallestAnalysisBudget) << analysed;
}

// The clock bounds every budget, a node budget too; where it does not cut
// the search, the node budget's move is the one it gives without a clock.
TEST(GtpEngineTest, TheClockBoundsANodeBudget) {
  using namespace std::chrono;
  GtpEngine::options settings;
  settings.level = 4;
  // Three million nodes are far more than the clock below allows, so the time has to end the
  // search.
  settings.nodeBudget = 3000000;
  for (const char* left : {"1", "0"}) {
    SCOPED_TRACE(left);
    GtpEngine engine(chooseMove, settings);
    talk(engine, std::string("boardsize 19\nclear_board\ntime_settings 1 0 0\ntime_left b ") + left + " 0\n");
    const auto before = steady_clock::now();
    const std::string out = talk(engine, "genmove b\n");
    // With one second or none left, the answer has to come well before a full second is gone.
    EXPECT_LT(steady_clock::now() - before, milliseconds(600)) << out;
    EXPECT_EQ(out.rfind("= ", 0), 0u) << out;
  }
  // Now the roles are swapped: 3000 nodes are used up long before an hour on the clock matters, so
  // both runs must choose the same three moves.
  settings.nodeBudget = 3000;
  std::string moves[2];
  for (int clocked = 0; clocked < 2; ++clocked) {
    GtpEngine engine(chooseMove, settings);
    moves[clocked] = talk(engine, std::string(clocked ? "time_settings 3600 0 0\n" : "") +
                                      "genmove b\ngenmove w\ngenmove b\n");
  }
  // The clocked run has one more reply at the front, the "= \n\n" for time_settings, and its four
  // characters are cut off before the comparison.
  EXPECT_EQ(moves[0], moves[1].substr(std::string("= \n\n").size()));
}

// The solver's time includes setting up its table.
TEST(GtpEngineTest, SolveKeepsToTheSecondsAsked) {
  using namespace std::chrono;
  GtpEngine engine = scripted();
  talk(engine, "boardsize 19\nclear_board\n");
  // The board is set up before the measurement starts, so the time covers the solver command
  // alone. An empty 19 x 19 board cannot be solved in a second, which forces the solver to use its
  // full time.
  const auto before = steady_clock::now();
  const std::string out = talk(engine, "kavanto-solve 1\n");
  const auto spent = steady_clock::now() - before;
  EXPECT_EQ(out.rfind("= unknown ", 0), 0u) << out;
  // The margin over the second asked for is 50 ms, so slow preparation outside the time limit
  // would show.
  EXPECT_LT(spent, milliseconds(1050));
}

TEST(GtpEngineTest, MasterLevelAnswersLegalMovesUntilTheGameEnds) {
  GtpEngine::options settings;
  settings.level = 4;
  // No clock is set, so the node budget ends each search. That is what makes the second game below
  // repeatable: a limit in time would depend on the speed of the machine.
  settings.nodeBudget = 3000;
  GtpEngine engine(chooseMove, settings);
  std::string out;
  // Black moves on even turns. out keeps the latest reply only, which is shown if the game has not
  // ended after 200 turns.
  for (int i = 0; i < 200 && !engine.referee().over(); ++i)
    out = talk(engine, i % 2 == 0 ? "genmove b\n" : "genmove w\n");
  EXPECT_TRUE(engine.referee().over()) << out;
  // The same node budget replays the same game.
  GtpEngine again(chooseMove, settings);
  for (int i = 0; i < 200 && !again.referee().over(); ++i)
    talk(again, i % 2 == 0 ? "genmove b\n" : "genmove w\n");
  EXPECT_EQ(again.referee().moves(), engine.referee().moves());
}
}  // namespace
