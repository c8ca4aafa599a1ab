/*
 * Runs word lists through parseGtpOptions and checks which alternative of the returned variant
 * comes back, a filled GtpOptions or the text of a refusal. Accepted cases give their expected
 * result as a change to a default-constructed GtpOptions, and both objects are compared through
 * one tuple of fields. Refused cases compare the full message. The defaults are pinned as literals
 * in a test of their own, since expectations built from a default object move along with it.
 */
#include "gtp/gtp_options.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace {
using words = std::vector<std::string_view>;

// Every field the command line reaches, so that a case also shows that
// nothing else changed.
auto fieldsOf(const GtpOptions& o) {
  const GtpEngine::options& e = o.engine;
  // The tuple holds copies and compares in one step. An option whose field is left out here could
  // change unnoticed in the cases below.
  return std::tuple(e.level, e.aggressive, e.startPos, e.thinkMs, e.nodeBudget, e.boardSize,
                    e.searchCapMs, o.seed, o.trace, o.help, o.version);
}

struct optionCase {
  words args;
  std::function<void(GtpOptions&)> change;  // from the defaults
};

TEST(GtpOptionsTest, EachOptionSetsItsOwnField) {
  // Numeric rows use the ends of a range, such as 0 and 4 for --level; 9223372036854775807 is the
  // largest signed 64-bit value. A repeated --style shows that the later word wins: defensive
  // brings the flag back to its default.
  const optionCase cases[] = {
      {{}, [](GtpOptions&) {}},
      {{"--level", "0"}, [](GtpOptions& o) { o.engine.level = 0; }},
      {{"--level", "4"}, [](GtpOptions& o) { o.engine.level = 4; }},
      {{"--think-ms", "1"}, [](GtpOptions& o) { o.engine.thinkMs = 1; }},
      {{"--think-ms", "600000"}, [](GtpOptions& o) { o.engine.thinkMs = 600000; }},
      {{"--nodes", "1"}, [](GtpOptions& o) { o.engine.nodeBudget = 1; }},
      {{"--nodes", "9223372036854775807"},
       [](GtpOptions& o) { o.engine.nodeBudget = 9223372036854775807u; }},
      {{"--style", "aggressive"}, [](GtpOptions& o) { o.engine.aggressive = true; }},
      {{"--style", "aggressive", "--style", "defensive"}, [](GtpOptions&) {}},
      {{"--start", "1"}, [](GtpOptions&) {}},
      {{"--start", "3"}, [](GtpOptions& o) { o.engine.startPos = 3; }},
      {{"--seed", "0"}, [](GtpOptions& o) { o.seed = 0u; }},
      {{"--seed", "4294967295"}, [](GtpOptions& o) { o.seed = 4294967295u; }},
      {{"--no-trace"}, [](GtpOptions& o) { o.trace = false; }},
      {{"--help"}, [](GtpOptions& o) { o.help = true; }},
      {{"-h"}, [](GtpOptions& o) { o.help = true; }},
      {{"--version"}, [](GtpOptions& o) { o.version = true; }},
      // --help and --version end the reading.
      {{"--level", "2", "--help", "--level", "9"},
       [](GtpOptions& o) {
         // Level 9 would be refused if it were read, so a success with level 2 shows that words
         // before --help count and words after it do not.
         o.engine.level = 2;
         o.help = true;
       }},
      {{"--version", "--bogus"}, [](GtpOptions& o) { o.version = true; }},
  };
  for (const optionCase& c : cases) {
    GtpOptions expected;
    c.change(expected);
    const auto parsed = parseGtpOptions(c.args);
    // The first case has no words, and front() on an empty vector is undefined.
    const std::string first = c.args.empty() ? "no words" : std::string(c.args.front());
    // The assertion has to stop the test here, because std::get throws on the wrong alternative.
    // The streamed std::get<std::string> runs only on failure, when the variant does hold the
    // message.
    ASSERT_TRUE(std::holds_alternative<GtpOptions>(parsed))
        << first << ": " << std::get<std::string>(parsed);
    EXPECT_EQ(fieldsOf(std::get<GtpOptions>(parsed)), fieldsOf(expected)) << first;
  }
}

TEST(GtpOptionsTest, DefaultsAreTheOnesTheHelpNames) {
  const auto parsed = parseGtpOptions({});
  ASSERT_TRUE(std::holds_alternative<GtpOptions>(parsed));
  const GtpOptions& options = std::get<GtpOptions>(parsed);
  EXPECT_EQ(options.engine.level, 3);
  EXPECT_FALSE(options.engine.aggressive);
  EXPECT_EQ(options.engine.startPos, 1);
  EXPECT_EQ(options.engine.thinkMs, 250);
  // Zero can only come from the default: --nodes 0 is refused.
  EXPECT_EQ(options.engine.nodeBudget, 0u);
  // An unset seed differs from seed 0, which --seed 0 stores as a value.
  EXPECT_EQ(options.seed, std::nullopt);
  EXPECT_TRUE(options.trace);
}

struct errorCase {
  words args;
  const char* message;
};

TEST(GtpOptionsTest, RefusesWithTheFirstMistake) {
  // Missing words, values just outside a range, trailing characters and a number too big for 64
  // bits share one message per option. The rows with two options fix the order: an earlier mistake
  // is reported even when --help follows.
  const errorCase cases[] = {
      {{"--level"}, "--level needs a number from 0 to 4"},
      {{"--level", "5"}, "--level needs a number from 0 to 4"},
      {{"--level", "-1"}, "--level needs a number from 0 to 4"},
      {{"--level", "3x"}, "--level needs a number from 0 to 4"},
      {{"--think-ms", "0"}, "--think-ms needs a number from 1 to 600000"},
      {{"--think-ms", "600001"}, "--think-ms needs a number from 1 to 600000"},
      {{"--nodes", "0"}, "--nodes needs a number above 0"},
      {{"--nodes", "99999999999999999999"}, "--nodes needs a number above 0"},
      {{"--style"}, "--style needs aggressive or defensive"},
      {{"--style", "Aggressive"}, "--style needs aggressive or defensive"},
      {{"--start", "0"}, "--start needs 1, 2 or 3"},
      {{"--start", "4"}, "--start needs 1, 2 or 3"},
      {{"--seed", "-1"}, "--seed needs a number from 0 to 4294967295"},
      {{"--seed", "4294967296"}, "--seed needs a number from 0 to 4294967295"},
      {{"--bogus"}, "unknown argument '--bogus'"},
      {{"builtin"}, "unknown argument 'builtin'"},
      {{"--bogus", "--help"}, "unknown argument '--bogus'"},
      {{"--level", "9", "--bogus"}, "--level needs a number from 0 to 4"},
  };
  for (const errorCase& c : cases) {
    const auto parsed = parseGtpOptions(c.args);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.message;
    EXPECT_EQ(std::get<std::string>(parsed), c.message);
  }
}
}  // namespace
