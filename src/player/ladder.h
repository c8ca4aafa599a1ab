#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "board/board.h"
#include "board/stone.h"

// Ladder reading: the attacker c chases a defender group with two
// liberties. The board is read in place and left exactly as found.

// The depth a reading reports when it finds no chase.
inline constexpr int noLadder = 999;

struct LadderResult {
  stone move =
      stone(colour::empty);   // the attacker's first atari of a successful chase, or stone(empty)
  int depth = noLadder;       // depth of the shortest successful chase, or noLadder

  friend constexpr bool operator==(const LadderResult&, const LadderResult&) = default;
};

// Positions that a reading has found hopeless are remembered for the rest of
// that reading; off, every chase is read out again. Results are the same,
// only the time differs.
enum class LadderMemo { on, off };

// What one reading carries down its recursion.
struct LadderReading {
  explicit LadderReading(LadderMemo memo = LadderMemo::on) : remember(memo == LadderMemo::on) {}

  int depth = 0;            // nesting depth of readLadder, 0 outside it
  int shortest = noLadder;  // depth of the shortest successful chase so far
  bool remember;
  // Width, attacker and cells of a hopeless position -> the largest budget it failed with.
  std::unordered_map<std::string, int> failures;
};

// full == 0 stops at the first success; otherwise both liberties are tried.
LadderResult findLadderCapture(board& b, std::uint8_t c, int full,
                               LadderMemo memo = LadderMemo::on);
// One level of the reading; `table` must be b's current libboard(). The
// attacker's first atari of a successful chase, or stone(empty).
stone readLadder(board& b, const LibTable& table, std::uint8_t c, int full, LadderReading& reading);
