/*
 * Replays a played game and turns its positions into feature rows with a label from 0 (loss) to 1
 * (win), seen from the side to move. The label starts as the game's result and gives way to a
 * solver's proof where there is one. Positions left unproved can also get a search score, which
 * mixSearchedLabels blends in as a separate, later step.
 */
#include "learn/labelled_positions.h"

#include <cmath>
#include <memory>

#include "board/game.h"
#include "record/start_position.h"
#include "search/search.h"
#include "search/search_board.h"
#include "search/solver.h"

namespace {
bool hasStringInAtari(const SearchBoard& b) {
  for (int y = 1; y <= b.height(); ++y)
    for (int x = 1; x <= b.width(); ++x) {
      const SearchBoard::Point p = b.point(x, y);
      const std::uint8_t c = b.colourAt(p);
      // The colour is tested first, so liberties are asked only of points that hold a stone.
      if ((c == colour::black || c == colour::white) && b.liberties(p) == 1) return true;
    }
  return false;
}

double resultFor(std::uint8_t side, std::uint8_t winner) {
  // A winner that is neither colour, such as the 0 of a draw, counts as half for both sides.
  if (winner != colour::black && winner != colour::white) return 0.5;
  return winner == side ? 1.0 : 0.0;
}

LabelledPosition labelled(SearchBoard& b, std::uint8_t winner, const LabelSettings& settings) {
  LabelledPosition position;
  position.features = evaluationFeatures(b);
  position.label = resultFor(b.toMove(), winner);
  if (settings.solverNodes > 0 && b.emptyCount() <= settings.solverEmptyPoints) {
    SolveLimits limits;
    limits.nodeBudget = settings.solverNodes;
    limits.tableBits = 16;
    limits.bound.stop = settings.stop;
    const Proof proof = solve(b, limits).proof;
    // An unknown proof falls through and keeps the game's result. A proved position returns before
    // the search, so it gets no search score to blend.
    if (proof != Proof::unknown) {
      position.solved = true;
      position.label = proof == Proof::win ? 1.0 : proof == Proof::loss ? 0.0 : 0.5;
      return position;
    }
  }
  if (settings.searchNodes > 0) {
    SearchLimits limits;
    limits.nodeBudget = settings.searchNodes;
    limits.safePointWeight = settings.searchWeights.safePointWeight;
    limits.bound.stop = settings.stop;
    const SearchResult searched = searchMove(b, limits, settings.searchWeights.coefficients);
    // A proved draw does not count as proved here; its score goes through the curve like any
    // other.
    position.searchProved = searched.proof == Proof::win || searched.proof == Proof::loss;
    position.searchedScore = searched.proof == Proof::win    ? 1.0
                             : searched.proof == Proof::loss ? 0.0
                                                             : searched.score / 100.0;
  }
  return position;
}
}  // namespace

std::vector<LabelledPosition> labelledPositions(const PlayedGame& played,
                                                const LabelSettings& settings) {
  std::vector<LabelledPosition> positions;
  const std::unique_ptr<game> record = newStartGame(played.startPos);
  for (std::size_t i = 0; i < played.moves.size(); ++i) {
    if (settings.stop && settings.stop->load()) break;
    // Position i is the one before move i. Skipped moves are still played below, so skipMoves 4
    // makes the position after four moves the first candidate.
    if (static_cast<int>(i) >= settings.skipMoves) {
      SearchBoard b(*record);
      b.setToMove(record->toMove());
      if (!hasStringInAtari(b)) positions.push_back(labelled(b, played.winner, settings));
    }
    const MoveOutcome outcome = record->apply(played.moves[i]);
    // The position after a game-ending move gets no row, and nothing after a refused move can be
    // replayed.
    if (isRefused(outcome) || endsGame(outcome)) break;
  }
  return positions;
}

void mixSearchedLabels(std::vector<LabelledPosition>& positions, double scale, double share) {
  for (LabelledPosition& p : positions) {
    if (!p.searchedScore) continue;
    // Proved scores are already 1 or 0 and must bypass the curve, which at scale 1 would turn 1
    // into about 0.73.
    const double chance =
        p.searchProved ? *p.searchedScore : 1.0 / (1.0 + std::exp(-scale * *p.searchedScore));
    // share is the weight of the old label: label 1, chance 0.8 and share 0.25 give 0.25 + 0.6 =
    // 0.85.
    p.label = share * p.label + (1.0 - share) * chance;
  }
}
