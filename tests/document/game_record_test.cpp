#include "document/game_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "document/doc_recorders.h"
#include "document/kavanto_doc.h"

namespace {

const stone pass(colour::empty);
stone b(int x, int y) { return stone(colour::black, x, y); }
stone w(int x, int y) { return stone(colour::white, x, y); }

// A human game from the 10 x 10 cross-cut with these moves.
void play(CKavantoDoc& doc, const std::vector<stone>& moves) {
  doc.gameType = GameType::humanHuman;
  doc.startPos = 1;
  doc.NewGame();
  for (const stone& m : moves) doc.ApplyMove(m);
}

int numberAt(const std::vector<RecordStone>& stones, int x, int y) {
  const auto it = std::find_if(stones.begin(), stones.end(),
                               [&](const RecordStone& s) { return s.x == x && s.y == y; });
  return it == stones.end() ? -1 : it->number;
}

TEST(GameRecord, PlayersByGameTypeAndLevel) {
  SettingsFolder settings;
  const struct {
    GameType type;
    int level;
    const char* players;
  } cases[] = {
      {GameType::humanHuman, 2, "Schwarz: Mensch – Weiß: Mensch"},
      {GameType::humanComputer, 2, "Schwarz: Mensch – Weiß: Computer (Mittel)"},
      {GameType::computerHuman, 0, "Schwarz: Computer (Sehr einfach) – Weiß: Mensch"},
      {GameType::computerComputer, 4, "Schwarz: Computer (Meister) – Weiß: Computer (Meister)"},
      // A level the settings file made up names no level.
      {GameType::humanComputer, 9, "Schwarz: Mensch – Weiß: Computer"},
  };
  for (const auto& c : cases) {
    CKavantoDoc doc;
    doc.gameType = c.type;
    doc.difLevel = c.level;
    EXPECT_EQ(gameRecord(doc, "", {}).players, c.players) << int(c.type) << " " << c.level;
  }
}

TEST(GameRecord, TitleDateAndResultThroughTheGame) {
  SettingsFolder settings;
  BoxRecorder boxes;
  CKavantoDoc doc;
  GameRecord before = gameRecord(doc, "", {2025, 1, 3});
  EXPECT_EQ(before.title, "Kavanto-Partie");
  EXPECT_EQ(before.date, "Datum: 03.01.2025");
  EXPECT_EQ(before.result, "Ergebnis: noch keine Partie");
  EXPECT_TRUE(before.stones.empty());
  EXPECT_TRUE(before.moves.empty());

  play(doc, {b(1, 2)});
  EXPECT_EQ(gameRecord(doc, "spiel.sgf", {2024, 12, 31}).title, "Kavanto-Partie: spiel.sgf");
  EXPECT_EQ(gameRecord(doc, "", {2024, 12, 31}).date, "Datum: 31.12.2024");
  EXPECT_EQ(gameRecord(doc, "", {}).result, "Ergebnis: Partie läuft");
  doc.ApplyMove(w(1, 1));
  doc.ApplyMove(b(2, 1));
  EXPECT_EQ(gameRecord(doc, "", {}).result,
            "Ergebnis: Schwarz hat gewonnen: 1 Stein geschlagen (Zug 3)");
  play(doc, {pass, pass});
  EXPECT_EQ(gameRecord(doc, "", {}).result, "Ergebnis: Unentschieden: zweimal gepasst (Zug 2)");
  // A game the training stopped has no result to name.
  doc.abandoned = true;
  doc.winner = colour::empty;
  EXPECT_EQ(gameRecord(doc, "", {}).result, "Ergebnis: keines, Training beendet (Zug 2)");
}

// Every stone played carries its move's number, passes counted; the start
// position's stones carry none; the stone the last move took keeps its
// number beside the board, and the list has every move.
TEST(GameRecord, MoveNumbersOnTheStones) {
  SettingsFolder settings;
  BoxRecorder boxes;
  CKavantoDoc doc;
  play(doc, {b(1, 2), pass, b(3, 3), w(1, 1), b(2, 1)});
  const GameRecord record = gameRecord(doc, "", {});
  EXPECT_EQ(record.boardSize, 10);
  EXPECT_EQ(numberAt(record.stones, 1, 2), 1);
  EXPECT_EQ(numberAt(record.stones, 3, 3), 3);
  EXPECT_EQ(numberAt(record.stones, 2, 1), 5);
  EXPECT_EQ(numberAt(record.stones, 1, 1), -1);  // taken
  ASSERT_EQ(record.captured.size(), 1u);
  EXPECT_EQ(record.captured[0].number, 4);
  EXPECT_EQ(record.captured[0].colour, colour::white);
  // Besides the three still on the board, the four of the start position, unnumbered.
  ASSERT_EQ(record.stones.size(), 4u + 3u);
  EXPECT_EQ(std::count_if(record.stones.begin(), record.stones.end(),
                          [](const RecordStone& s) { return s.number == 0; }),
            4);
  EXPECT_EQ(record.moves,
            (std::vector<std::string>{"1. Schwarz A9", "2. Weiß passt", "3. Schwarz C8",
                                      "4. Weiß A10", "5. Schwarz B10"}));
}

}  // namespace
