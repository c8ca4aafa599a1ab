#include "search/reading_rules.h"

#include <gtest/gtest.h>

#include <random>

#include "board/ascii.h"
#include "board/board.h"

namespace {

using Point = SearchBoard::Point;

// The threats as the point-by-point scan of forEachStringInAtari finds them.
Threats threatsPointByPoint(const SearchBoard& b) {
  Threats t;
  forEachStringInAtari(b, [&](std::uint8_t c, Point liberty) {
    if (c != b.toMove()) {
      if (t.capture == SearchBoard::passPoint && b.outcome(liberty) == MoveOutcome::capture)
        t.capture = liberty;
    } else {
      if (t.ownInAtari > 0 && liberty != t.ownLiberty) t.sharedLiberty = false;
      t.ownLiberty = liberty;
      ++t.ownInAtari;
    }
    return true;
  });
  return t;
}

// Random games on boards of every shape up to the largest, each position
// with either side to move: the strings at the first and last points, several
// captures at once and several strings of one side in atari all come up.
TEST(ReadingRulesTest, FindThreatsFindsWhatAScanOfEveryPointFinds) {
  std::mt19937 rng(2024);
  int captures = 0, severalOwn = 0, lastPoint = 0;
  for (int round = 0; round < 300; ++round) {
    const int width = 2 + static_cast<int>(rng() % 18), height = 2 + static_cast<int>(rng() % 18);
    SearchBoard b(board(width, height), colour::black);
    for (int move = 0; move < width * height; ++move) {
      for (const std::uint8_t side : {colour::black, colour::white}) {
        const std::uint8_t toMove = b.toMove();
        b.setToMove(side);
        const Threats expected = threatsPointByPoint(b);
        const Threats found = findThreats(b);
        ASSERT_EQ(found.capture, expected.capture) << toAscii(b.toBoard());
        ASSERT_EQ(found.ownInAtari, expected.ownInAtari) << toAscii(b.toBoard());
        ASSERT_EQ(found.ownLiberty, expected.ownLiberty) << toAscii(b.toBoard());
        ASSERT_EQ(found.sharedLiberty, expected.sharedLiberty) << toAscii(b.toBoard());
        captures += expected.capture != SearchBoard::passPoint;
        severalOwn += expected.ownInAtari > 1;
        const Point last = b.point(width, height);
        lastPoint += b.colourAt(last) != colour::empty && b.liberties(last) == 1;
        b.setToMove(toMove);
      }
      // A random stone that removes nothing, or the end of this game.
      Point next = SearchBoard::passPoint;
      for (int tries = 0; tries < 20 && next == SearchBoard::passPoint; ++tries) {
        const Point p = b.emptyPoint(static_cast<int>(rng() % b.emptyCount()));
        if (b.outcome(p) == MoveOutcome::none) next = p;
      }
      if (next == SearchBoard::passPoint || b.emptyCount() < 2) break;
      b.play(next);
    }
  }
  EXPECT_GT(captures, 0);
  EXPECT_GT(severalOwn, 0);
  EXPECT_GT(lastPoint, 0);
}

}  // namespace
