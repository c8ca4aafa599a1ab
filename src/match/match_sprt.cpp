/*
 * Buffers finished games by number and feeds them to the sequential test pair by pair, recomputing
 * its state after each new distinct pair until it decides.
 */
#include "match/match_sprt.h"

#include <cstddef>

namespace {
// Half points of the first player in one game.
int halfPointsOf(const GameResult& r) { return r.winnerSide < 0 ? 1 : r.winnerSide == 0 ? 2 : 0; }
}  // namespace

PairedSprt::PairedSprt(const SprtSettings& settings) : settings_(settings) {
  state_ = sprtStateOf(counts_, settings_);
}

void PairedSprt::add(const GameResult& result) {
  if (decided() || result.index < gamesRead()) return;
  const auto slot = static_cast<std::size_t>(result.index);
  if (waiting_.size() <= slot) waiting_.resize(slot + 1);
  waiting_[slot] = result;
  while (!decided()) {
    const auto first = static_cast<std::size_t>(gamesRead());
    if (waiting_.size() < first + 2 || !waiting_[first] || !waiting_[first + 1]) break;
    const GameResult& a = *waiting_[first];
    const GameResult& b = *waiting_[first + 1];
    ++pairsRead_;
    // The slot is the pair's half points, 0 to 4: a win and a draw give 2 + 1 = 3. A repeated pair
    // leaves counts and state alone but still moves the reading on.
    if (seen_.insert(gameKey(a) + "|" + gameKey(b)).second) {
      ++counts_[static_cast<std::size_t>(halfPointsOf(a) + halfPointsOf(b))];
      state_ = sprtStateOf(counts_, settings_);
    }
    waiting_[first].reset();
    waiting_[first + 1].reset();
  }
}
