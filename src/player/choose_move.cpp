#include "player/choose_move.h"

#include "board/neighbours.h"
#include "player/group_evaluation.h"
#include "player/positional_move.h"
#include "player/ladder.h"
#include "player/random.h"
#include "player/tactics.h"
#include "player/trace.h"

namespace {
bool hasEmptyPoint(const board& b) {
  for (int x = 1; x <= b.width(); ++x)
    for (int y = 1; y <= b.height(); ++y)
      if (b.at(x, y) == colour::empty) return true;
  return false;
}

// The last resort: up to 100 tries at a random empty point whose new stone
// has more than three liberties. A full board would make the draw loop
// forever, so it passes at once.
stone randomMove(const board& b, std::uint8_t c) {
  if (!hasEmptyPoint(b)) return stone(colour::empty);
  for (int tries = 0; tries < 100; ++tries) {
    int x, y;
    do {
      const int rowDraw = playerRand();
      const int columnDraw = playerRand();
      y = rowDraw % b.height() + 1;
      x = columnDraw % b.width() + 1;
    } while (b.at(x, y) != colour::empty);
    board trial = b;
    trial += stone(c, x, y);
    if (trial.liberties(trial.group(x, y)).count() > 3) return stone(c, x, y);
  }
  return stone(colour::empty);
}

// The groups next to the move that it decides about: the opponent's that a
// capture takes or a ladder's first atari chases, the own ones in atari that
// an escape saves, the latter counted with the new stone. Each once, in
// neighbour order; only the board is read.
std::vector<TacticalGroup> decidedGroups(const board& b, const stone& move, DecidingStage stage) {
  std::vector<TacticalGroup> found;
  if (move.nopoint()) return found;
  const std::uint8_t owner = stage == DecidingStage::escape ? move.colour : opponent(move.colour);
  const board after = b.place(move);
  stones seen;
  for (const NeighbourOffset& d : neighbourOffsets) {
    const int x = move.x + d.dx, y = move.y + d.dy;
    if (!b.onBoard(x, y) || b.at(x, y) != owner || seen.contains(x, y)) continue;
    const stones group = b.group(x, y);
    const int before = b.liberties(group).count();
    const bool standing = after.at(x, y) == owner;
    // Groups the move joins are one group after it.
    const stones groupAfter = standing ? after.group(x, y) : group;
    seen.merge(groupAfter);
    const stones libertiesAfter = standing ? after.liberties(groupAfter) : stones();
    const bool decides = stage == DecidingStage::ladder ? libertiesAfter.count() == 1 : before == 1;
    if (!decides) continue;
    TacticalGroup g{stone(owner, x, y), groupAfter.count(), libertiesAfter.count()};
    if (libertiesAfter.count() == 1) g.lastLiberty = libertiesAfter[0];
    found.push_back(g);
  }
  return found;
}

// Keeps the trace silent while the reasons look at the board once more.
class QuietTrace {
 public:
  QuietTrace() : was_(traceEnabled()) { setTraceEnabled(false); }
  ~QuietTrace() { setTraceEnabled(was_); }
  QuietTrace(const QuietTrace&) = delete;
  QuietTrace& operator=(const QuietTrace&) = delete;

 private:
  bool was_;
};

// Every group as the evaluation sees the board after the move, so that the
// reasons describe what the player sees; no random number is drawn.
std::vector<GroupFigures> groupsAfter(const board& b, const stone& move, std::uint8_t c) {
  const QuietTrace quiet;
  const Assessment a = assessGroups(move.nopoint() ? b : b.place(move), c);
  std::vector<GroupFigures> figures;
  for (const groups* side : {&a.own, &a.opponent})
    for (int i = 0; i < side->count(); ++i) {
      const evalgroup& g = (*side)[i];
      figures.push_back({g.isEmpty() ? stone(colour::empty) : g[0], g.count(), g.libs.count(),
                         g.status, g.movability(), side == &a.own});
    }
  return figures;
}
}  // namespace

stone chooseMove(board& b, std::uint8_t colour, const PlayerSettings& settings) {
  return chooseMoveExplained(b, colour, settings, nullptr);
}

stone chooseMoveExplained(board& b, std::uint8_t colour, const PlayerSettings& settings,
                          MoveReasons* reasons) {
  MoveReasons ignored;
  MoveReasons& why = reasons ? *reasons : ignored;
  why = MoveReasons{};
  const LibTable table = b.libboard();
  // What the move's ladder readings may examine together.
  LadderAllowance allowance{moveNodeBoundFor(b.width(), b.height())};

  // Any capture wins the game, so taking one comes first.
  trace("trying to capture\n");
  stone move = findCapture(b, table, colour);
  why.stage = DecidingStage::capture;

  // Then a group of ours that the opponent could take next move.
  if (move.nopoint()) {
    trace("trying to get away\n");
    move = findEscape(b, table, colour);
    why.stage = DecidingStage::escape;
  }

  // A chase of ataris, from the second level on.
  if (settings.level > 0 && move.nopoint()) {
    trace("trying to capture by ladder\n");
    move = findLadderCapture(b, colour, 0, LadderMemo::on, ladderNodeBound, &allowance).move;
    why.stage = DecidingStage::ladder;
  }

  // Only announced here; the evaluation avoids opponent ladders at every level.
  if (settings.level > 1 && move.nopoint()) trace("trying to avoid ladder\n");

  if (move.nopoint()) {
    move = evalGroups(b, colour, settings.aggressive ? -20 : +20, settings, &why, &allowance);
    why.stage = DecidingStage::evaluation;
    if (!why.candidates.empty() && why.candidates.back().verdict != CandidateCheck::safe)
      why.stage = DecidingStage::fallback;
  }

  if (move.nopoint()) {
    trace("trying random move\n");
    move = randomMove(b, colour);
    why.stage = DecidingStage::random;
  }
  if (move.nopoint()) why.stage = DecidingStage::pass;
  why.played = move;
  // Only when asked: the plain choice reads no more of the board than before.
  if (reasons && (why.stage == DecidingStage::capture || why.stage == DecidingStage::escape ||
                  why.stage == DecidingStage::ladder))
    why.decided = decidedGroups(b, move, why.stage);
  if (reasons && why.evaluated) why.groups = groupsAfter(b, move, colour);
  return move;
}
