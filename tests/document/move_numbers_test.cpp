#include "document/move_numbers.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "record/start_position.h"

namespace {

struct Numbered {
  int x;
  int y;
  int number;
};

void playAll(game& g, const std::vector<stone>& moves) {
  for (const stone& m : moves) ASSERT_EQ(g.play(m), 1) << int(m.x) << "," << int(m.y);
}

void expectNumbers(const game& g, const std::vector<Numbered>& expected) {
  const MoveNumbers numbers(g);
  for (const Numbered& e : expected)
    EXPECT_EQ(numbers.at(e.x, e.y), e.number) << "at " << e.x << "," << e.y;
}

constexpr stone pass = stone(0);
stone b(int x, int y) { return stone(colour::black, x, y); }
stone w(int x, int y) { return stone(colour::white, x, y); }

}  // namespace

// The first start position: black's move at (5, 7) takes the setup stone at
// (5, 6); the pass between counts as a move.
TEST(MoveNumbers, CountAfterTheSetupStonesWithPasses) {
  const std::unique_ptr<game> g = newStartGame(1);
  expectNumbers(*g, {{5, 5, 0}, {5, 6, 0}, {6, 6, 0}, {6, 5, 0}, {1, 1, 0}});
  playAll(*g, {b(4, 6), pass, b(1, 1), w(10, 10), b(5, 7)});
  expectNumbers(*g, {{4, 6, 1},
                     {1, 1, 3},
                     {10, 10, 4},
                     {5, 7, 5},  //
                     {5, 6, 0},
                     {5, 5, 0},
                     {6, 6, 0},
                     {2, 2, 0},
                     // off the board
                     {0, 1, 0},
                     {11, 1, 0},
                     {1, 11, 0},
                     {-3, 4, 0}});
}

// Points that change hands: a setup stone taken and its point played again,
// and numbered stones taken off.
TEST(MoveNumbers, APointTakenAgainCarriesTheLaterMove) {
  game g(5, 5, 0);
  playAll(g, {b(5, 5), w(1, 1), b(1, 2), w(4, 5)});  // the four setup stones
  g.markSetup();
  playAll(g, {b(2, 1), w(3, 3), b(1, 1), w(5, 4), pass, w(5, 5)});
  ASSERT_EQ(g.current().at(1, 1), colour::black);
  ASSERT_EQ(g.current().at(5, 5), colour::white);
  expectNumbers(g, {{2, 1, 1}, {3, 3, 2}, {1, 1, 3}, {5, 4, 4}, {5, 5, 6}, {1, 2, 0}, {4, 5, 0}});
  // Black surrounds white's three stones at the corner and takes them.
  playAll(g, {b(5, 3), pass, b(4, 4), pass, b(3, 5)});
  ASSERT_EQ(g.current().at(5, 5), colour::empty);
  expectNumbers(g, {{5, 4, 0}, {5, 5, 0}, {4, 5, 0}, {5, 3, 7}, {4, 4, 9}, {3, 5, 11}, {1, 1, 3}});
}
