/*
 * Writes a finished match game as SGF text and puts text into files. matchGameSgf builds header,
 * setup stones and moves in that order, taking the setup from the start position and not from the
 * moves, so result.moves must not contain it.
 */
#include "engine/match_sgf.h"

#include <cstring>

#include "record/atomic_file.h"
#include "record/start_position.h"

namespace {
// A bare ] would end the property value early: "a]b" becomes "a\]b".
std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == ']' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

// Column and row count from 1 and become letters from a: x 3, y 4 gives "cd". A pass gives an
// empty value.
std::string point(const stone& s) {
  if (s.x < 1) return {};
  return {static_cast<char>('a' + s.x - 1), static_cast<char>('a' + s.y - 1)};
}

// The failure matters only once there is a winner; a win without one stays a bare "B+" or "W+".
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
  std::string sgf =
      "(;FF[4]GM[1]CA[UTF-8]SZ[" + std::to_string(start.size) + "]AP[" + escaped(application) +
      "]RU[First capture: the first move that captures wins; two passes in a row draw]PB[" +
      escaped(blackName) + "]PW[" + escaped(whiteName) + "]RE[" + resultText(result) + "]";
  // Gathered by colour first, as AB and AW each take one list of points.
  std::string blacks, whites;
  for (const stone& s : start.setup)
    (s.colour == colour::black ? blacks : whites) += "[" + point(s) + "]";
  sgf +=
      "AB" + blacks + "AW" + whites + "PL[" + (opening.toMove() == colour::black ? "B" : "W") + "]";
  if (!result.detail.empty()) sgf += "C[" + escaped(result.detail) + "]";
  sgf += "\n";
  int column = 0;
  for (const stone& s : result.moves) {
    const std::string node =
        std::string(";") + (s.colour == colour::black ? "B" : "W") + "[" + point(s) + "]";
    // Breaks fall between nodes only. With six characters to a move like ";B[cd]", twelve fill the
    // 72 columns and the thirteenth starts a new line.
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

bool writeFileAtomically(const std::string& path, const std::string& text, std::string& error) {
  if (const std::error_code failure = replaceFileAtomically(path, text)) {
    error = "cannot write " + path + ": " + std::strerror(failure.value());
    return false;
  }
  return true;
}
