/*
 * Runs the searching level without leaving a mark on the game. Both hintMove forms end in
 * quietMeisterMove, which holds a Quiet while meisterMove reads; only the form given a game checks
 * the point against it.
 */
#include "search/hint.h"

#include <random>

#include "player/random.h"
#include "player/trace.h"
#include "search/player_move.h"

namespace {

// Random numbers of the hint's own, so that the game's sequence is untouched.
class HintRandom : public RandomSource {
 public:
  // The mask keeps 31 bits, so the int is never negative.
  int next() override { return static_cast<int>(engine_() & 0x7FFFFFFF); }
  void seed(unsigned value) override { engine_.seed(value); }
  std::time_t now() override { return 0; }

 private:
  std::minstd_rand engine_;
};

// Puts this thread's trace and random source back however the hint ends.
class Quiet {
 public:
  // The initialisers save the old source and trace setting before the body replaces them.
  Quiet() : random_(randomSource()), traced_(traceEnabled()) {
    setRandomSource(&own_);
    setTraceEnabled(false);
  }
  // The destructor's body runs before own_ is destroyed, so the thread's source never points to a
  // dead object.
  ~Quiet() {
    setRandomSource(random_);
    setTraceEnabled(traced_);
  }
  Quiet(const Quiet&) = delete;
  Quiet& operator=(const Quiet&) = delete;

 private:
  HintRandom own_;
  RandomSource* random_;
  bool traced_;
};

}  // namespace

stone hintMove(const game& record, std::uint8_t colour, bool aggressive,
               const MeisterWeights& weights) {
  const stone move = hintMove(SearchBoard(record), colour, aggressive, weights);
  return record.isLegal(move) ? move : stone(colour);
}

stone hintMove(const SearchBoard& start, std::uint8_t colour, bool aggressive,
               const MeisterWeights& weights, SearchResult* details) {
  return quietMeisterMove(start, colour, aggressive, weights, hintNodeBudget, details);
}

stone quietMeisterMove(const SearchBoard& start, std::uint8_t colour, bool aggressive,
                       const MeisterWeights& weights, std::uint64_t nodeBudget,
                       SearchResult* details, const StopFlag* stop) {
  // A named local, so that it lasts until meisterMove has returned.
  const Quiet quiet;
  PlayerSettings settings{meisterLevel, aggressive};
  settings.nodeBudget = nodeBudget;
  settings.coefficients = weights.coefficients;
  settings.safePointWeight = weights.safePointWeight;
  // Every point is allowed here; checking it against the game is left to the caller.
  return meisterMove(start, colour, settings, [](const stone&) { return true; }, details, stop);
}
