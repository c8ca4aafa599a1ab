#include "search/player_move.h"

#include "search/search_board.h"

SearchLimits searchLimitsOf(const PlayerSettings& settings) {
  SearchLimits limits;
  limits.thinkMs = settings.thinkMs > 0 ? settings.thinkMs : 1;
  limits.nodeBudget = settings.nodeBudget;
  limits.seed = settings.seed;
  return limits;
}

CoefficientSet leafWeightsOf(const PlayerSettings& settings) {
  CoefficientSet weights = settings.coefficients;
  if (settings.aggressive)
    for (std::size_t i = 1; i < weights.size(); i += 2) weights[i] *= 2.0;
  return weights;
}

stone meisterMove(const game& record, std::uint8_t colour, const PlayerSettings& settings,
                  const MoveAllowed& allowed, SearchResult* details) {
  SearchBoard b(record);
  b.setToMove(colour);
  const SearchResult result = searchMove(b, searchLimitsOf(settings), leafWeightsOf(settings));
  if (details) *details = result;
  if (result.move == SearchBoard::passPoint) return stone(colour);
  const stone move(colour, b.xOf(result.move), b.yOf(result.move));
  return allowed(move) ? move : stone(colour);
}

stone playerMove(const game& record, std::uint8_t colour, const PlayerSettings& settings,
                 const MoveChooser& choose, const MoveAllowed& allowed) {
  if (settings.level == meisterLevel) return meisterMove(record, colour, settings, allowed);
  return computerMove(record.current(), colour, settings, choose, allowed);
}
