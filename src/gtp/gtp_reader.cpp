/*
 * Reads a stream byte by byte into lines of bounded length, and separately strips a raw line down
 * to the text of a command.
 */
#include "gtp/gtp_reader.h"

GtpReader::result GtpReader::next(std::string& out) {
  out.clear();
  std::streambuf* buffer = in_.rdbuf();
  bool cut = false;
  bool any = false;
  for (;;) {
    const int c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in_.setstate(std::ios::eofbit);
      if (cut) return tooLong;
      return any ? line : end;
    }
    // Tells a last line without a newline from no input at all; an empty line counts as a line.
    any = true;
    if (c == '\n') return cut ? tooLong : line;
    if (out.size() < limit_)
      out.push_back(static_cast<char>(c));
    else
      cut = true;
  }
}

std::string preprocessGtpLine(std::string_view raw) {
  std::string text;
  text.reserve(raw.size());
  for (char c : raw) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '#') break;
    if (c == '\t')
      text.push_back(' ');
    else if (u >= 32 && u != 127)
      text.push_back(c);
  }
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}
