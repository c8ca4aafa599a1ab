/*
 * Turns a game into SGF text. writeSgf expresses the opening in one of three ways, tried in order:
 * a known start position, a handicap, or the setup marked in the game; failing these, play starts
 * from the empty board. The opening's stones become root properties and the remaining moves become
 * nodes, with `first` as the border between them so that no stone is written twice. The result
 * comes from the options or else from gameOutcome.
 */
#include <stdexcept>
#include <string>

#include "record/sgf.h"
#include "record/sgf_points.h"

namespace {

// Colours and points are compared in playing order, so the same four stones played in another
// order do not match.
bool opensWith(const game& g, int startPos) {
  const StartSetup start = startSetup(startPos);
  const board& b = g.current();
  if (b.width() != start.size || b.height() != start.size || g.nmoves() < 4) return false;
  for (int i = 0; i < 4; ++i) {
    const stone& m = g.moves()[i];
    if (m.colour != start.setup[i].colour || !m.samePoint(start.setup[i])) return false;
  }
  return true;
}

bool handicapOpens(const game& g, int stones) {
  // A count of 0 means no handicap, which leaves the opening to the setup branch of writeSgf.
  if (stones < 1 || g.nmoves() < stones) return false;
  for (int i = 0; i < stones; ++i)
    if (g.moves()[i].colour != colour::black || g.moves()[i].x < 1) return false;
  return true;
}

}  // namespace

int recognizeStartPosition(const game& g) {
  for (int pos = 1; pos <= 3; ++pos)
    if (opensWith(g, pos)) return pos;
  return 0;
}

SgfOutcome gameOutcome(const game& g) {
  const MoveOutcome outcome = g.lastMoveOutcome();
  if (!endsGame(outcome)) return {};
  return {true, winnerOf(outcome, g.moves().back().colour)};
}

namespace {

void appendPoint(std::string& out, int x, int y) {
  out += '[';
  out += sgfLetter(x);
  out += sgfLetter(y);
  out += ']';
}

}  // namespace

std::string writeSgf(const game& g, const SgfWriteOptions& options) {
  const board& b = g.current();
  // Checked before any text is built, since sgfLetter has letters for 1 to 52 only; the refusal is
  // thrown with the German sentence as its message.
  if (b.width() < 1 || b.width() > maxSgfBoardSize || b.height() < 1 ||
      b.height() > maxSgfBoardSize) {
    SgfError refused(SgfProblem::unsupportedSize);
    refused.width = b.width();
    refused.height = b.height();
    throw std::invalid_argument(germanText(refused));
  }
  std::string out = "(;FF[4]GM[1]CA[UTF-8]AP[Kavanto:";
  for (char c : options.version) {
    // A bare bracket would end the value and a colon divides name from version, so "1:2" goes out
    // as "1\:2".
    if (c == ']' || c == '\\' || c == ':') out += '\\';
    out += c;
  }
  out += ']';
  out += "SZ[";
  out += std::to_string(b.width());
  // A square board takes one number, SZ[9]; a board 9 wide and 13 high becomes SZ[9:13].
  if (b.height() != b.width()) {
    out += ':';
    out += std::to_string(b.height());
  }
  out += "]\n";
  out += "RU[First capture: the first move that captures wins, two passes in a row draw, "
         "no earlier position may recur]\n";

  // A negative startPos asks for recognition. A position named by the caller is still checked
  // against the moves, because the first four are left out of the move list below.
  int startPos = options.startPos < 0 ? recognizeStartPosition(g) : options.startPos;
  if (startPos != 0 && !opensWith(g, startPos)) startPos = 0;
  int first = 0;
  std::uint8_t toMove = colour::black;
  if (startPos != 0) {
    const StartSetup start = startSetup(startPos);
    for (std::uint8_t colour : {colour::black, colour::white}) {
      out += colour == colour::black ? "AB" : "AW";
      for (const stone& s : start.setup)
        if (s.colour == colour) appendPoint(out, s.x, s.y);
    }
    first = 4;
    toMove = startPos == 2 ? colour::white : colour::black;
    out += toMove == colour::black ? "PL[B]" : "PL[W]";
  } else if (handicapOpens(g, options.handicapStones)) {
    first = options.handicapStones;
    out += "HA[" + std::to_string(first) + "]AB";
    for (int i = 0; i < first; ++i) appendPoint(out, g.moves()[i].x, g.moves()[i].y);
    toMove = colour::white;
    out += "PL[W]";
  } else if (g.setupMoves() > 0) {
    first = g.setupMoves();
    // Read from the board after the last setup move, not from the moves, so the file shows what
    // stood there when play began.
    const board& setup = g.boards()[static_cast<std::size_t>(first - 1)];
    for (std::uint8_t colour : {colour::black, colour::white}) {
      bool named = false;
      for (int y = 1; y <= setup.height(); ++y)
        for (int x = 1; x <= setup.width(); ++x) {
          if (setup[x][y] != colour) continue;
          // The name waits for the first stone of its colour: a setup of black stones alone must
          // not leave an AW without values, which the parser refuses as a syntax error.
          if (!named) out += colour == colour::black ? "AB" : "AW";
          named = true;
          appendPoint(out, x, y);
        }
    }
    toMove = g.setupToMove();
    out += toMove == colour::black ? "PL[B]" : "PL[W]";
  }

  // First capture knows no score: "B+"/"W+" without one is FF[4]'s win with
  // the margin left open, "0" its draw; "R" only for a real resignation.
  const SgfOutcome outcome = options.outcome ? *options.outcome : gameOutcome(g);
  const bool resigned = outcome.resigned && outcome.winner != colour::empty;
  if (outcome.over)
    out += outcome.winner == colour::black   ? (resigned ? "RE[B+R]" : "RE[B+]")
           : outcome.winner == colour::white ? (resigned ? "RE[W+R]" : "RE[W+]")
                                             : "RE[0]";
  if (out.back() != '\n') out += '\n';
  bool infoWritten = false;
  for (const auto& [id, text] : options.info.entries()) {
    // The info's own result is written only while the game is open; otherwise the root would hold
    // two RE properties.
    if (id == "RE" && outcome.over) continue;
    out += id;
    out += '[';
    out += escapedText(text);
    out += ']';
    infoWritten = true;
  }
  out += options.rootExtras;
  if (infoWritten || !options.rootExtras.empty()) out += '\n';

  // Stones carry their colour; the document's passes carry none, and every
  // recorded move hands the turn on, so the side of a pass follows from the
  // move before it.
  int onLine = 0;
  for (int i = first; i < g.nmoves(); ++i) {
    const stone& m = g.moves()[i];
    // A colourless pass takes the side whose turn it is: after ;B[ee] it becomes ;W[].
    std::uint8_t colour =
        m.colour == colour::black || m.colour == colour::white ? m.colour : toMove;
    out += colour == colour::black ? ";B" : ";W";
    if (m.x < 1)
      out += "[]";
    else
      appendPoint(out, m.x, m.y);
    // The extras count from the first move written as a node: after four setup stones, move index
    // 4 takes moveExtras[0].
    if (const std::size_t played = static_cast<std::size_t>(i - first);
        played < options.moveExtras.size())
      out += options.moveExtras[played];
    toMove = opponent(colour);
    if (++onLine == 12) {
      out += '\n';
      onLine = 0;
    }
  }
  out += ")\n";
  return out;
}
