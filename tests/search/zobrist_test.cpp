/*
 * Checks the key of each coloured stone and how a board's hash combines them: fixed values up to
 * 19 x 19, no repeats on the largest board, then a two-stone position.
 */
#include "search/zobrist.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The keys of boards up to 19 x 19 are the ones they have always been, so
// that the search's hashes, and with them its moves, stay the same.
TEST(Zobrist, KeysUpToNineteenByNineteenStayTheSame) {
  EXPECT_EQ(zobristKey(colour::black, 1, 1), 0xd796c610bc82889aull);
  EXPECT_EQ(zobristKey(colour::black, 1, 2), 0xb44e43aa09b8a256ull);
  // Differs from the key of 1,2, so swapping x and y would fail here.
  EXPECT_EQ(zobristKey(colour::black, 2, 1), 0x048bf1ce5f663f0full);
  EXPECT_EQ(zobristKey(colour::black, 10, 10), 0xfa06ac05fe8ccbd9ull);
  EXPECT_EQ(zobristKey(colour::black, 19, 19), 0x6e98c9eb814e2d49ull);
  EXPECT_EQ(zobristKey(colour::white, 1, 1), 0xbfb0c75f13081ae3ull);
  EXPECT_EQ(zobristKey(colour::white, 10, 10), 0xec5d78c6cb67654cull);
  EXPECT_EQ(zobristKey(colour::white, 19, 1), 0x45831f72c2dac785ull);
  EXPECT_EQ(zobristKey(colour::white, 19, 19), 0xa61b366b262ac0b0ull);
}

TEST(Zobrist, EveryStoneOfTheLargestBoardHasAKeyOfItsOwn) {
  std::set<std::uint64_t> keys;
  for (const std::uint8_t c : {colour::black, colour::white})
    for (int x = 1; x <= maxBoardSide; ++x)
      for (int y = 1; y <= maxBoardSide; ++y) keys.insert(zobristKey(c, x, y));
  // The set drops duplicates, so any shared key leaves it short.
  EXPECT_EQ(keys.size(), 2u * maxBoardSide * maxBoardSide);
}

TEST(Zobrist, HashIsTheSumOfTheStonesKeys) {
  board b(maxBoardSide, maxBoardSide);
  b += stone(colour::white, maxBoardSide, maxBoardSide);
  b += stone(colour::black, 20, 1);
  // Exclusive or makes the order of stones irrelevant, and empty points contribute nothing; column
  // 20 lies just past the fixed keys above.
  EXPECT_EQ(zobristHash(b), zobristKey(colour::white, maxBoardSide, maxBoardSide) ^
                                zobristKey(colour::black, 20, 1));
}

}  // namespace
