/*
 * Turns the document's game into the texts, numbered stones and move lines of a printed record,
 * without changing the document. The helpers each compose one translated text. gameRecord collects
 * these, numbers the moves after the start position, and then matches those numbers by point with
 * the stones on the board and the captured ones. It reads currentGame, so an earlier position
 * being shown does not shorten the record.
 */
#include "document/game_record.h"

#include <cstdio>
#include <map>
#include <string>
#include <utility>

#include "document/command_entries.h"
#include "document/command_ids.h"
#include "document/kavanto_doc.h"
#include "document/reasons_text.h"
#include "document/status_text.h"
#include "language/translation.h"

namespace {

// Who plays a colour: "Mensch", or "Computer (Mittel)" with the level.
std::string sideText(bool computer, int level) {
  if (!computer) return translate("Mensch");
  // A level outside levelCommands has no menu text to look up, so the name stands without
  // brackets.
  if (level < 0 || level >= int(std::size(cmd::levelCommands))) return translate("Computer");
  return withArguments(translate("Computer (%1)"),
                       {commandText(*commandEntry(cmd::levelCommands[level]))});
}

// The game type names Black first: humanComputer makes White the computer. Both sides share
// difLevel.
std::string playersText(const CKavantoDoc& doc) {
  bool blackComputer = false, whiteComputer = false;
  switch (doc.gameType) {
    case GameType::humanHuman: break;
    case GameType::humanComputer: whiteComputer = true; break;
    case GameType::computerHuman: blackComputer = true; break;
    case GameType::computerComputer: blackComputer = whiteComputer = true; break;
  }
  return withArguments(
      translate("Schwarz: %1 – Weiß: %2"),
      {sideText(blackComputer, doc.difLevel), sideText(whiteComputer, doc.difLevel)});
}

std::string dateText(RecordDate date) {
  char day[8], month[8], year[8];
  // The remainder bounds the digits to fit the buffer; day 3 becomes "03".
  std::snprintf(day, sizeof day, "%02d", date.day % 100);
  std::snprintf(month, sizeof month, "%02d", date.month % 100);
  std::snprintf(year, sizeof year, "%04d", date.year % 10000);
  // Translators: %1 the day, %2 the month, %3 the year.
  return withArguments(translate("Datum: %1.%2.%3"), {day, month, year});
}

std::string resultText(const CKavantoDoc& doc) {
  // This test comes first because the abandoned case dereferences currentGame.
  if (!doc.currentGame) return translate("Ergebnis: noch keine Partie");
  if (doc.running) return translate("Ergebnis: Partie läuft");
  // The status bar's "Ohne Ergebnis: …" would say the result twice here.
  if (doc.abandoned)
    return withArguments(
        translate("Ergebnis: keines, Training beendet (Zug %1)"),
        {std::to_string(doc.currentGame->nmoves() - doc.currentGame->setupMoves())});
  return withArguments(translate("Ergebnis: %1"), {gameStatusText(doc)});
}

}  // namespace

GameRecord gameRecord(const CKavantoDoc& doc, const std::string& fileName, RecordDate date) {
  GameRecord record;
  record.title = fileName.empty() ? translate("Kavanto-Partie")
                                  : withArguments(translate("Kavanto-Partie: %1"), {fileName});
  record.players = playersText(doc);
  record.date = dateText(date);
  record.result = resultText(doc);
  record.boardSize = doc.boardSize;
  if (!doc.currentGame) return record;
  const game& g = *doc.currentGame;
  record.moves = moveListLines(g);
  // The numbered moves are the list's: those after the start position.
  const std::size_t first = g.moves().size() - record.moves.size();
  // Keyed by point, so a later move there replaces the earlier one.
  std::map<std::pair<int, int>, RecordStone> placed;
  // With 10 moves in the game and 6 in the list, first is 4 and the move at index 4 gets number 1.
  for (std::size_t i = first; i < g.moves().size(); ++i) {
    const stone& m = g.moves()[i];
    // A move with x below 1 has no point to mark but still uses up its number.
    if (m.x >= 1) placed[{m.x, m.y}] = {m.x, m.y, m.colour, int(i - first + 1)};
  }
  const board& now = g.current();
  for (int y = 1; y <= doc.boardSize; ++y)
    for (int x = 1; x <= doc.boardSize; ++x) {
      const std::uint8_t c = now[x][y];
      if (c != colour::black && c != colour::white) continue;
      const auto it = placed.find({x, y});
      // A point played again after its stone was taken shows the later move.
      record.stones.push_back(
          {x, y, c, it != placed.end() && it->second.colour == c ? it->second.number : 0});
    }
  for (int i = 0; i < doc.captured.count(); ++i) {
    const stone& s = doc.captured[i];
    // The board no longer holds these stones, so the number comes from the last numbered move on
    // their point, or is 0 without one.
    const auto it = placed.find({s.x, s.y});
    record.captured.push_back({s.x, s.y, s.colour, it != placed.end() ? it->second.number : 0});
  }
  return record;
}
