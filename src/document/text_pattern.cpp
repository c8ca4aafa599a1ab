/*
 * Fills the pattern in a single pass from left to right, so a %1 inside an inserted text is not
 * expanded again.
 */
#include "document/text_pattern.h"

#include <vector>

std::string fillPattern(std::string_view pattern, std::initializer_list<std::string> texts) {
  const std::vector<std::string> args(texts);
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // A % at the very end sees '\0', fails the digit test and is copied.
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    if (pattern[i] == '%' && next >= '1' && next <= '9' && std::size_t(next - '1') < args.size()) {
      out += args[std::size_t(next - '1')];
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}
