#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "document/doc_recorders.h"
#include "document/kavanto_doc.h"
#include "player/trace.h"
#include "turns/turn_driver.h"
#include "turns_scripted.h"

namespace {

// A capture ends the game and nothing else removes a stone, so each move
// that does not end it either fills one of the E points empty after the
// setup or is a pass, and no two passes follow each other: at most E stones,
// E + 1 passes and the final move.
int longestGame(const board& setup) {
  int emptyPoints = 0;
  for (int x = 1; x <= setup.width(); ++x)
    for (int y = 1; y <= setup.height(); ++y) emptyPoints += setup.at(x, y) == colour::empty;
  return 2 * emptyPoints + 2;
}

TEST(TurnSoak, ComputerGamesAlwaysEnd) {
  SettingsFolder settings;
  BoxRecorder boxes;
  CursorRecorder cursors;
  setTraceEnabled(false);
  CKavantoDoc doc;
  doc.gameType = GameType::computerComputer;

  constexpr int gamesPerSetting = 9;
  int games = 0, captures = 0, draws = 0, longest = 0;
  for (int startPos = 1; startPos <= 3; ++startPos)
    for (int level = 0; level <= 3; ++level)
      for (int style = 0; style <= 1; ++style)
        for (int n = 0; n < gamesPerSetting; ++n) {
          SCOPED_TRACE(testing::Message() << "start " << startPos << " level " << level
                                          << " style " << style << " game " << n);
          ScriptedRandom random(1 + games);
          doc.difLevel = level;
          doc.playAgressive = style;
          doc.startPos = startPos;
          doc.NewGame();
          boxes.shown.clear();
          const int bound = longestGame(doc.currentGame->current());
          int ticks = 0;
          while (doc.running && ticks <= bound) {
            OnTimer(doc);
            ++ticks;
          }
          ++games;
          const int played = doc.currentGame->nmoves() - 4;
          longest = std::max(longest, played);
          ASSERT_FALSE(doc.running) << "no end after " << played << " moves";
          ASSERT_LE(played, bound);
          EXPECT_EQ(ticks, played);  // one move per tick, none refused silently

          const auto& moves = doc.currentGame->moves();
          if (doc.captured.isEmpty()) {
            ++draws;
            EXPECT_EQ(doc.winner, colour::empty);
            ASSERT_GE(played, 2);
            EXPECT_TRUE(moves[moves.size() - 1].x < 1 && moves[moves.size() - 2].x < 1);
          } else {
            ++captures;
            EXPECT_NE(doc.winner, colour::empty);
            EXPECT_GE(moves.back().x, 1);
          }
          // The result alone is announced, however often the computer passed.
          ASSERT_EQ(boxes.shown.size(), 1u);
          EXPECT_EQ(boxes.shown.back().caption, "Spielende");
        }
  setTraceEnabled(true);
  // Both ways of ending must have been exercised.
  EXPECT_GT(captures, 0);
  EXPECT_GT(draws, 0);
  std::printf("%d games: %d won by a capture, %d drawn, longest %d moves\n", games, captures,
              draws, longest);
}

}  // namespace
