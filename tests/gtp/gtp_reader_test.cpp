/*
 * Feeds string streams to GtpReader and checks the result code and the text that next leaves in
 * the caller's reused string, then checks preprocessGtpLine separately on raw lines.
 */
#include "gtp/gtp_reader.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {
TEST(GtpReaderTest, SplitsLinesAndKeepsALastLineWithoutNewline) {
  std::istringstream in("one\n\ntwo\nthree");
  GtpReader reader(in);
  std::string line;
  // Asking again after the end gives end again, with the string emptied.
  const std::pair<GtpReader::result, std::string> expected[] = {
      {GtpReader::line, "one"}, {GtpReader::line, ""}, {GtpReader::line, "two"},
      {GtpReader::line, "three"}, {GtpReader::end, ""}, {GtpReader::end, ""}};
  for (const auto& [result, text] : expected) {
    ASSERT_EQ(reader.next(line), result);
    EXPECT_EQ(line, text);
  }
}

TEST(GtpReaderTest, CutsOverLongLinesAndGoesOnAfterThem) {
  // With a limit of 10, the rest of the 20 x's is skipped up to the newline, so the next call
  // starts at "short". The 11 y's count as too long even without a newline.
  std::istringstream in(std::string(20, 'x') + "\nshort\n" + std::string(11, 'y'));
  GtpReader reader(in, 10);
  std::string line;
  ASSERT_EQ(reader.next(line), GtpReader::tooLong);
  EXPECT_EQ(line, std::string(10, 'x'));
  ASSERT_EQ(reader.next(line), GtpReader::line);
  EXPECT_EQ(line, "short");
  ASSERT_EQ(reader.next(line), GtpReader::tooLong);
  ASSERT_EQ(reader.next(line), GtpReader::end);
}

TEST(GtpReaderTest, ALineOfExactlyTheLimitIsWhole) {
  std::istringstream in(std::string(10, 'x') + "\n");
  GtpReader reader(in, 10);
  std::string line;
  EXPECT_EQ(reader.next(line), GtpReader::line);
  EXPECT_EQ(line.size(), 10u);
}

TEST(GtpReaderTest, PreprocessesAsGtpSays) {
  // The explicit length 5 keeps the zero byte inside the string; the literal alone would stop at
  // "na".
  const std::pair<std::string, std::string> cases[] = {
      {"play b A1", "play b A1"},
      {"  play\tb  A1 \r", "play b  A1"},
      {"name # a comment", "name"},
      {"# only a comment", ""},
      {std::string("na\0me", 5), "name"},
      {"\x01\x02\x1b[31mname\x7f", "[31mname"},
      {"   \t ", ""},
      {"\xff\xfe", "\xff\xfe"},
  };
  for (const auto& [raw, expected] : cases) EXPECT_EQ(preprocessGtpLine(raw), expected) << raw;
}
}  // namespace
