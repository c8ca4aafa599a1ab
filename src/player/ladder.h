#pragma once

#include <cstdint>
#include <memory>

#include "board/board.h"
#include "board/stone.h"

// Ladder reading: the attacker c chases a defender group with two
// liberties. The board is read in place and left exactly as found.
// Convention: the board's (x, y), 1-based; a LibTable as board::libboard() gives it.

// The depth a reading reports when it finds no chase.
inline constexpr int noLadder = 999;

// The positions one reading may examine before it gives up. Ordinary play
// stays far below it (docs/ladder.md); a reading that reaches it
// counts as one that found no ladder.
inline constexpr long ladderNodeBound = 60000;

// The positions all readings of one move choice may examine together. The
// evaluation reads one ladder per candidate it tries; where the opponent
// could answer every candidate with a long ladder, these add up. Each reading
// takes what it examines from the allowance, and once that is spent every
// further reading of the move counts as one that found no ladder.
inline constexpr long moveNodeBound = 150000;

// The allowance of one move choice on a board of width x height: on boards
// smaller than 19 x 19 it shrinks with the area, so that a move there takes
// no longer than a few hundredths of a second even where every reading runs
// to its bound. Ordinary play stays far below it on every size
// (docs/ladder.md).
constexpr long moveNodeBoundFor(int width, int height) {
  const long points = static_cast<long>(width) * height;
  return points >= 19 * 19 ? moveNodeBound : moveNodeBound * points / (19 * 19);
}

struct LadderAllowance {
  long left = moveNodeBound;
};

struct LadderResult {
  stone move =
      stone(colour::empty);  // the attacker's first atari of a successful chase, or stone(empty)
  int depth = noLadder;      // depth of the shortest successful chase, or noLadder
  bool abandoned = false;    // the node bound was reached; move and depth say "no ladder"

  friend constexpr bool operator==(const LadderResult&, const LadderResult&) = default;
};

// Positions that a reading has settled are remembered for the rest of that
// reading; off, every chase is read out again. Results are the same, only
// the time differs.
enum class LadderMemo { on, off };

// Bounds a reading has proven, per position (defined in ladder_memory.h).
class LadderMemory;

// What one reading carries down its recursion.
struct LadderReading {
  explicit LadderReading(LadderMemo memo = LadderMemo::on, long nodeBound = ladderNodeBound);
  LadderReading(LadderReading&&) noexcept;
  LadderReading& operator=(LadderReading&&) noexcept;
  ~LadderReading();

  int depth = 0;            // nesting depth of readLadder, 0 outside it
  int shortest = noLadder;  // depth of the shortest successful chase so far
  bool remember;
  long nodeBound;          // positions the calls on this state may examine together
  long nodes = 0;          // positions examined so far
  bool abandoned = false;  // nodeBound was reached; every call since has found nothing
  // Positions read without splitting into independent parts before the split
  // is tried (docs/ladder.md); 0 splits from the first position.
  // Results are the same, only the time differs.
  long plainFirst = 8000;
  // Positions then read with the split before the plain reading goes on;
  // the same holds of these.
  long splitShare = 2000;
  std::unique_ptr<LadderMemory> memory;
};

// full == 0 stops at the first success; otherwise both liberties are tried.
// With `shared`, the reading also stops where the move's allowance runs out,
// and takes what it examined from it.
LadderResult findLadderCapture(board& b, std::uint8_t c, int full, LadderMemo memo = LadderMemo::on,
                               long nodeBound = ladderNodeBound, LadderAllowance* shared = nullptr);
// One level of the reading; `table` must be b's current libboard(). The
// attacker's first atari of a successful chase, or stone(empty). A call that
// reaches the node bound returns stone(empty) and leaves `shortest` as it was.
stone readLadder(board& b, const LibTable& table, std::uint8_t c, int full, LadderReading& reading);
