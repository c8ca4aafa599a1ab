#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CKavantoDoc;

// The day a record is printed on.
struct RecordDate {
  int year = 0, month = 0, day = 0;
};

// A stone of the printed board with the number of the move that placed it;
// 0 for a stone of the start position, which has none.
struct RecordStone {
  int x = 0, y = 0;
  std::uint8_t colour = 0;
  int number = 0;
};

// Everything a printed game record says, as a player keeps it: who played
// which colour, the date, the result, the board as it stands with a number
// on every stone played, the stones the winning capture took (no longer on
// the board, so their numbers are only in the list) and every move in order.
struct GameRecord {
  std::string title;    // "Kavanto-Partie: spiel.sgf"; without a file "Kavanto-Partie"
  std::string players;  // "Schwarz: Mensch – Weiß: Computer (Mittel)"
  std::string date;     // "Datum: 03.01.2025"
  std::string result;   // "Ergebnis: Partie läuft", else as the status bar says it
  int boardSize = 0;
  std::vector<RecordStone> stones;
  std::vector<RecordStone> captured;
  std::vector<std::string> moves;  // the lines of the "Partieverlauf" list
};

// The record of the game on the board; fileName is the game file's name
// without its folder, empty for a game never saved. An empty board before
// any game has no stones and no moves.
GameRecord gameRecord(const CKavantoDoc& doc, const std::string& fileName, RecordDate date);
