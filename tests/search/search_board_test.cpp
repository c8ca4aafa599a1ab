#include "search/search_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "board/ascii.h"
#include "board/game.h"
#include "search/zobrist.h"

namespace {

using Point = SearchBoard::Point;

// Orders by column, then row, so that two lists of removed stones compare equal whatever order
// they were collected in.
std::vector<stone> sortedPoints(std::vector<stone> list) {
  std::sort(list.begin(), list.end(), [](const stone& a, const stone& b) {
    return a.x != b.x ? a.x < b.x : a.y < b.y;
  });
  return list;
}

// Every point of the board: the same outcome as the game record's, and for
// a move that removes stones the same stones.
void expectSameMoves(const SearchBoard& sb, const game& g, int checkedPoints, std::mt19937& rng) {
  const int w = sb.width();
  const int h = sb.height();
  for (int k = 0; k < checkedPoints; ++k) {
    // With enough checks for the whole board the points are walked in order; otherwise they are
    // drawn at random and may repeat. On width 5, index 7 is point 3,2.
    const int index = checkedPoints >= w * h ? k : static_cast<int>(rng() % (w * h));
    if (index >= w * h) break;
    const int x = index % w + 1;
    const int y = index / w + 1;
    const stone move(g.toMove(), x, y);
    stones removed;
    const MoveOutcome expected = g.outcome(move, &removed);
    const Point p = sb.point(x, y);
    ASSERT_EQ(sb.outcome(p), expected) << "at " << x << "," << y << "\n" << toAscii(g.current());
    if (expected == MoveOutcome::capture || expected == MoveOutcome::selfCapture) {
      std::vector<stone> got;
      // Colour 0 on both sides leaves only the places to be compared.
      for (const Point q : sb.removedBy(p)) got.push_back(stone(0, sb.xOf(q), sb.yOf(q)));
      std::vector<stone> want;
      for (const stone& s : removed) want.push_back(stone(0, s.x, s.y));
      EXPECT_EQ(sortedPoints(got), sortedPoints(want));
    }
  }
}

// Random games on the record and the search board side by side: mostly moves
// that remove nothing (so boards fill up and suicides and repetitions occur),
// some passes, some undos, and at the end a move that ends the game.
void playRandomGames(int size, int games, int checkedPoints, unsigned seed) {
  std::mt19937 rng(seed);
  for (int n = 0; n < games; ++n) {
    game g(size, size, 0);
    SearchBoard sb(g);
    // Undos and skipped steps could keep a game going for long, so the steps are capped: 36 on a 3
    // x 3 board.
    for (int step = 0; step < 4 * size * size; ++step) {
      expectSameMoves(sb, g, checkedPoints, rng);
      // A failed ASSERT leaves only expectSameMoves, so the game has to be stopped here as well.
      if (::testing::Test::HasFatalFailure()) return;
      ASSERT_EQ(sb.hash(), zobristHash(g.current()));
      ASSERT_EQ(sb.toMove(), g.toMove());
      std::vector<Point> quiet;
      std::vector<Point> ending;
      for (int i = 0; i < sb.emptyCount(); ++i) {
        const Point p = sb.emptyPoint(i);
        const MoveOutcome o = sb.outcome(p);
        if (o == MoveOutcome::none) quiet.push_back(p);
        if (endsGame(o)) ending.push_back(p);
      }
      // Rolls 0 to 7 undo, 8 to 13 pass, 98 and 99 try a move that ends the game, and the rest
      // play a quiet move. With two moves or fewer, a roll below 8 falls through to the pass.
      const unsigned roll = rng() % 100;
      if (roll < 8 && g.nmoves() > 2) {
        const int back = 1 + static_cast<int>(rng() % 3);
        if (g.undo(back) == 1) {
          // The record takes back several moves in one call, the search board one at a time,
          // passes included.
          for (int i = 0; i < back; ++i) sb.undo();
          ASSERT_TRUE(sb.consistent());
          ASSERT_EQ(sb.hash(), zobristHash(g.current()));
          // A board built from the record agrees with the one that undid.
          const SearchBoard fromRecord(g);
          EXPECT_EQ(fromRecord.key(), sb.key());
        }
        continue;
      }
      if (roll < 14 || (quiet.empty() && ending.empty())) {
        // Has to be read before the pass is applied, since afterwards the last move is always a
        // pass.
        const bool second = g.nmoves() > 0 && g.moves().back().x < 1;
        EXPECT_EQ(sb.lastWasPass(), second);
        g.apply(stone(g.toMove()));
        sb.play(SearchBoard::passPoint);
        if (second) break;  // two passes: a draw
        continue;
      }
      if (quiet.empty() || roll > 97) {
        // Quiet moves exist here, as the pass above takes the case where both lists are empty;
        // this step just plays nothing.
        if (ending.empty()) continue;
        const Point p = ending[rng() % ending.size()];
        const MoveOutcome expected = sb.outcome(p);
        // Played on the record alone: the game is over and the search board is not used again.
        EXPECT_EQ(g.apply(stone(g.toMove(), sb.xOf(p), sb.yOf(p))), expected);
        break;
      }
      const Point p = quiet[rng() % quiet.size()];
      ASSERT_EQ(g.apply(stone(g.toMove(), sb.xOf(p), sb.yOf(p))), MoveOutcome::none);
      sb.play(p);
      if (step % 7 == 0) {
        ASSERT_TRUE(sb.consistent()) << toAscii(g.current());
      }
    }
  }
}

TEST(SearchBoardTest, AgreesWithTheGameRecordOnSmallBoards) {
  for (int size = 3; size <= 7; ++size) playRandomGames(size, 12, size * size, 100u + size);
}

TEST(SearchBoardTest, AgreesWithTheGameRecordOnTenByTen) {
  playRandomGames(10, 8, 12, 7u);
}

// The largest board a game file brings to the searching level: every point
// has keys of its own (the key table once stopped at 19 x 19).
TEST(SearchBoardTest, AgreesWithTheGameRecordOnTheLargestBoard) {
  playRandomGames(maxBoardSide, 6, 12, 25u);
}

TEST(SearchBoardTest, HashesStonesBeyondNineteenByNineteen) {
  game g(maxBoardSide, maxBoardSide, 0);
  SearchBoard sb(g);
  for (int x = 18; x <= maxBoardSide; ++x)
    for (int y = 18; y <= maxBoardSide; y += 2) {
      const stone move(g.toMove(), x, y);
      ASSERT_EQ(g.apply(move), MoveOutcome::none) << x << "," << y;
      sb.play(sb.point(x, y));
      ASSERT_EQ(sb.hash(), zobristHash(g.current())) << x << "," << y;
    }
  const SearchBoard fromRecord(g);
  EXPECT_EQ(fromRecord.key(), sb.key());
  EXPECT_NE(sb.hash(), 0u);
}

TEST(SearchBoardTest, KeepsLibertiesOfMergedStrings) {
  // Black at 3,2 joins three strings; the merged string's liberties are counted once each.
  const board b = fromAscii(
      ". X . . .\n"
      "X . X . .\n"
      ". X . . .\n"
      ". . . . .\n");
  SearchBoard sb(b, colour::black);
  const Point centre = sb.point(2, 2);
  // 2,2 touches four single stones, giving a string of 5. Counted stone by stone the outer four
  // have 10 liberties, but 1,1, 3,1, 1,3 and 3,3 are each shared by two, which leaves 6.
  sb.play(centre);
  EXPECT_EQ(sb.stringSize(centre), 5);
  EXPECT_EQ(sb.liberties(centre), 6);
  EXPECT_TRUE(sb.consistent());
  sb.undo();
  EXPECT_EQ(sb.colourAt(centre), colour::empty);
  EXPECT_EQ(sb.liberties(sb.point(1, 2)), 3);
  EXPECT_TRUE(sb.consistent());
}

TEST(SearchBoardTest, SuicideOfOneStoneIsNoMoveAndOfTwoLoses) {
  struct Case {
    std::vector<stone> moves;  // black passes where it has nothing to do
    MoveOutcome blackAtCorner;
    // Counts the played stone too, and is 1 even where the outcome is a repetition.
    std::size_t removed;
  };
  const stone pass(colour::black);
  // In the first case black 1,1 stands alone between 2,1 and 1,2 and would remove only itself,
  // leaving the board as it was. In the second it joins 1,2, and both stones go.
  const Case cases[] = {
      {{stone(colour::black, 3, 3), stone(colour::white, 2, 1), pass, stone(colour::white, 1, 2)},
       MoveOutcome::repetition, 1},
      {{stone(colour::black, 1, 2), stone(colour::white, 2, 1), pass, stone(colour::white, 2, 2),
        pass, stone(colour::white, 1, 3)},
       MoveOutcome::selfCapture, 2},
  };
  for (const Case& c : cases) {
    game g(4, 4, 0);
    for (const stone& m : c.moves) g.apply(m);
    const SearchBoard sb(g);
    EXPECT_EQ(g.outcome(stone(colour::black, 1, 1)), c.blackAtCorner);
    EXPECT_EQ(sb.outcome(sb.point(1, 1)), c.blackAtCorner);
    EXPECT_EQ(sb.removedBy(sb.point(1, 1)).size(), c.removed);
  }
}

}  // namespace
