#pragma once

#include <cstddef>
#include <istream>
#include <string>

// Splits a GTP input stream into lines, keeping at most `limit` bytes of
// each so that no input can make a line grow without bound.
class GtpReader {
 public:
  enum result { line, tooLong, end };

  explicit GtpReader(std::istream& in, std::size_t limit = 8192) : in_(in), limit_(limit) {}

  // The next line without its newline. tooLong: the line was cut to the
  // limit and the rest up to its newline skipped. end: no more input
  // (a last line without a newline is still given as a line first).
  result next(std::string& out);

 private:
  std::istream& in_;
  std::size_t limit_;
};

// GTP's preprocessing of one line: control characters other than tab
// removed, a comment from '#' on removed, tabs turned into blanks, outer
// blanks trimmed. Empty afterwards means the line is ignored.
std::string preprocessGtpLine(std::string_view raw);
