/*
 * Words a game analysis for the move list and the reasons panel. Both texts ask thrownAwayMoves
 * for the moves that lost the game, leaving out the setup moves, and word each one through
 * thrownAwayText. Every call builds its text afresh in the installed language and keeps no state.
 */
#include "document/analysis_text.h"

#include "document/reasons_text.h"
#include "document/status_text.h"
#include "language/translation.h"

namespace {

std::vector<stone> movesAfterSetup(const game& g) {
  return {g.moves().begin() + g.setupMoves(), g.moves().end()};
}

}  // namespace

std::string thrownAwayText(const ThrownAway& thrown, int boardSize) {
  const std::string number = std::to_string(thrown.move);
  // Points count from 1, so an x below 1 means that no better move is known.
  if (thrown.better.x < 1) return withArguments(translate("Zug %1: verliert"), {number});
  return withArguments(translate("Zug %1: verliert; besser %2"),
                       {number, pointName(thrown.better.x, thrown.better.y, boardSize)});
}

std::vector<std::string> analysedMoveListLines(const game& g, const GameAnalysis& analysis) {
  std::vector<std::string> lines = moveListLines(g);
  const int boardSize = g.current().width();
  for (const ThrownAway& t : thrownAwayMoves(analysis, movesAfterSetup(g)))
    if (t.move >= 1 && t.move <= int(lines.size())) {
      // Moves count from 1 and lines from 0: move 31 changes lines[30].
      std::string& line = lines[std::size_t(t.move) - 1];
      line = withArguments(translate("%1 – %2"), {line, thrownAwayText(t, boardSize)});
    }
  return lines;
}

std::string analysisReasonsText(const GameAnalysis& analysis, const game& g, int shownMove) {
  // positions[0] is the start and positions[n] follows move n, so shownMove may equal the number
  // of moves analysed.
  if (shownMove < 0 || shownMove >= int(analysis.positions.size())) return {};
  const PositionAnalysis& p = analysis.positions[std::size_t(shownMove)];
  const int boardSize = g.current().width();
  std::string text = shownMove == 0 ? translate("Analyse der Anfangsstellung")
                                    : withArguments(translate("Analyse der Stellung nach Zug %1"),
                                                    {std::to_string(shownMove)});
  text += "\n";
  if (p.over) return text + translate("Die Partie ist zu Ende.") + "\n";
  text += withArguments(
      translate("Zug der Analyse für %1: %2"),
      {p.toMove == colour::white ? translate("Weiß") : translate("Schwarz"),
       p.best.x >= 1 ? pointName(p.best.x, p.best.y, boardSize) : translate("passen")});
  text += "\n";
  MoveReasons reading;
  reading.depth = p.depth;
  reading.positions = p.positions;
  reading.score = p.score;
  reading.outcome = p.outcome;
  text += readingText(reading, p.toMove);
  // The position after move 30 tells of move 31, the one played from it.
  for (const ThrownAway& t : thrownAwayMoves(analysis, movesAfterSetup(g)))
    if (t.move == shownMove + 1) text += thrownAwayText(t, boardSize) + "\n";
  return text;
}
