/*
 * Checks parseMatchOptions, which turns a list of words into either a MatchOptions or a string
 * with the message of a mistake. Accepted input is compared through fieldsOf with defaults that
 * the case's lambda has changed, so an option that touches a second field fails too. Refused input
 * is compared with its exact message. The tables hold ends of ranges and values just beyond them,
 * so a changed limit or wording needs a change here as well.
 */
#include "match/match_options.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace {
using words = std::vector<std::string_view>;

// Every field, so that a case also shows that nothing else changed.
auto fieldsOf(const MatchOptions& o) {
  // The tuple brings the == that the comparisons use and holds copies, so it outlives a temporary
  // argument such as the lambda's result in the defaults test. A field left out here goes unseen
  // by the option table, so a new option needs its field added.
  return std::tuple(o.players, o.games, o.jobs, o.seed, o.timeoutSeconds, o.sgfFolder,
                    o.openingMoves, o.guard, o.trace, o.quiet, o.trainSteps, o.trainGames,
                    o.verifyGames, o.trainBudget.thinkMs, o.trainBudget.nodeBudget, o.trainOut,
                    o.trainPairs, o.trainCurvePairs, o.trainElo, o.trainRidge, o.trainSearchNodes,
                    o.help, o.version, o.sprt);
}

TEST(MatchOptionsTest, DefaultsAreTheOnesTheHelpNames) {
  const auto parsed = parseMatchOptions({"builtin", "gnugo --mode gtp"});
  ASSERT_TRUE(std::holds_alternative<MatchOptions>(parsed));
  const MatchOptions& options = std::get<MatchOptions>(parsed);
  EXPECT_EQ(options.players, (std::vector<std::string>{"builtin", "gnugo --mode gtp"}));
  EXPECT_EQ(options.games, 6);
  // nullopt keeps "not given" apart from a given zero: --seed 0 and --opening 0 below must set
  // their fields to 0.
  EXPECT_EQ(options.jobs, std::nullopt);
  EXPECT_EQ(options.seed, std::nullopt);
  EXPECT_EQ(options.timeoutSeconds, 60);
  EXPECT_EQ(options.openingMoves, std::nullopt);
  EXPECT_EQ(options.trainSteps, 0);
  EXPECT_EQ(options.trainGames, 700);
  EXPECT_EQ(options.trainPairs, 2000);
  EXPECT_EQ(options.trainCurvePairs, 200);
  EXPECT_EQ(options.trainElo, 10.0);
  EXPECT_EQ(options.trainRidge, 0.001);
  EXPECT_EQ(options.trainSearchNodes, 60000u);
  EXPECT_EQ(options.verifyGames, 100);
  EXPECT_EQ(options.trainBudget.nodeBudget, 20000u);
  // The literals above fail when a default changes. This comparison shows that reading two players
  // leaves every other listed field as a default-constructed MatchOptions has it.
  EXPECT_EQ(fieldsOf(options), fieldsOf([] {
              MatchOptions expected;
              expected.players = {"builtin", "gnugo --mode gtp"};
              return expected;
            }()));
}

struct optionCase {
  // These are string_views into literals, which live as long as the program, so the table need not
  // own the text.
  words args;
  std::function<void(MatchOptions&)> change;  // from the defaults with players "a" and "b"
};

