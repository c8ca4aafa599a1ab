#include "match/first_capture_guard.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A game from moves of both sides in the given order (colours as written).
std::unique_ptr<game> gameOf(int size, const std::vector<stone>& moves) {
  auto g = std::make_unique<game>(size, size, 0);
  for (const stone& m : moves) {
    g->setToMove(m.colour);
    g->apply(m);
  }
  return g;
}

const std::uint8_t B = colour::black;
const std::uint8_t W = colour::white;

TEST(FirstCaptureGuardTest, CapturesFirstThenSavesAStringInAtari) {
  struct Case {
    const char* what;
    std::vector<stone> moves;
    stone forced;  // for black
  } cases[] = {
      {"white 2,1 has one liberty left, at 3,1",
       {stone(B, 2, 2), stone(W, 2, 1), stone(B, 1, 1), stone(W, 5, 5)}, stone(B, 3, 1)},
      {"black 1,1 in atari, extending to 2,1 gives it two liberties",
       {stone(B, 1, 1), stone(W, 1, 2), stone(B, 5, 5)}, stone(B, 2, 1)},
      {"nothing urgent", {stone(B, 3, 3), stone(W, 5, 5)}, stone(colour::empty)},
  };
  for (const Case& c : cases) {
    const auto g = gameOf(5, c.moves);
    EXPECT_EQ(guardForcedMove(*g, B), c.forced) << c.what;
  }
}

TEST(FirstCaptureGuardTest, RefusesMovesIntoAtariAndPassesWhileSafeMovesExist) {
  // White 2,1 and 1,2 around the corner: black 1,1 would have no liberty.
  const auto g = gameOf(5, {stone(W, 2, 1), stone(W, 1, 2), stone(W, 4, 4)});
  EXPECT_FALSE(guardAccepts(*g, stone(B, 1, 1)));
  EXPECT_TRUE(guardAccepts(*g, stone(B, 3, 3)));
  EXPECT_FALSE(guardAccepts(*g, stone(B)));  // a pass while safe moves exist
  const stone instead = guardReplacement(*g, B);
  ASSERT_EQ(instead.colour, B);
  EXPECT_TRUE(guardAccepts(*g, instead));
}

TEST(FirstCaptureGuardTest, APassStandsWhenEveryStoneWouldBeInAtari) {
  // 2 x 2, white 1,1 and black 2,2: either free point leaves black one liberty.
  const auto g = gameOf(2, {stone(W, 1, 1), stone(B, 2, 2)});
  EXPECT_EQ(guardReplacement(*g, B).colour, colour::empty);
  EXPECT_TRUE(guardAccepts(*g, stone(B)));
}

}  // namespace
