/*
 * Turns a position, or a whole game, into analyses. analyseGame rebuilds the positions in order
 * and hands them to analysePosition, which takes a finished game's result from its last move and
 * otherwise lets quietMeisterMove read. The stop flag is passed down into that reading and also
 * checked around it.
 */
#include "search/analyse_game.h"

#include "search/hint.h"
#include "search/reading_outcome.h"
#include "search/search_board.h"

namespace {

// The mover of the last move: a pass of the document has no colour of its own.
std::uint8_t lastMover(const game& record) {
  // back() needs a non-empty list, so this is asked only once a move follows the setup.
  const std::vector<stone>& moves = record.moves();
  const std::uint8_t c = moves.back().colour;
  return c == colour::black || c == colour::white ? c : opponent(record.toMove());
}

}  // namespace

PositionAnalysis analysePosition(const game& record, const AnalysisSettings& settings,
                                 const StopFlag* stop) {
  return analysePosition(record, record.toMove(), settings, stop);
}

PositionAnalysis analysePosition(const game& record, std::uint8_t toMove,
                                 const AnalysisSettings& settings, const StopFlag* stop) {
  PositionAnalysis p;
  p.toMove = toMove;
  if (record.nmoves() > record.setupMoves()) {
    const MoveOutcome last = record.lastMoveOutcome();
    if (endsGame(last)) {
      const std::uint8_t winner = winnerOf(last, lastMover(record));
      p.over = true;
      // The result is told from toMove's side; an empty winner means a draw.
      p.outcome = winner == colour::empty ? ReadingOutcome::draw
                  : winner == p.toMove    ? ReadingOutcome::win
                                          : ReadingOutcome::loss;
      return p;
    }
  }
  SearchResult details;
  const stone move = quietMeisterMove(SearchBoard(record), p.toMove, settings.aggressive,
                                      settings.weights, settings.budget, &details, stop);
  // The record's legality check applies only when toMove is its own side to move; for the other
  // side the search's point stands.
  p.best = move.x >= 1 && (toMove != record.toMove() || record.isLegal(move))
               ? move
               : stone(colour::empty);
  p.score = details.score;
  p.outcome = readingOutcome(details.proof);
  if (p.outcome == ReadingOutcome::draw) p.score = 0;
  p.depth = details.depth;
  p.positions = details.nodes;
  return p;
}

GameAnalysis analyseGame(const game& record, const AnalysisSettings& settings,
                         const std::function<void(int done, int total)>& progress,
                         const StopFlag* stop) {
  GameAnalysis analysis;
  analysis.budget = settings.budget;
  const int setup = record.setupMoves();
  // One more than the moves, for the position before the first: 60 moves after the setup give 61.
  const int total = record.nmoves() - setup + 1;
  for (int k = 0; k < total; ++k) {
    if (stop && stop->load()) break;
    std::unique_ptr<game> position = record.upTo(setup + k);
    if (!position && setup + k == 0) {
      // The record keeps no board before its first move: the empty board.
      const board& b = record.current();
      position = std::make_unique<game>(b.width(), b.height(), 0);
      position->setToMove(record.setupToMove());
    }
    if (!position) break;
    PositionAnalysis p = analysePosition(*position, settings, stop);
    // A reading cut short has not used its full budget, so it is dropped rather than listed beside
    // complete ones.
    if (stop && stop->load()) break;
    analysis.positions.push_back(p);
    if (progress) progress(k + 1, total);
  }
  return analysis;
}