// Options may stand before the players or between them, and a repeated option keeps its last
// value: -n 3 -n 4 gives 4. Both ends of a range are accepted, such as 1 and 1000000 for --games.
TEST(MatchOptionsTest, EachOptionSetsItsOwnField) {
  const optionCase cases[] = {
      {{"-n", "1", "a", "b"}, [](MatchOptions& o) { o.games = 1; }},
      {{"a", "--games", "1000000", "b"}, [](MatchOptions& o) { o.games = 1000000; }},
      {{"-j", "1024", "a", "b"}, [](MatchOptions& o) { o.jobs = 1024; }},
      {{"--jobs", "1", "a", "b"}, [](MatchOptions& o) { o.jobs = 1; }},
      {{"--seed", "0", "a", "b"}, [](MatchOptions& o) { o.seed = 0u; }},
      {{"--seed", "4294967295", "a", "b"}, [](MatchOptions& o) { o.seed = 4294967295u; }},
      {{"--timeout", "0.5", "a", "b"}, [](MatchOptions& o) { o.timeoutSeconds = 0.5; }},
      {{"--timeout", "86400", "a", "b"}, [](MatchOptions& o) { o.timeoutSeconds = 86400; }},
      {{"--sgf", "games", "a", "b"}, [](MatchOptions& o) { o.sgfFolder = "games"; }},
      // A value is taken as it stands, even when it looks like an option.
      {{"--sgf", "--quiet", "a", "b"}, [](MatchOptions& o) { o.sgfFolder = "--quiet"; }},
      {{"--opening", "0", "a", "b"}, [](MatchOptions& o) { o.openingMoves = 0; }},
      {{"--opening", "100", "a", "b"}, [](MatchOptions& o) { o.openingMoves = 100; }},
      {{"--guard", "a", "b"}, [](MatchOptions& o) { o.guard = true; }},
      {{"--trace", "a", "b"}, [](MatchOptions& o) { o.trace = true; }},
      {{"--quiet", "a", "b"}, [](MatchOptions& o) { o.quiet = true; }},
      {{"-n", "3", "-n", "4", "a", "b"}, [](MatchOptions& o) { o.games = 4; }},
      // A lone dash is no option.
      {{"-", "b"},
       [](MatchOptions& o) {
         o.players = {"-", "b"};
       }},
      {{"--train", "1"},
       [](MatchOptions& o) {
         // Training takes no players, so the preset "a" and "b" have to go.
         o.players = {};
         o.trainSteps = 1;
       }},
      {{"--train", "5", "--train-games", "1000000", "--verify", "0", "--train-out", "sets.ini"},
       [](MatchOptions& o) {
         o.players = {};
         o.trainSteps = 5;
         o.trainGames = 1000000;
         o.verifyGames = 0;
         o.trainOut = "sets.ini";
       }},
      {{"--train", "1", "--train-budget", "300"},
       [](MatchOptions& o) {
         o.players = {};
         o.trainSteps = 1;
         // The default budget is 20000 nodes, so a plain number has to do two things: 300 sets
         // thinkMs and also clears nodeBudget. With the n prefix, as in n500 below, the number is
         // the node count and thinkMs keeps its default.
         o.trainBudget.nodeBudget = 0;
         o.trainBudget.thinkMs = 300;
       }},
      {{"--train", "1", "--train-budget", "n500", "--opening", "3", "-j", "2", "--seed", "9"},
       [](MatchOptions& o) {
         o.players = {};
         o.trainSteps = 1;
         o.trainBudget.nodeBudget = 500;
         o.openingMoves = 3;
         o.jobs = 2;
         o.seed = 9u;
       }},
      // A sequential test plays until it decides, at most 20000 games unless told.
      {{"--sprt", "0", "10", "a", "b"},
       [](MatchOptions& o) {
         // The two 0.05 are alpha and beta, in that order, when neither is given.
         o.sprt = SprtSettings{0, 10, 0.05, 0.05};
         o.games = 20000;
       }},
      {{"--sprt-beta", "0.1", "-n", "500", "--sprt", "-2.5", "+7.5", "--sprt-alpha", "0.01", "a", "b"},
       [](MatchOptions& o) {
         // Here --sprt-beta and -n come before --sprt, so what --sprt fills in must not overwrite
         // them: games stays 500 instead of 20000 and beta 0.1 instead of 0.05. A plus sign is
         // accepted in +7.5, though -n refuses +5.
         o.sprt = SprtSettings{-2.5, 7.5, 0.01, 0.1};
         o.games = 500;
       }},
      {{"--train", "1", "--train-pairs", "1", "--train-curve", "0", "--train-elo", "400",
        "--train-ridge", "0.5", "--train-search", "0"},
       [](MatchOptions& o) {
         o.players = {};
         o.trainSteps = 1;
         o.trainPairs = 1;
         o.trainCurvePairs = 0;
         o.trainElo = 400;
         o.trainRidge = 0.5;
         o.trainSearchNodes = 0;
       }},
      // Training options without --train leave a match of two players.
      {{"--train-games", "2", "--verify", "7", "a", "b"},
       [](MatchOptions& o) {
         o.trainGames = 2;
         o.verifyGames = 7;
       }},
  };
  for (const optionCase& c : cases) {
    MatchOptions expected;
    expected.players = {"a", "b"};
    c.change(expected);
    const auto parsed = parseMatchOptions(c.args);
    // The text after << is evaluated only when the assertion fails, and then the variant does hold
    // the string; on success this std::get would throw.
    ASSERT_TRUE(std::holds_alternative<MatchOptions>(parsed))
        << c.args.front() << ": " << std::get<std::string>(parsed);
    EXPECT_EQ(fieldsOf(std::get<MatchOptions>(parsed)), fieldsOf(expected)) << c.args.front();
  }
}

