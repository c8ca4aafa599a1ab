/*
 * Words the result of an ended game, as a sentence for the player or as a GTP score, from the
 * referee's ending, winner, moves and captured stones. The functions return empty text while the
 * game runs, so callers can test for that.
 */
#include "gtp/game_over.h"

#include "gtp/vertex.h"

namespace {
const char* colourName(std::uint8_t colour) { return colour == colour::black ? "black" : "white"; }
}  // namespace

std::string gameOverText(const Referee& game) {
  if (!game.over()) return {};
  return "the game is over: " + endingText(game);
}

std::string endingText(const Referee& game) {
  if (!game.over()) return {};
  if (game.howEnded() == Ending::passes) return "a draw by two passes";
  if (game.howEnded() == Ending::resignation)
    return std::string(colourName(game.winner())) + " won, " + colourName(opponent(game.winner())) +
           " resigned";
  // Draws and resignations have no point to name and are answered above; after a self-capture this
  // move's colour is the loser's.
  const stone& last = game.moves().back();
  const std::string point = vertexName(last, game.size());
  if (game.howEnded() == Ending::selfCapture)
    return std::string(colourName(game.winner())) + " won, " + colourName(last.colour) +
           "'s move at " + point + " removed its own stones";
  return std::string(colourName(game.winner())) + " won by the first capture at " + point;
}

std::string finalScoreText(const Referee& game) {
  if (!game.over()) return {};
  if (game.winner() == 0) return "0";
  // A resignation takes no stones to count, so it has its own form; white taking three stones
  // gives "W+3" below.
  if (game.howEnded() == Ending::resignation) return game.winner() == colour::black ? "B+R" : "W+R";
  // The winner, by the number of stones the ending move removed.
  return std::string(game.winner() == colour::black ? "B+" : "W+") +
         std::to_string(game.captured().count());
}
