#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/stone.h"
#include "learn/evaluation_features.h"

// A finished game as self-play leaves it: the start position, the moves
// after its setup (passes with x below 1) and the winner (empty: a draw).
struct PlayedGame {
  int startPos = 1;
  std::vector<stone> moves;
  std::uint8_t winner = 0;
};

// A position's features and what it is worth to the side to move: 1 a
// win, 0 a loss, 0.5 a draw.
struct LabelledPosition {
  EvaluationRow features{};
  double label = 0.5;
  bool solved = false;  // the label is the solver's, not the game's result
  // What a deeper search of the set that played said, from the side to
  // move's view: 1 or 0 for a proven win or loss, else its score in units
  // of the weighted sum (searchedChance turns it into a chance). Unset
  // without such a search.
  std::optional<double> searchedScore;
  bool searchProved = false;
};

struct LabelSettings {
  // The first moves are left out: they come from the random opening.
  int skipMoves = 4;
  // Positions with this few empty points are labelled by the solver when it
  // settles them within solverNodes (0: never), else by the game's result.
  int solverEmptyPoints = 24;
  std::uint64_t solverNodes = 20000;
  // Above 0: each position not solved is also searched with this budget
  // and the set that played (searchWeights), for labels that mix the
  // game's result with the search's verdict (mixSearchedLabels).
  std::uint64_t searchNodes = 60000;
  MeisterWeights searchWeights;
  // Set: the labelling ends at once, with what it has (to be thrown away).
  const std::atomic<bool>* stop = nullptr;
};

// Each searched position's label becomes share * its result + (1 - share)
// * the chance the search's score gives under the logistic model's scale.
void mixSearchedLabels(std::vector<LabelledPosition>& positions, double scale, double share);

// The quiet positions of the game, each before a move, labelled. A position
// where a string of either side is in atari is left out: the search reads
// such a position on rather than evaluating it, and its value is the
// capture's, not the features'.
std::vector<LabelledPosition> labelledPositions(const PlayedGame& played,
                                                const LabelSettings& settings);
