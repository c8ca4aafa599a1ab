/*
 * Builds the SGF text of one game in memory, and writes a text to a file as a separate step. The
 * root node takes the board size, setup stones and side to move from the game's start position;
 * the moves follow as one unbranched line. The names, the application and the game's detail pass
 * through the escaping first, which relies on the UTF-8 check to walk them a character at a time.
 */
#include "match/match_sgf.h"

#include <cstring>
#include <string_view>

#include "record/atomic_file.h"
#include "record/file_error.h"
#include "record/start_position.h"

namespace {
constexpr const char* replacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0.
std::size_t sequenceLength(std::string_view text) {
  // char may be signed, so bytes are compared as unsigned values. `text` must not be empty, since
  // the lead byte is read at once.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length;
  unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
  } else {
    return 0;
  }
  // The length is tested first, so a sequence cut off by the end of the text is refused before its
  // second byte is read.
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return length;
}

// SGF text as the file's CA[UTF-8] promises it: an engine's name or answer
// may hold any bytes, and each that is not part of a UTF-8 character, or is
// a control character other than a line end or a tab, becomes U+FFFD.
std::string escaped(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    const std::size_t length = sequenceLength(text);
    const char c = text.front();
    if (length == 0 ||
        (length == 1 && ((c >= 0 && c < 0x20 && c != '\n' && c != '\t') || c == 0x7F))) {
      // Only one byte goes, and reading resumes at the next: the bytes C3 41 become U+FFFD and
      // then "A".
      out += replacement;
      text.remove_prefix(1);
      continue;
    }
    // An unescaped ] would end the property value, and a lone backslash would act on the character
    // after it.
    if (c == ']' || c == '\\') out += '\\';
    out.append(text.substr(0, length));
    text.remove_prefix(length);
  }
  return out;
}

// An x below 1 is a pass, written as an empty value; x 3 and y 4 give "cd".
std::string point(const stone& s) {
  if (s.x < 1) return {};
  return {static_cast<char>('a' + s.x - 1), static_cast<char>('a' + s.y - 1)};
}

std::string resultText(const GameResult& result) {
  if (result.winnerColour == 0) return "0";
  std::string text = result.winnerColour == colour::black ? "B+" : "W+";
  switch (result.failure) {
    case Fault::timeout: return text + "T";
    case Fault::resign: return text + "R";
    case Fault::illegal:
    case Fault::crash:
    case Fault::badAnswer: return text + "F";
    case Fault::none: break;
  }
  return text;
}
}  // namespace

std::string matchGameSgf(const GameResult& result, const std::string& blackName,
                         const std::string& whiteName, const std::string& application) {
  const StartPosition start = startPositionFor(result.startPos);
  const Referee opening = Referee::fromStart(result.startPos);
  std::string sgf = "(;FF[4]GM[1]CA[UTF-8]SZ[";
  sgf += std::to_string(start.size);
  sgf += "]AP[" + escaped(application);
  sgf += "]RU[First capture: the first move that captures wins; two passes in a row draw]PB[";
  sgf += escaped(blackName) + "]PW[" + escaped(whiteName) + "]RE[" + resultText(result) + "]";
  std::string blacks, whites;
  for (const stone& s : start.setup) {
    std::string& list = s.colour == colour::black ? blacks : whites;
    list += '[';
    list += point(s);
    list += ']';
  }
  sgf +=
      "AB" + blacks + "AW" + whites + "PL[" + (opening.toMove() == colour::black ? "B" : "W") + "]";
  if (!result.detail.empty()) sgf += "C[" + escaped(result.detail) + "]";
  sgf += "\n";
  int column = 0;
  for (const stone& s : result.moves) {
    const std::string node =
        std::string(";") + (s.colour == colour::black ? "B" : "W") + "[" + point(s) + "]";
    // Lines break only between nodes: a move such as ";B[dd]" takes 6 characters, so twelve fill
    // the 72 and the thirteenth starts a new line.
    if (column + node.size() > 72) {
      sgf += "\n";
      column = 0;
    }
    sgf += node;
    column += static_cast<int>(node.size());
  }
  sgf += ")\n";
  return sgf;
}

// `error` is set only on failure and otherwise left as it was.
bool writeFileAtomically(const std::string& path, const std::string& text, std::string& error) {
  if (const std::error_code failure = replaceFileAtomically(path, text)) {
    error = "cannot write " + path + ": " + englishFileErrorReason(failure.value());
    return false;
  }
  return true;
}
