#include "player/game_analysis.h"

#include <algorithm>
#include <cmath>

namespace {

// An estimate of this many units of the weighted sum reads as three
// quarters of a win.
constexpr double unitsForThreeQuarters = 10.0;
// Below this the mover's estimate counts as lost, and a move that loses
// at least this much of it throws the game away.
constexpr double lostBelow = -0.5;
constexpr double clearDrop = 0.6;
// An estimate that is not proven never reaches a proven result.
constexpr double estimateBound = 0.95;

double moverEstimate(const PositionAnalysis& p) {
  switch (p.outcome) {
    case ReadingOutcome::win: return 1.0;
    case ReadingOutcome::loss: return -1.0;
    case ReadingOutcome::draw: return 0.0;
    case ReadingOutcome::estimate: break;
  }
  const double scale = std::atanh(0.75) / (unitsForThreeQuarters * 100.0);
  return std::clamp(std::tanh(p.score * scale), -estimateBound, estimateBound);
}

ReadingOutcome flipped(ReadingOutcome o) {
  if (o == ReadingOutcome::win) return ReadingOutcome::loss;
  if (o == ReadingOutcome::loss) return ReadingOutcome::win;
  return o;
}

}  // namespace

ReadingOutcome blackOutcome(const PositionAnalysis& p) {
  return p.toMove == colour::black ? p.outcome : flipped(p.outcome);
}

double blackEstimate(const PositionAnalysis& p) {
  const double own = moverEstimate(p);
  return p.toMove == colour::black ? own : -own;
}

std::vector<ThrownAway> thrownAwayMoves(const GameAnalysis& analysis,
                                        const std::vector<stone>& moves) {
  std::vector<ThrownAway> thrown;
  const std::vector<PositionAnalysis>& at = analysis.positions;
  for (std::size_t k = 0; k + 1 < at.size() && k < moves.size(); ++k) {
    const PositionAnalysis& before = at[k];
    const PositionAnalysis& after = at[k + 1];
    if (before.over) break;
    const std::uint8_t mover = before.toMove;
    const double sign = mover == colour::black ? 1.0 : -1.0;
    const double was = sign * blackEstimate(before);
    const double is = sign * blackEstimate(after);
    const ReadingOutcome wasProven =
        mover == colour::black ? blackOutcome(before) : flipped(blackOutcome(before));
    const ReadingOutcome isProven =
        mover == colour::black ? blackOutcome(after) : flipped(blackOutcome(after));
    if (wasProven == ReadingOutcome::loss) continue;
    const bool provenLoss = isProven == ReadingOutcome::loss;
    const bool wasHolding = wasProven != ReadingOutcome::estimate || was >= lostBelow;
    const bool dropped = is < lostBelow && was - is >= clearDrop;
    if (!wasHolding || !(provenLoss || dropped)) continue;
    stone better = before.best;
    if (better.x < 1 || (better.x == moves[k].x && better.y == moves[k].y))
      better = stone(colour::empty);
    thrown.push_back({int(k) + 1, mover, better, provenLoss});
  }
  return thrown;
}
