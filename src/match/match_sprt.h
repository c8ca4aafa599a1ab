#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "match/match.h"
#include "rating/sprt.h"

// The sequential test over a match's games, which come in colour-swapped
// pairs (games 2k and 2k + 1, the first player black in the first): it
// reads the pairs in the order of their games' numbers, whatever order
// they finish in, so that its decision does not depend on the number of
// jobs, and stops reading at the pair that decides. A pair that repeats an
// earlier pair move for move counts once, as the match's score does; a last
// game without its partner does not count.
class PairedSprt {
 public:
  explicit PairedSprt(const SprtSettings& settings);

  // A finished game; those of pairs after the decision are ignored.
  void add(const GameResult& result);

  const SprtSettings& settings() const { return settings_; }
  const SprtState& state() const { return state_; }
  bool decided() const { return state_.decision != SprtDecision::undecided; }
  // The games read so far (a whole number of pairs, repeats included) and
  // the distinct pairs among them.
  int gamesRead() const { return 2 * pairsRead_; }
  int distinctPairs() const { return static_cast<int>(seen_.size()); }
  // Pentanomial counts of the first player's points in the distinct pairs.
  const ResultCounts& counts() const { return counts_; }

 private:
  SprtSettings settings_;
  SprtState state_;
  std::vector<std::optional<GameResult>> waiting_;  // by game number, until read
  int pairsRead_ = 0;
  std::set<std::string> seen_;
  ResultCounts counts_ = ResultCounts(5, 0);
};
