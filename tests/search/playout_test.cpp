#include "search/playout.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <random>
#include <vector>

#include "board/game.h"
#include "search/search_board.h"

namespace {

struct Move {
  int x, y;  // x 0: a pass
  friend bool operator==(const Move&, const Move&) = default;
};

struct ReferenceResult {
  std::uint8_t winner = colour::empty;
  std::vector<Move> moves;
};

// The playout's rule played on the game record: the empty points are kept in
// the search board's order (row after row; a filled point's place goes to
// the last one), each move draws a start among them and takes the first
// point from there on, going round, whose move removes nothing or captures;
// with none the side passes.
ReferenceResult referencePlayout(game& g, PlayoutRandom& random, int maxMoves) {
  std::vector<Move> empties;
  for (int y = 1; y <= g.current().height(); ++y)
    for (int x = 1; x <= g.current().width(); ++x)
      if (g.current().at(x, y) == colour::empty) empties.push_back({x, y});
  ReferenceResult result;
  while (static_cast<int>(result.moves.size()) < maxMoves) {
    const int n = static_cast<int>(empties.size());
    const int start = n > 0 ? random.below(n) : 0;
    int chosen = -1;
    MoveOutcome what = MoveOutcome::none;
    for (int k = 0; k < n && chosen < 0; ++k) {
      const int i = (start + k) % n;
      what = g.outcome(stone(g.toMove(), empties[i].x, empties[i].y));
      if (what == MoveOutcome::none || what == MoveOutcome::capture) chosen = i;
    }
    if (chosen < 0) {
      result.moves.push_back({0, 0});
      if (g.outcome(stone(g.toMove())) == MoveOutcome::secondPass) break;
      g.apply(stone(g.toMove()));
      continue;
    }
    const Move m = empties[chosen];
    result.moves.push_back(m);
    if (what == MoveOutcome::capture) {
      result.winner = g.toMove();
      break;
    }
    g.apply(stone(g.toMove(), m.x, m.y));
    empties[chosen] = empties.back();
    empties.pop_back();
  }
  return result;
}

// A record of `count` random moves that remove nothing, a pass now and then.
std::unique_ptr<game> randomRecord(int size, int count, unsigned seed) {
  std::mt19937 rng(seed);
  auto g = std::make_unique<game>(size, size, 0);
  for (int tries = 0; g->nmoves() < count && tries < 100 * count; ++tries) {
    const bool lastWasPass = g->nmoves() > 0 && g->moves().back().x < 1;
    if (rng() % 10 == 0 && !lastWasPass) {
      g->apply(stone(g->toMove()));
      continue;
    }
    const stone move(g->toMove(), 1 + static_cast<int>(rng() % size),
                     1 + static_cast<int>(rng() % size));
    if (g->outcome(move) == MoveOutcome::none) g->apply(move);
  }
  return g;
}

// Plays one playout from the record that `makeRecord` builds, on the search
// board and by the rule on the game record, and expects the same game: the
// same moves, the same winner, as many draws, and the search board restored.
PlayoutResult expectSameGame(const std::function<std::unique_ptr<game>()>& makeRecord,
                             std::uint64_t seed, int maxMoves) {
  const auto record = makeRecord();
  SearchBoard b(*record);
  const std::uint64_t keyBefore = b.key();
  const int movesBefore = b.moveCount();
  PlayoutRandom random(seed);
  std::vector<SearchBoard::Point> points;
  const PlayoutResult got = randomPlayout(b, random, maxMoves, &points);

  const auto reference = makeRecord();
  PlayoutRandom referenceRandom(seed);
  const ReferenceResult want = referencePlayout(*reference, referenceRandom, maxMoves);

  std::vector<Move> played;
  for (const SearchBoard::Point p : points)
    played.push_back(p == SearchBoard::passPoint ? Move{0, 0} : Move{b.xOf(p), b.yOf(p)});
  EXPECT_EQ(played, want.moves);
  EXPECT_EQ(got.moves, static_cast<int>(want.moves.size()));
  EXPECT_EQ(got.winner, want.winner);
  EXPECT_EQ(random.next(), referenceRandom.next());
  EXPECT_EQ(b.key(), keyBefore);
  EXPECT_EQ(b.moveCount(), movesBefore);
  EXPECT_TRUE(b.consistent());
  return got;
}

TEST(PlayoutTest, PlaysTheSameGamesAsTheRuleOnTheGameRecord) {
  struct Case {
    int size;
    int movesBefore;
    int maxMoves;
  };
  const Case cases[] = {
      // Small boards, where a side without a playable point passes.
      {3, 0, 1000},
      {4, 3, 1000},
      {5, 8, 1000},
      {7, 0, 1000},
      {7, 20, 1000},
      // The benchmark's board, and a draw at the move limit.
      {10, 0, 1000},
      {10, 30, 1000},
      {10, 12, 9},
      {19, 0, 1000},
  };
  int captures = 0;
  for (const Case& c : cases) {
    for (std::uint64_t seed = 0; seed < 12; ++seed) {
      SCOPED_TRACE(testing::Message()
                   << "size " << c.size << " moves before " << c.movesBefore << " seed " << seed);
      const unsigned recordSeed = static_cast<unsigned>(100 * c.size + c.movesBefore + seed % 3);
      const PlayoutResult r = expectSameGame(
          [&] { return randomRecord(c.size, c.movesBefore, recordSeed); }, seed, c.maxMoves);
      captures += r.winner != colour::empty ? 1 : 0;
    }
  }
  EXPECT_GT(captures, 0);
}

TEST(PlayoutTest, PassesWithoutAPlayablePointAndEndsOnTheSecondPass) {
  // White's one string on 3 x 3 leaves two one-point eyes, 1,1 and 3,3, in
  // each of which a black stone would remove only itself.
  const auto whiteWithTwoEyes = [](bool whitePassesLast) {
    auto g = std::make_unique<game>(3, 3, 0);
    for (const auto& [x, y] : {std::pair{2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}}) {
      g->apply(stone(colour::black));
      g->apply(stone(colour::white, x, y));
    }
    if (whitePassesLast) {
      g->apply(stone(colour::black));
      g->apply(stone(colour::white));
    }
    return g;
  };
  for (std::uint64_t seed = 0; seed < 4; ++seed) {
    // Black passes, white fills an eye, black captures in the other.
    const PlayoutResult fills = expectSameGame([&] { return whiteWithTwoEyes(false); }, seed, 1000);
    EXPECT_EQ(fills.winner, colour::black);
    EXPECT_EQ(fills.moves, 3);
    // After white's pass black's pass ends the game: a draw.
    const PlayoutResult draw = expectSameGame([&] { return whiteWithTwoEyes(true); }, seed, 1000);
    EXPECT_EQ(draw.winner, colour::empty);
    EXPECT_EQ(draw.moves, 1);
  }
}

}  // namespace