// The first of the two words ends the reading. The unknown --bogus after -h and the out-of-range
// -n 0 after --version go unreported, players are not asked for, and --version --help sets version
// alone. A mistake that comes earlier still wins, as --bogus --help shows in the table of errors.
TEST(MatchOptionsTest, HelpAndVersionEndTheReading) {
  const struct {
    words args;
    bool help, version;
  } cases[] = {
      {{"--help"}, true, false},
      {{"-h", "--bogus"}, true, false},
      {{"-n", "3", "--version", "-n", "0"}, false, true},
      {{"--version", "--help"}, false, true},
  };
  for (const auto& c : cases) {
    const auto parsed = parseMatchOptions(c.args);
    ASSERT_TRUE(std::holds_alternative<MatchOptions>(parsed)) << c.args.front();
    EXPECT_EQ(std::get<MatchOptions>(parsed).help, c.help) << c.args.front();
    EXPECT_EQ(std::get<MatchOptions>(parsed).version, c.version) << c.args.front();
  }
}

struct errorCase {
  words args;
  // Compared whole. It names the long option even when the short one was typed: -n 1000001 is
  // reported as --games.
  const char* message;
};

// An option at the end without its value gets the same message as one with a bad value. Mistakes
// that depend on several words, such as --sprt-alpha without --sprt, can be judged only after the
// last word, because --sprt may still follow.
TEST(MatchOptionsTest, RefusesWithTheFirstMistake) {
  // nan has its own cases because every ordered comparison with it is false: a check for "below
  // the low end or above the high end" would let it through.
  const errorCase cases[] = {
      {{}, "two players are needed"},
      {{"builtin"}, "two players are needed"},
      {{"a", "b", "c"}, "two players are needed"},
      {{"a", "b", "-n"}, "--games needs a number from 1 to 1000000"},
      {{"--games", "0", "a", "b"}, "--games needs a number from 1 to 1000000"},
      {{"-n", "1000001", "a", "b"}, "--games needs a number from 1 to 1000000"},
      {{"-n", "+5", "a", "b"}, "--games needs a number from 1 to 1000000"},
      {{"-n", " 5", "a", "b"}, "--games needs a number from 1 to 1000000"},
      {{"-n", "99999999999999999999", "a", "b"}, "--games needs a number from 1 to 1000000"},
      {{"-j", "x", "a", "b"}, "--jobs needs a number from 1 to 1024"},
      {{"--jobs", "1025", "a", "b"}, "--jobs needs a number from 1 to 1024"},
      {{"--seed", "-1", "a", "b"}, "--seed needs a number from 0 to 4294967295"},
      {{"--seed", "4294967296", "a", "b"}, "--seed needs a number from 0 to 4294967295"},
      {{"--timeout", "0", "a", "b"}, "--timeout needs seconds above 0 (at most 86400)"},
      {{"--timeout", "-1", "a", "b"}, "--timeout needs seconds above 0 (at most 86400)"},
      {{"--timeout", "86400.5", "a", "b"}, "--timeout needs seconds above 0 (at most 86400)"},
      {{"--timeout", "nan", "a", "b"}, "--timeout needs seconds above 0 (at most 86400)"},
      {{"--timeout", "5s", "a", "b"}, "--timeout needs seconds above 0 (at most 86400)"},
      {{"a", "b", "--timeout"}, "--timeout needs seconds above 0 (at most 86400)"},
      {{"--sgf", "", "a", "b"}, "--sgf needs a folder"},
      {{"a", "b", "--sgf"}, "--sgf needs a folder"},
      {{"--opening", "101", "a", "b"}, "--opening needs a number from 0 to 100"},
      {{"--opening", "-1", "a", "b"}, "--opening needs a number from 0 to 100"},
      {{"--train", "0"}, "--train needs a number from 1 to 1000000"},
      {{"--train"}, "--train needs a number from 1 to 1000000"},
      {{"--train-games", "0"}, "--train-games needs a number from 1 to 1000000"},
      {{"--verify", "-1"}, "--verify needs a number from 0 to 1000000"},
      {{"--verify", "1000001"}, "--verify needs a number from 0 to 1000000"},
      {{"--train-budget", "fast"}, "--train-budget needs milliseconds or nN (nodes)"},
      {{"--train-budget"}, "--train-budget needs milliseconds or nN (nodes)"},
      {{"--train-out", ""}, "--train-out needs a file"},
      {{"--train-out"}, "--train-out needs a file"},
      {{"--train-pairs", "0"}, "--train-pairs needs a number from 1 to 1000000"},
      {{"--train-curve", "-1"}, "--train-curve needs a number from 0 to 1000000"},
      {{"--train-elo", "0"}, "--train-elo needs a number from 1 to 400"},
      {{"--train-ridge", "-0.1"}, "--train-ridge needs a number from 0 to 1000000"},
      {{"--train-ridge", "nan"}, "--train-ridge needs a number from 0 to 1000000"},
      {{"--train-search", "x"}, "--train-search needs a number from 0 to 100000000"},
      {{"--train", "2", "builtin"}, "--train takes no players"},
      {{"--sprt", "10", "0", "a", "b"}, "--sprt needs two Elo differences ELO0 < ELO1 from -1000 to 1000"},
      {{"--sprt", "5", "5", "a", "b"}, "--sprt needs two Elo differences ELO0 < ELO1 from -1000 to 1000"},
      {{"--sprt", "0", "1001", "a", "b"}, "--sprt needs two Elo differences ELO0 < ELO1 from -1000 to 1000"},
      {{"--sprt", "nan", "10", "a", "b"}, "--sprt needs two Elo differences ELO0 < ELO1 from -1000 to 1000"},
      {{"--sprt", "+-5", "10", "a", "b"}, "--sprt needs two Elo differences ELO0 < ELO1 from -1000 to 1000"},
      {{"--sprt", "0", "10e", "a", "b"}, "--sprt needs two Elo differences ELO0 < ELO1 from -1000 to 1000"},
      {{"a", "b", "--sprt", "0"}, "--sprt needs two Elo differences ELO0 < ELO1 from -1000 to 1000"},
      {{"--sprt-alpha", "0", "a", "b"}, "--sprt-alpha needs a chance above 0 and below 0.5"},
      {{"--sprt-beta", "0.5", "a", "b"}, "--sprt-beta needs a chance above 0 and below 0.5"},
      {{"--sprt-alpha", "0.05", "a", "b"}, "--sprt-alpha and --sprt-beta need --sprt"},
      {{"--train", "3", "--sprt", "0", "10"}, "--sprt is for matches, not --train"},
      {{"--bogus", "a", "b"}, "unknown option '--bogus'"},
      {{"a", "b", "-x"}, "unknown option '-x'"},
      // Reading stops at the first mistake, before players are counted.
      {{"--bogus", "-n", "0"}, "unknown option '--bogus'"},
      {{"-n", "0", "--bogus"}, "--games needs a number from 1 to 1000000"},
      {{"--bogus", "--help"}, "unknown option '--bogus'"},
  };
  for (const errorCase& c : cases) {
    const auto parsed = parseMatchOptions(c.args);
    // Failures print the expected message, not the first word as in the other tests: the first
    // case has no words, and front() of an empty vector is undefined.
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.message;
    EXPECT_EQ(std::get<std::string>(parsed), c.message);
  }
}
}  // namespace
