#include "player/positional_move.h"

#include <cstdlib>

#include "player/ladder.h"
#include "player/random.h"
#include "player/tactics.h"
#include "player/trace.h"

namespace {
// Distance from the bias, kept in 16 bits like the table it comes from.
std::int16_t rankKey(const InfluenceTable& table, const stone& p, int bias) {
  return static_cast<std::int16_t>(std::abs(table.at(p.x, p.y) - bias));
}

// Index of the record with the smallest movability among those `eligible`
// admits, the earlier one on a tie; -1 when none is admitted.
template <typename Eligible>
int weakest(const groups& collection, Eligible eligible) {
  int found = -1;
  for (int i = 0; i < collection.count(); ++i)
    if (eligible(collection[i]) &&
        (found < 0 || collection[i].movability() < collection[found].movability()))
      found = i;
  return found;
}
}  // namespace

void rankCandidates(const board& b, const InfluenceTable& table, std::uint8_t c, int bias,
                    stones& candidates) {
  if (traceEnabled())
    for (int y = 1; y <= b.height(); ++y) {
      for (int x = 1; x <= b.width(); ++x) trace(table.at(x, y), "\t");
      trace("\n");
    }

  playerSrand(static_cast<unsigned>(playerTime()));
  stones sorted;
  for (const stone& p : candidates) {
    const std::int16_t key = rankKey(table, p, bias);
    const bool before = (playerRand() & 1) != 0;
    int pos = 0;
    for (; pos < sorted.count(); ++pos) {
      const std::int16_t other = rankKey(table, sorted[pos], bias);
      if (other > key || (before && other == key)) break;
    }
    sorted.insert(pos, stone(c, p.x, p.y));
  }
  candidates = sorted;

  if (!candidates.isEmpty())
    trace("optimal eval is ", candidates[0],
          ", eval = ", table.at(candidates[0].x, candidates[0].y), "\n");
  else
    trace("no moves available\n");
}

stone evalGroups(board& b, std::uint8_t c, int bias, const PlayerSettings& settings,
                 MoveReasons* reasons, LadderAllowance* allowance) {
  const std::uint8_t o = opponent(c);
  const Assessment a = assessGroups(b, c);
  if (reasons) {
    reasons->evaluated = true;
    reasons->bias = bias;
  }

  int own = weakest(a.own, [](const evalgroup& g) { return g.status < 100; });
  const int opp = weakest(a.opponent, [](const evalgroup& g) { return g.status != 0; });

  // A group the opponent can take in a ladder is defended before anything else.
  board copy = b;
  const LadderResult threatReading =
      findLadderCapture(copy, o, 1, LadderMemo::on, ladderNodeBound, allowance);
  const stone threat = threatReading.move;
  const bool threatened = !threat.nopoint();
  if (threatened)
    for (int i = 0; i < a.own.count(); ++i)
      if (a.own[i].libs.contains(threat)) {
        own = i;
        break;
      }

  int attack = settings.aggressive ? 1 : 0;
  if (playerRand() % 4 == 3) attack = settings.aggressive ? 0 : 1;
  if (own >= 0 && opp >= 0) {
    const int ownMoves = a.own[own].movability(), oppMoves = a.opponent[opp].movability();
    if (ownMoves > oppMoves + 2)
      attack = 1;
    else if (oppMoves > ownMoves + 2)
      attack = 0;
  }

  const evalgroup* target = nullptr;
  const bool defending = own >= 0 && (attack == 0 || threatened || opp < 0);
  if (defending)
    target = &a.own[own];
  else if (opp >= 0)
    target = &a.opponent[opp];

  if (reasons) {
    reasons->threat = threat;
    reasons->targetOwn = defending;
    reasons->target = target && !target->isEmpty() ? (*target)[0] : stone(colour::empty);
  }

  stones candidates;
  if (target) {
    stones gathered = target->area;
    gathered.merge(target->libs);
    for (const stone& p : gathered)
      if (!target->territory.contains(p)) candidates.add(p);
    candidates.merge(emptyRing(b, candidates));
  }

  rankCandidates(b, a.table, c, bias, candidates);

  // The first candidate the opponent cannot answer with a capture or a
  // ladder; failing that, the one whose refuting ladder was shortest. A
  // candidate refused before its ladder is read is measured by the latest
  // reading made, which may be an earlier candidate's or the threat's.
  stone fallback = stone(colour::empty);
  int fallbackDepth = noLadder;
  int latestDepth = threatReading.depth;
  for (const stone& p : candidates) {
    board trial = b;
    trial += p;
    CandidateCheck check{p, a.table.at(p.x, p.y), CandidateCheck::safe};
    const bool breathes = trial.liberties(trial.group(p)).count() > 1;
    bool safe = breathes && findCapture(trial, o).nopoint();
    if (!safe) check.verdict = breathes ? CandidateCheck::captured : CandidateCheck::selfAtari;
    if (safe) {
      const LadderResult refutation =
          findLadderCapture(trial, o, 1, LadderMemo::on, ladderNodeBound, allowance);
      latestDepth = refutation.depth;
      safe = refutation.move.nopoint();
      if (!safe) check.verdict = CandidateCheck::ladder;
    }
    if (reasons) reasons->candidates.push_back(check);
    if (safe) return p;
    if (latestDepth < fallbackDepth) {
      fallback = p;
      fallbackDepth = latestDepth;
    }
  }
  if (!candidates.isEmpty() && fallbackDepth < noLadder) return fallback;
  return stone(colour::empty);
}
