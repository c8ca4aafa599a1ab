#include "document/game_record.h"

#include <cstdio>
#include <map>
#include <utility>

#include "document/command_entries.h"
#include "document/command_ids.h"
#include "document/kavanto_doc.h"
#include "document/reasons_text.h"
#include "document/status_text.h"

namespace {

// Who plays a colour: "Mensch", or "Computer (Mittel)" with the level.
std::string sideText(bool computer, int level) {
  if (!computer) return "Mensch";
  if (level < 0 || level >= int(std::size(cmd::levelCommands))) return "Computer";
  return "Computer (" + std::string(commandEntry(cmd::levelCommands[level])->text) + ")";
}

std::string playersText(const CKavantoDoc& doc) {
  bool blackComputer = false, whiteComputer = false;
  switch (doc.gameType) {
    case GameType::humanHuman: break;
    case GameType::humanComputer: whiteComputer = true; break;
    case GameType::computerHuman: blackComputer = true; break;
    case GameType::computerComputer: blackComputer = whiteComputer = true; break;
  }
  return "Schwarz: " + sideText(blackComputer, doc.difLevel) +
         " – Weiß: " + sideText(whiteComputer, doc.difLevel);
}

std::string dateText(RecordDate date) {
  char text[40];
  std::snprintf(text, sizeof text, "Datum: %02d.%02d.%04d", date.day, date.month, date.year);
  return text;
}

std::string resultText(const CKavantoDoc& doc) {
  if (!doc.currentGame) return "Ergebnis: noch keine Partie";
  if (doc.running) return "Ergebnis: Partie läuft";
  return "Ergebnis: " + gameStatusText(doc);
}

}  // namespace

GameRecord gameRecord(const CKavantoDoc& doc, const std::string& fileName, RecordDate date) {
  GameRecord record;
  record.title = fileName.empty() ? "Kavanto-Partie" : "Kavanto-Partie: " + fileName;
  record.players = playersText(doc);
  record.date = dateText(date);
  record.result = resultText(doc);
  record.boardSize = doc.boardSize;
  if (!doc.currentGame) return record;
  const game& g = *doc.currentGame;
  record.moves = moveListLines(g.moves(), doc.boardSize);
  // The numbered moves are the list's: those after the start position.
  const std::size_t first = g.moves().size() - record.moves.size();
  std::map<std::pair<int, int>, RecordStone> placed;
  for (std::size_t i = first; i < g.moves().size(); ++i) {
    const stone& m = g.moves()[i];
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
    const auto it = placed.find({s.x, s.y});
    record.captured.push_back({s.x, s.y, s.colour, it != placed.end() ? it->second.number : 0});
  }
  return record;
}
