// The ladder's cells (a private header of the reading): its tables and its
// pass over a position agree with the board's own, point by point and in
// the same order.
#include "player/ladder_cells.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

using ladder::cellAt;
using ladder::cellX;
using ladder::cellY;

// Stones on about half the points; groups without a liberty are left, as
// the reading's placements leave them too.
board randomBoard(std::mt19937& random, int width, int height) {
  board b(width, height);
  for (int x = 1; x <= width; ++x)
    for (int y = 1; y <= height; ++y) {
      const unsigned roll = random() % 100;
      if (roll < 25)
        b[x][y] = colour::black;
      else if (roll < 50)
        b[x][y] = colour::white;
    }
  return b;
}

TEST(LadderCells, CellsAreColumnAfterColumn) {
  const board b(7, 5);
  EXPECT_EQ(cellAt(b, 1, 1), 0);
  EXPECT_EQ(cellAt(b, 1, 5), 4);
  EXPECT_EQ(cellAt(b, 2, 1), 5);
  EXPECT_EQ(cellAt(b, 7, 5), 34);
  for (int cell = 0; cell < 35; ++cell) EXPECT_EQ(cellAt(b, cellX(b, cell), cellY(b, cell)), cell);
  EXPECT_EQ(b.cells() + cellAt(b, 3, 2), &b[3][2]);
}

TEST(LadderCells, OneOrTwoFindsEveryCountOfOneOrTwoInAnyPlace) {
  for (int place = 0; place < 4; ++place)
    for (std::uint64_t count = 0; count < 0x7ffd; ++count)
      for (const std::uint64_t others : {0ull, 3ull, 0x7ffcull}) {
        std::uint64_t word = 0;
        for (int q = 0; q < 4; ++q) word |= (q == place ? count : others) << (16 * q);
        ASSERT_EQ(ladder::oneOrTwo(word), count == 1 || count == 2)
            << "count " << count << " in place " << place << " beside " << others;
      }
}

TEST(LadderCells, TablesAndPassAgreeWithTheBoard) {
  std::mt19937 random(23);
  ladder::Scratch scratch;
  for (int round = 0; round < 200; ++round) {
    const int width = 1 + static_cast<int>(random() % maxBoardSide);
    const int height = 1 + static_cast<int>(random() % maxBoardSide);
    const board b = randomBoard(random, width, height);
    const LibTable fresh = b.libboard();
    const LibTable table = ladder::libertyTable(scratch, b);
    std::vector<std::int16_t> counts(static_cast<std::size_t>(width * height));
    for (int cell = 0; cell < width * height; ++cell) {
      const int x = cellX(b, cell), y = cellY(b, cell);
      ASSERT_EQ(table.at(x, y), fresh.at(x, y))
          << width << "x" << height << " at " << x << "," << y;
      ASSERT_EQ(table.entries()[ladder::libTableEntryOfCell(b, cell)], fresh.at(x, y));
      counts[cell] = fresh.at(x, y);
    }
    for (const std::uint8_t attacker : {colour::black, colour::white}) {
      // The pass, as a plain scan of the cells in order gives it.
      ladder::InAtari want;
      for (int cell = 0; cell < width * height; ++cell) {
        const std::uint8_t c = b.cells()[cell];
        if (counts[cell] == 1) (c == attacker ? want.attacker : want.defender).push_back(cell);
        if (counts[cell] == 2 && c == opponent(attacker)) want.twoLiberties.push_back(cell);
      }
      ladder::InAtari got;
      ladder::inAtari(b, counts.data(), attacker, got);
      EXPECT_EQ(got.attacker, want.attacker);
      EXPECT_EQ(got.defender, want.defender);
      EXPECT_EQ(got.twoLiberties, want.twoLiberties);
    }
  }
}

}  // namespace
