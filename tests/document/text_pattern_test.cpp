/*
 * Checks that numbered blanks in a pattern are replaced by the texts given, in whatever order or
 * number they occur.
 */
#include "document/text_pattern.h"

#include <gtest/gtest.h>

namespace {

TEST(FillPattern, BlanksInAnyOrderAndWhatIsNotABlank) {
  // Blanks count from 1. A number without a text, such as %3 with two texts or %0, stays as
  // written.
  const struct {
    const char* pattern;
    std::initializer_list<std::string> texts;
    const char* filled;
  } cases[] = {
      {"%1 vor %2", {"A", "B"}, "A vor B"},
      {"%2 nach %1", {"A", "B"}, "B nach A"},
      {"%1 und wieder %1", {"A"}, "A und wieder A"},
      {"%1%2", {"A", "B"}, "AB"},
      {"%3 fehlt", {"A", "B"}, "%3 fehlt"},
      {"%0 und %", {"A"}, "%0 und %"},
      {"100 %", {}, "100 %"},
      {"%1", {"%2"}, "%2"},  // a text is not filled again
  };
  for (const auto& c : cases) EXPECT_EQ(fillPattern(c.pattern, c.texts), c.filled) << c.pattern;
}

}  // namespace
