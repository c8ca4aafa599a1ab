/*
 * Writes a sample analysis as SGF property text, takes it out of a string of properties again and
 * compares the two. Taking edits the string in place: on success the property is cut out, on
 * failure the text must stay untouched. The last test sends the same text through a whole written
 * and parsed game.
 */
#include "record/analysis_property.h"

#include <gtest/gtest.h>

#include "record/sgf.h"

namespace {

GameAnalysis sample() {
  GameAnalysis a;
  a.budget = 250000;
  PositionAnalysis first;
  first.toMove = colour::black;
  first.best = stone(colour::black, 4, 6);
  first.score = 135;
  first.depth = 7;
  first.positions = 250000;
  PositionAnalysis passing;  // a pass, proven lost, on the largest board's last point
  passing.toMove = colour::white;
  passing.best = stone(colour::empty);
  passing.outcome = ReadingOutcome::loss;
  passing.score = -999997;
  passing.depth = 3;
  passing.positions = 17;
  // Copied from the pass, so white to move, depth 3 and 17 positions carry over; only move, score
  // and outcome differ.
  PositionAnalysis last = passing;
  last.best = stone(colour::white, 19, 19);
  last.score = -1200;
  last.outcome = ReadingOutcome::estimate;
  PositionAnalysis end;  // after the capture: nothing read
  end.toMove = colour::black;
  end.outcome = ReadingOutcome::win;
  end.over = true;
  a.positions = {first, passing, last, end};
  return a;
}

TEST(AnalysisPropertyTest, ReadsBackWhatItWritesAndOnlyThePositionsAsked) {
  const GameAnalysis a = sample();
  for (std::size_t count = 1; count <= a.positions.size(); ++count) {
    // Neighbours on both sides show that the cut removes exactly the property and joins the rest
    // unchanged.
    std::string extras = "C[a comment]" + analysisProperty(a, count) + "XY[kept]";
    const std::optional<GameAnalysis> read = takeAnalysisProperty(extras);
    ASSERT_TRUE(read) << extras;
    EXPECT_EQ(read->budget, a.budget);
    EXPECT_EQ(read->positions, std::vector<PositionAnalysis>(a.positions.begin(),
                                                             a.positions.begin() + long(count)));
    EXPECT_EQ(extras, "C[a comment]XY[kept]");
  }
  EXPECT_EQ(analysisProperty(a, 0), "");
}

// Each text breaks one thing: the budget, the colour, a one-letter point, the outcome letter, a
// missing field, a negative count, the name inside a comment's value, and a longer name that
// merely starts alike.
TEST(AnalysisPropertyTest, AnUnreadablePropertyStaysWhereItWas) {
  for (const char* extras :
       {"KVA[x][B::e:0:0:0]", "KVA[10][Q::e:0:0:0]", "KVA[10][B:d:e:0:0:0]", "KVA[10][B::z:0:0:0]",
        "KVA[10][B::e:0:0]", "KVA[10][B::e:0:0:-1]", "C[KVA[10]]", "KVAX[10]"}) {
    std::string kept = extras;
    EXPECT_FALSE(takeAnalysisProperty(kept)) << extras;
    EXPECT_EQ(kept, extras);
  }
}

// A reader that does not know the property opens the game as before and
// keeps the property among the root's others.
TEST(AnalysisPropertyTest, AFileWithTheAnalysisOpensForAnyReader) {
  game g(9, 9, 0);
  ASSERT_TRUE(g.play(stone(colour::black, 3, 3)));
  ASSERT_TRUE(g.play(stone(colour::white, 7, 7)));
  SgfWriteOptions options;
  // Three positions fit two moves: the start and the one after each move. The third holds a move
  // at (19,19), so reading back must not depend on this game's 9x9 board.
  options.rootExtras = analysisProperty(sample(), 3);
  const std::string text = writeSgf(g, options);
  SgfRecord record;
  std::string error;
  ASSERT_TRUE(parseSgf(text, record, error)) << error << text;
  EXPECT_EQ(record.moves.size(), 2u);
  std::string extras = record.rootExtras;
  const std::optional<GameAnalysis> read = takeAnalysisProperty(extras);
  ASSERT_TRUE(read) << record.rootExtras;
  EXPECT_EQ(read->positions.size(), 3u);
}

}  // namespace
