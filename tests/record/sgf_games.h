#pragma once

// Games to save and open again in the game file tests.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "board/game.h"
#include "record/sgf.h"

namespace sgftest {

// What the test saw while playing, to hold the reader's recomputed state against.
struct Played {
  std::unique_ptr<game> record;
  int startPos = 0;
  bool over = false;
  std::uint8_t winner = 0;
  stones captured;
};

// A game as the document starts it (startPos 1..3) or an empty board (0).
inline Played newGame(int startPos, int size = 9) {
  Played p;
  p.startPos = startPos;
  if (startPos == 0) {
    p.record = std::make_unique<game>(size, size, 0);
    return p;
  }
  const StartSetup start = startSetup(startPos);
  p.record = std::make_unique<game>(start.size, start.size, start.handicap);
  for (const stone& s : start.setup) p.record->play(s);
  return p;
}

// Plays one move as the document does: passes are all zero, a capture or a
// second pass in a row ends the game. False when the game refused the move.
inline bool apply(Played& p, const stone& move) {
  const bool afterPass = p.record->nmoves() > 0 && p.record->moves().back().x < 1;
  stones removed;
  if (!p.record->play(move, &removed)) return false;
  if (move.x < 1) {
    if (afterPass) p.over = true;
  } else if (!removed.isEmpty()) {
    p.over = true;
    // Removing only its own stones loses.
    const bool self = removed.contains(move) != 0;
    p.winner = self ? opponent(move.colour) : move.colour;
    p.captured = removed;
  }
  return true;
}

inline stone pass() { return stone(colour::empty); }

// Random legal moves until the game ends or `limit` moves are played; about
// one move in `passOdds` is a pass.
inline void playRandom(Played& p, std::mt19937& rng, int limit, int passOdds) {
  const board& b = p.record->current();
  for (int n = 0; n < limit && !p.over; ++n) {
    std::vector<stone> legal;
    for (int x = 1; x <= b.width(); ++x)
      for (int y = 1; y <= b.height(); ++y) {
        const stone s(p.record->toMove(), x, y);
        if (p.record->isLegal(s)) legal.push_back(s);
      }
    if (legal.empty() || std::uniform_int_distribution<int>(1, passOdds)(rng) == 1)
      apply(p, pass());
    else
      apply(p, legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(rng)]);
  }
}

inline void expectSameRecord(const game& expected, const game& actual) {
  ASSERT_EQ(expected.current().width(), actual.current().width());
  ASSERT_EQ(expected.current().height(), actual.current().height());
  ASSERT_EQ(expected.nmoves(), actual.nmoves());
  ASSERT_EQ(expected.nboards(), actual.nboards());
  for (int i = 0; i < expected.nmoves(); ++i) {
    const stone& e = expected.moves()[i];
    const stone& a = actual.moves()[i];
    EXPECT_TRUE(e == a) << "move " << i << ": expected colour " << int(e.colour) << " at " << int(e.x) << ","
                        << int(e.y) << ", got colour " << int(a.colour) << " at " << int(a.x) << "," << int(a.y);
    EXPECT_TRUE(expected.boards()[i] == actual.boards()[i]) << "board after move " << i;
  }
  EXPECT_TRUE(expected.current() == actual.current());
  EXPECT_EQ(expected.blackmoves(), actual.blackmoves());
}

}  // namespace sgftest
