#include "document/status_text.h"

#include <iterator>

#include "document/command_entries.h"
#include "document/command_ids.h"
#include "document/kavanto_doc.h"

namespace {
constexpr int setupStones = 4;

std::string colourName(std::uint8_t c) { return c == colour::white ? "Weiß" : "Schwarz"; }

// Seconds with a decimal comma and no trailing zeros, to the millisecond.
std::string secondsText(int ms) {
  std::string text = std::to_string(ms / 1000);
  std::string fraction = std::to_string(1000 + ms % 1000).substr(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  return fraction.empty() ? text : text + "," + fraction;
}

// A tenth-second count: "0,0" to start with.
std::string tenthsText(int ms) {
  return std::to_string(ms / 1000) + "," + std::to_string(ms / 100 % 10);
}

std::string thinkingText(std::uint8_t colour, int move, ThinkingTime thinking) {
  const std::string at = " (Zug " + std::to_string(move) + ")";
  if (thinking.budgetMs <= 0) return colourName(colour) + " denkt nach …" + at;
  return colourName(colour) + " denkt nach … " + tenthsText(thinking.elapsedMs) + " von " +
         secondsText(thinking.budgetMs) + " s" + at;
}
}  // namespace

std::string pointName(int x, int y, int boardSize) {
  static constexpr std::string_view letters = "ABCDEFGHJKLMNOPQRSTUVWXYZ";
  if (x < 1 || y < 1 || x > boardSize || y > boardSize || x > int(letters.size())) return {};
  return std::string(1, letters[x - 1]) + std::to_string(boardSize - y + 1);
}

std::string gameStatusText(const CKavantoDoc& doc, std::optional<ThinkingTime> thinking) {
  if (!doc.currentGame) return "Neues Spiel: Strg+N";
  const game& g = *doc.currentGame;
  const int played = g.nmoves() - setupStones;
  const bool lastWasPass = played > 0 && g.moves().back().x < 1;
  if (doc.running) {
    const std::uint8_t toMove = g.toMove();
    const std::string turn =
        thinking ? thinkingText(toMove, played + 1, *thinking)
                 : colourName(toMove) + " am Zug, Zug " + std::to_string(played + 1);
    return lastWasPass ? colourName(opponent(toMove)) + " passt. " + turn : turn;
  }
  const std::string at = " (Zug " + std::to_string(played) + ")";
  if (doc.resigned != colour::empty)
    return colourName(doc.resigned) + " gibt auf. " + colourName(doc.winner) + " hat gewonnen" + at;
  if (doc.abandoned) return "Ohne Ergebnis: Training beendet" + at;
  if (doc.winner == colour::empty) return "Unentschieden: zweimal gepasst" + at;
  // A self-capture is won by the side that did not move last.
  if (!doc.captured.isEmpty() && doc.lastMove.colour == opponent(doc.winner))
    return colourName(opponent(doc.winner)) + " hat sich selbst geschlagen. " +
           colourName(doc.winner) + " hat gewonnen" + at;
  const int taken = doc.captured.count();
  // A game file may name a winner without the capture that decided it.
  if (taken == 0) return colourName(doc.winner) + " hat gewonnen" + at;
  return colourName(doc.winner) + " hat gewonnen: " + std::to_string(taken) +
         (taken == 1 ? " Stein geschlagen" : " Steine geschlagen") + at;
}

std::string statusBarText(const CKavantoDoc& doc, const std::string& notice,
                          std::optional<ThinkingTime> thinking) {
  std::string text = gameStatusText(doc, thinking);
  if (doc.training) {
    const TrainingTally& t = doc.trainingTally;
    text = "Training, " + std::to_string(t.games) +
           (t.games == 1 ? " Partie: Schwarz " : " Partien: Schwarz ") +
           std::to_string(t.blackWins) + ", Weiß " + std::to_string(t.whiteWins) +
           ", unentschieden " + std::to_string(t.draws) + " – " + text;
  }
  if (doc.gameTypeWaits()) text += " – Spieltyp ab nächster Partie";
  if (!notice.empty()) text += " – " + notice;
  return text;
}

std::string computerLevelText(const CKavantoDoc& doc) {
  const bool computerPlays = doc.gameType == GameType::humanComputer ||
                             doc.gameType == GameType::computerHuman ||
                             doc.gameType == GameType::computerComputer;
  if (!doc.currentGame || !computerPlays || doc.difLevel < 0 ||
      doc.difLevel >= int(std::size(cmd::levelCommands)))
    return {};
  return std::string(commandEntry(cmd::levelCommands[doc.difLevel])->text);
}

std::string hintNotice(int x, int y, int boardSize, ReadingOutcome outcome) {
  const std::string point = x < 1 ? std::string("passen") : pointName(x, y, boardSize);
  switch (outcome) {
    case ReadingOutcome::win: return "Zugvorschlag: " + point + " (gewinnt sicher)";
    case ReadingOutcome::draw: return "Zugvorschlag: " + point + " (sicher unentschieden)";
    // Every move loses against the best defence: the one that holds out longest.
    case ReadingOutcome::loss: return "Zugvorschlag: " + point + " (verloren; hält am längsten)";
    case ReadingOutcome::estimate: break;
  }
  return "Zugvorschlag: " + point;
}

std::string loneSuicideNotice(int x, int y, int boardSize) {
  return pointName(x, y, boardSize) + " ist Selbstmord eines einzelnen Steins und nicht erlaubt";
}
