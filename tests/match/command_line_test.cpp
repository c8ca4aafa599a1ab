/*
 * Runs splitCommandLine over a table of texts: blanks, quotes and backslashes shape the words,
 * while shell signs such as $, ; and | stay plain text. An open quote, a trailing backslash or a
 * text without words gives no value and an error.
 */
#include "match/command_line.h"

#include <gtest/gtest.h>

namespace {
struct splitCase {
  const char* text;
  std::vector<std::string> words;  // empty: refused
};

TEST(CommandLineTest, SplitsLikeAUserTypesIt) {
  const splitCase cases[] = {
      {"gnugo --mode gtp", {"gnugo", "--mode", "gtp"}},
      {"  gnugo\t--level  1 ", {"gnugo", "--level", "1"}},
      {"'/opt/my engine/bin' -x", {"/opt/my engine/bin", "-x"}},
      {"engine \"a b\" c", {"engine", "a b", "c"}},
      {"engine \"say \\\"hi\\\" \\\\ \\n\"", {"engine", "say \"hi\" \\ \\n"}},
      {"engine 'it''s'", {"engine", "its"}},
      {"engine a\\ b", {"engine", "a b"}},
      {"engine ''", {"engine", ""}},
      {"engine $HOME `id` ; rm -rf x | y", {"engine", "$HOME", "`id`", ";", "rm", "-rf", "x", "|", "y"}},
      {"", {}},
      {"   ", {}},
      {"engine 'open", {}},
      {"engine \"open", {}},
      {"engine \\", {}},
  };
  for (const splitCase& c : cases) {
    std::string error;
    const auto words = splitCommandLine(c.text, error);
    // An empty list can stand for a refusal because no accepted text gives zero words: even ''
    // gives one empty word.
    if (c.words.empty()) {
      EXPECT_FALSE(words) << c.text;
      EXPECT_FALSE(error.empty()) << c.text;
    } else {
      ASSERT_TRUE(words) << c.text << ": " << error;
      EXPECT_EQ(*words, c.words) << c.text;
    }
  }
}
}  // namespace
