/*
 * Turns arbitrary bytes into valid UTF-8 free of control characters, in one pass from left to
 * right. At each position printable copies an ASCII byte, copies a whole sequence that
 * sequenceLength accepts, or escapes one byte.
 */
#include "match/printable.h"

#include <cstdio>

namespace {
void escape(std::string& out, unsigned char byte) {
  char text[5];
  std::snprintf(text, sizeof text, "\\x%02x", byte);
  out += text;
}

// The length of the UTF-8 sequence at `at` that is neither malformed nor a
// C1 control, or 0.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  // Bytes 0x80 to 0xC1 start nothing: they are continuation bytes or could only begin an overlong
  // form.
  const std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4
                             : lead >= 0xE0               ? 3
                             : lead >= 0xC2               ? 2
                                                          : 0;
  // The size test comes before the loop, which would otherwise read past the end of a cut-off
  // sequence.
  if (length == 0 || lead > 0xF4 || at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i)
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
  if (lead == 0xC2 && byte(at + 1) < 0xA0) return 0;   // U+0080..U+009F
  if (lead == 0xE0 && byte(at + 1) < 0xA0) return 0;   // overlong
  if (lead == 0xED && byte(at + 1) >= 0xA0) return 0;  // surrogates
  if (lead == 0xF0 && byte(at + 1) < 0x90) return 0;   // overlong
  if (lead == 0xF4 && byte(at + 1) >= 0x90) return 0;  // beyond U+10FFFF
  return length;
}
}  // namespace

std::string printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte >= 0x20 && byte < 0x7F) {
      out += text[at++];
    } else if (const std::size_t length = byte >= 0x80 ? sequenceLength(text, at) : 0; length > 0) {
      out.append(text.substr(at, length));
      at += length;
    } else {
      // Only one byte is consumed, so E2 41 becomes \xe2 followed by a plain A.
      escape(out, byte);
      ++at;
    }
  }
  return out;
}
