// The commands Go front ends send besides the core of GTP: handicap, clock,
// GNU Go's board queries, hints and scoring.

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "gtp/gtp_engine.h"
#include "gtp/gtp_gnugo.h"
#include "gtp/gtp_sgf.h"
#include "gtp/gtp_time.h"

namespace {

// The lambda is not mutable, so it could not advance a plain counter it had captured. The counter
// lives behind a shared pointer instead, and copies of the chooser go on from the same place in
// the list. When the points run out it passes.
GtpEngine engineWith(std::vector<stone> points = {}) {
  auto next = std::make_shared<std::size_t>(0);
  return GtpEngine([points, next](board&, std::uint8_t colour, const PlayerSettings&) {
    if (*next >= points.size()) return stone(colour::empty);
    const stone p = points[(*next)++];
    return stone(colour, p.x, p.y);
  });
}

// The answers to the lines, each without its closing empty line.
std::vector<std::string> answers(GtpEngine& engine, const std::string& lines) {
  std::vector<std::string> list;
  std::istringstream in(lines);
  for (std::string line; std::getline(in, line);) {
    // execute takes one line and returns its reply as a string, without the streams that run reads
    // and writes.
    std::string answer = engine.execute(line);
    // A line without a reply adds no entry, so positions in the list count replies and not lines.
    if (answer.empty()) continue;
    // The two characters cut off are the newline that ends the reply's text and the one that forms
    // the empty line.
    list.push_back(answer.substr(0, answer.size() - 2));
  }
  return list;
}

// Uses a new engine with an empty script. At least one line must draw a reply, because back() on
// an empty vector is undefined.
std::string lastAnswer(const std::string& lines) {
  GtpEngine engine = engineWith();
  return answers(engine, lines).back();
}

struct Case {
  const char* lines;
  const char* answer;  // of the last line
};

TEST(GtpFrontEndCommands, HandicapStonesAsGtpPlacesThem) {
  // The corner stones stand on the third line on 9 x 9 and 10 x 10 and on the fourth on 13 x 13
  // and 19 x 19. The lists do not simply grow: five stones end with the centre K10, six leave it
  // out for the sides D10 and Q10. The default start position has stones on it, so cases that need
  // an empty board send boardsize first.
  const Case cases[] = {
      {"boardsize 19\nfixed_handicap 2", "= D4 Q16"},
      {"boardsize 19\nfixed_handicap 5", "= D4 Q16 D16 Q4 K10"},
      {"boardsize 19\nfixed_handicap 6", "= D4 Q16 D16 Q4 D10 Q10"},
      {"boardsize 19\nfixed_handicap 9", "= D4 Q16 D16 Q4 D10 Q10 K4 K16 K10"},
      {"boardsize 9\nfixed_handicap 5", "= C3 G7 C7 G3 E5"},
      {"boardsize 10\nfixed_handicap 4", "= C3 H8 C8 H3"},
      {"boardsize 13\nfixed_handicap 3", "= D4 K10 D10"},
      {"boardsize 10\nfixed_handicap 5", "? invalid number of stones"},  // no centre on even boards
      {"boardsize 7\nfixed_handicap 5", "? invalid number of stones"},
      {"boardsize 6\nfixed_handicap 2", "? invalid number of stones"},
      {"boardsize 9\nfixed_handicap 1", "? invalid number of stones"},
      {"boardsize 9\nfixed_handicap 10", "? invalid number of stones"},
      {"boardsize 9\nfixed_handicap two",
       "? syntax error: fixed_handicap takes a number of stones"},
      {"fixed_handicap 2", "? board not empty"},  // the cross-cut of --start 1
      {"boardsize 9\nplay b A1\nfixed_handicap 2", "? board not empty"},
      {"boardsize 9\nfixed_handicap 2\nfixed_handicap 2", "? board not empty"},
      {"boardsize 9\nplace_free_handicap 4", "= C3 G7 C7 G3"},
      {"boardsize 9\nplace_free_handicap 81", "? invalid number of stones"},
      {"boardsize 9\nset_free_handicap A1 J9 E5", "= "},
      {"boardsize 9\nset_free_handicap A1", "? bad vertex list"},
      {"boardsize 9\nset_free_handicap A1 A1", "? bad vertex list"},
      {"boardsize 9\nset_free_handicap A1 pass", "? bad vertex list"},
      {"boardsize 9\nset_free_handicap A1 K9", "? bad vertex list"},  // off the board
      {"boardsize 9\nset_free_handicap A1 I5", "? syntax error: invalid vertex"},
      {"set_free_handicap A1 B2", "? board not empty"},
  };
  for (const Case& c : cases) EXPECT_EQ(lastAnswer(c.lines), c.answer) << c.lines;
}

TEST(GtpFrontEndCommands, HandicapStonesStayThroughUndoAndWhiteMovesNext) {
  GtpEngine engine = engineWith({stone(colour::white, 1, 1)});
  // The first undo takes back white A9, the second finds only handicap stones and is refused. They
  // are listed as G7 C3, from the top row down, although they were set as C3 G7.
  EXPECT_EQ(
      answers(engine,
              "boardsize 9\nset_free_handicap C3 G7\ngenmove w\nlist_stones black\nundo\nundo\n"
              "list_stones black\nlist_stones white"),
      (std::vector<std::string>{"= ", "= ", "= A9", "= G7 C3", "= ", "? cannot undo", "= G7 C3",
                                "= "}));
  EXPECT_EQ(engine.referee().toMove(), colour::white);
  EXPECT_EQ(engine.referee().handicap().size(), 2u);
}

TEST(GtpFrontEndCommands, FreeHandicapSpreadsAsManyStonesAsAsked) {
  GtpEngine engine = engineWith();
  // 24 stones leave a single point of the 25 free, the most that can be placed without filling the
  // board. A full board is refused, as the case of 81 stones on 9 x 9 shows.
  const std::string answer = answers(engine, "boardsize 5\nplace_free_handicap 24").back();
  ASSERT_EQ(answer.substr(0, 2), "= ");
  std::istringstream words(answer.substr(2));
  // The set drops duplicates, so a size of 24 proves that the points differ.
  std::set<std::string> points;
  for (std::string w; words >> w;) points.insert(w);
  EXPECT_EQ(points.size(), 24u);
  // On 5 x 5 there is no fixed placement: the first stone takes the centre.
  EXPECT_EQ(answer.substr(2, 3), "C3 ");
}

TEST(GtpFrontEndCommands, ClockCommandsAreCheckedAndKept) {
  // Zero is accepted for each number, while negative and fractional values are refused with the
  // same message as a missing argument.
  const Case cases[] = {
      {"time_settings 600 30 5", "= "},
      {"time_settings 0 0 0", "= "},
      {"time_settings 600 30",
       "? syntax error: time_settings takes main time, byo-yomi time and stones"},
      {"time_settings 600 -1 5",
       "? syntax error: time_settings takes main time, byo-yomi time and stones"},
      {"time_settings 600 30.5 5",
       "? syntax error: time_settings takes main time, byo-yomi time and stones"},
      {"time_left white 600 0", "= "},
      {"time_left b 12 3", "= "},
      {"time_left red 12 3", "? syntax error: time_left takes a colour, seconds and stones"},
      {"time_left b 12", "? syntax error: time_left takes a colour, seconds and stones"},
      {"time_left b -12 0", "? syntax error: time_left takes a colour, seconds and stones"},
  };
  for (const Case& c : cases) EXPECT_EQ(lastAnswer(c.lines), c.answer) << c.lines;

  GtpEngine engine = engineWith();
  // The order is the point here: black's 5 seconds come before time_settings and are discarded,
  // the 40 come after it and stay.
  answers(engine, "time_left b 5 0\ntime_settings 1800 60 10\ntime_left black 40 4");
  // The asserts stop the test before an empty optional is dereferenced.
  ASSERT_TRUE(engine.clock().settings);
  EXPECT_EQ(engine.clock().settings->mainSeconds, 1800);
  EXPECT_EQ(engine.clock().settings->byoYomiStones, 10);
  ASSERT_TRUE(engine.clock().black);
  EXPECT_EQ(engine.clock().black->seconds, 40);
  EXPECT_FALSE(engine.clock().white);  // time_settings forgot the earlier time_left
}

TEST(GtpFrontEndCommands, MoveBudgetFollowsTheClock) {
  struct Budget {
    std::optional<TimeSettings> settings;
    std::optional<TimeLeft> black;
    // Empty means that no limit applies, which is not the same as 0, where no time is left at all.
    std::optional<int> ms;
  };
  // With 600 seconds of main time the budget is 600 / 30 = 20 seconds, and with 60 left it is 2.
  // In byo-yomi 100 seconds for 20 stones give 5 seconds each. Byo-yomi time with zero stones
  // means no limit, but three zeros are a clock that has run out.
  const Budget cases[] = {
      {std::nullopt, std::nullopt, std::nullopt},              // no clock
      {TimeSettings{0, 30, 0}, TimeLeft{5, 0}, std::nullopt},  // GTP's "no limit"
      {TimeSettings{600, 0, 0}, std::nullopt, 20000},          // main time not yet told: all of it
      {TimeSettings{600, 0, 0}, TimeLeft{60, 0}, 2000},        // a thirtieth of what is left
      {TimeSettings{600, 300, 25}, TimeLeft{100, 20}, 5000},  // byo-yomi: over the stones still due
      {TimeSettings{0, 0, 0}, TimeLeft{0, 0}, 0},
  };
  for (const Budget& c : cases) {
    GtpClock clock;
    clock.settings = c.settings;
    clock.black = c.black;
    EXPECT_EQ(moveBudgetMs(clock, colour::black), c.ms);
  }
}

TEST(GtpFrontEndCommands, GnuGoLevelsMapOntoOurs) {
  struct Level {
    int gnuGo;
    int started;  // the level the engine was started at
    int ours;
  };
  // The steps are at 3, 6 and 9: up to 2 gives level 0, 3 to 5 gives 1, 6 to 8 gives 2 and from 9
  // on it is 3, or 4 for an engine started at 4. Values such as -3 and 99 fall into the outer
  // steps.
  const Level levels[] = {
      {-3, 3, 0}, {0, 3, 0}, {2, 3, 0}, {3, 3, 1},  {5, 3, 1}, {6, 3, 2},
      {8, 3, 2},  {9, 3, 3}, {10, 3, 3}, {99, 3, 3},
      // Started at the searching level, the strongest settings keep it.
      {9, 4, 4},  {10, 4, 4}, {99, 4, 4}, {8, 4, 2}, {0, 4, 0},
      // Started lower, the front end's setting wins.
      {10, 0, 3}, {10, 2, 3},
  };
  for (const Level& l : levels)
    EXPECT_EQ(levelForGnuGoLevel(l.gnuGo, l.started), l.ours) << l.gnuGo << " from " << l.started;
  GtpEngine engine = engineWith();
  // GNU Go's level 4 becomes level 1. The two refused commands leave that level as it was, as the
  // last query shows.
  EXPECT_EQ(answers(engine, "level 4\nkavanto-level\nlevel\nlevel high\nkavanto-level"),
            (std::vector<std::string>{"= ", "= 1", "? syntax error: level takes a whole number",
                                      "? syntax error: level takes a whole number", "= 1"}));
}

TEST(GtpFrontEndCommands, KigoStrengthKeepsTheSearchingLevelAskedOnTheCommandLine) {
  // Kigo sends "level 10" (its slider at "Strong") before every genmove;
  // kavanto-gtp --level 4 went on playing level 3.
  GtpEngine::options options;
  options.level = 4;
  GtpEngine engine([](board&, std::uint8_t, const PlayerSettings&) { return stone(colour::empty); },
                   options);
  // Level 7 lowers the engine to 2, and level 10 brings it back to 4. In the last three lines the
  // same happens after kavanto-level 1, so the mapping goes by the level at the start and not by
  // the current one.
  EXPECT_EQ(answers(engine, "level 10\nkavanto-level\nlevel 7\nkavanto-level\nlevel 10\n"
                            "kavanto-level\nkavanto-level 1\nlevel 10\nkavanto-level"),
            (std::vector<std::string>{"= ", "= 4", "= ", "= 2", "= ", "= 4", "= ", "= ", "= 4"}));
}

TEST(GtpFrontEndCommands, BoardQueriesAndScoringUnderFirstCapture) {
  // On 4 x 4 white A4 sits in the corner next to black B4; the chooser has
  // one move (C2), then only passes, which a hint leaves out.
  GtpEngine engine = engineWith({stone(colour::black, 3, 3)});
  // While the game is open, all stones count as alive, and the 16 - 3 = 13 empty points are dame,
  // since territory means nothing under first capture. reg_genmove answers C2 without playing it,
  // so the last list of black stones is unchanged. It does use up the script, which leaves both
  // hints empty.
  EXPECT_EQ(
      answers(engine,
              "boardsize 4\nplay b B4\nplay w A4\nplay b D1\n"
              "list_stones black\nlist_stones white\nlist_stones\ncaptures white\n"
              "estimate_score\nfinal_status_list dead\nfinal_status_list alive\n"
              "final_status_list dame\nfinal_status_list black_territory\nfinal_status_list lost\n"
              "reg_genmove b\ntop_moves_black\ntop_moves_white\nlist_stones black"),
      (std::vector<std::string>{"= ", "= ", "= ", "= ", "= B4 D1", "= A4",
                                "? syntax error: list_stones takes a colour", "= 0", "= 0", "= ",
                                "= A4\nB4\nD1", "= C4 D4 A3 B3 C3 D3 A2 B2 C2 D2 A1 B1 C1", "= ",
                                "? syntax error: final_status_list takes alive, dead, seki, "
                                "black_territory, white_territory or dame",
                                "= C2", "= ", "= ", "= B4 D1"}));

  // A3 takes white A4: the game is over and the queries say so.
  EXPECT_EQ(answers(engine,
                    "play b A3\ncaptures black\ncaptures white\nestimate_score\ntop_moves_white\n"
                    "reg_genmove w\nreg_genmove b\nfinal_status_list alive"),
            (std::vector<std::string>{"= ", "= 1", "= 0", "= B+1", "= ", "= resign", "= PASS",
                                      "= B4\nA3\nD1"}));
}

TEST(GtpFrontEndCommands, TheRefusalAfterTheEndSaysWhoWonAndHow) {
  // The reason for the refusal comes first, then how the game ended. In the second case black A4
  // fills the last liberty of its own group A4, B4 and A3, so white wins by black's move. In the
  // board shown, A4 is empty because the capture at A3 removed it.
  const Case cases[] = {
      {"boardsize 4\nplay w A4\nplay b B4\nplay b A3\nplay w A3",
       "? illegal move: point is occupied: the game is over: black won by the first capture at A3"},
      {"boardsize 4\nplay w C4\nplay w B3\nplay w A2\nplay b B4\nplay b A3\nplay w D1\nplay b "
       "A4\nplay w C4",
       "? illegal move: point is occupied: the game is over: white won, black's move at A4 removed "
       "its own stones"},
      {"boardsize 4\nplay w A4\nplay b B4\nplay b A3\nplay w E9",
       "? illegal move: off the board: the game is over: "
       "black won by the first capture at A3"},
      {"boardsize 4\nplay w A4\nplay b B4\nplay b A3\nshowboard",
       "= \n    A B C D\n  4 . X . . 4\n  3 X . . . 3\n  2 . . . . 2\n  1 . . . . 1\n    A B C D\n"
       "the game is over: black won by the first capture at A3"},
  };
  for (const Case& c : cases) EXPECT_EQ(lastAnswer(c.lines), c.answer) << c.lines;
}

TEST(GtpFrontEndCommands, PrintsgfWritesTheGameByTheRulesWithTheEnginesVersion) {
  GtpEngine::options options;
  options.version = "2.5";
  GtpEngine engine([](board&, std::uint8_t colour, const PlayerSettings&) { return stone(colour); },
                   options);
  // The SGF commands are added to the engine from outside, which has to happen before printsgf is
  // sent.
  registerSgfCommands(engine);
  // Black A3 takes white A4; the moves after it are the front end's, not the game's.
  const std::vector<std::string> a = answers(
      engine,
      "boardsize 4\nplay w A4\nplay b B4\nplay b A3\nplay w D1\nplay b D2\nversion\nprintsgf");
  // boardsize and the five moves give replies 0 to 5, so version is reply 6 and printsgf reply 7.
  EXPECT_EQ(a[6], "= 2.5");
  const std::string& sgf = a[7];
  EXPECT_NE(sgf.find("AP[Kavanto:2.5]"), std::string::npos) << sgf;
  EXPECT_NE(sgf.find("RE[B+]"), std::string::npos) << sgf;
  // SGF letters count columns from the left and rows from the top. A3 on four rows is the first
  // column and second row, hence ab.
  EXPECT_NE(sgf.find(";B[ab]"), std::string::npos) << sgf;
  // dd and dc would be D1 and D2, the two moves played after the capture.
  EXPECT_EQ(sgf.find("[dd]"), std::string::npos) << sgf;
  EXPECT_EQ(sgf.find("[dc]"), std::string::npos) << sgf;
}

}  // namespace
