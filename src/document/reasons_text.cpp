#include "document/reasons_text.h"

#include "document/status_text.h"

#include <cstdio>

namespace {

std::string colourName(std::uint8_t c) { return c == colour::white ? "Weiß" : "Schwarz"; }

const char* stageText(DecidingStage stage) {
  switch (stage) {
    case DecidingStage::capture: return "Schlagen: eine gegnerische Gruppe hat nur eine Freiheit.";
    case DecidingStage::escape: return "Flucht: eine eigene Gruppe hat nur eine Freiheit.";
    case DecidingStage::ladder: return "Leiter: eine gegnerische Gruppe wird in einer Leiter gefangen.";
    case DecidingStage::evaluation: return "Bewertung: der beste sichere Kandidat.";
    case DecidingStage::fallback:
      return "Bewertung: kein Kandidat war sicher, gespielt wird der mit der kürzesten Widerlegung.";
    case DecidingStage::random: return "Zufallszug: ein freier Punkt mit mehr als drei Freiheiten.";
    case DecidingStage::pass: return "Passen: keine Stufe hat einen Zug gefunden.";
    case DecidingStage::search:
      return "Vorausberechnung: der Zug mit der besten gelesenen Fortsetzung.";
  }
  return "";
}

const char* verdictText(CandidateCheck::Verdict v) {
  switch (v) {
    case CandidateCheck::safe: return "sicher";
    case CandidateCheck::selfAtari: return "unsicher, der neue Stein hätte nur eine Freiheit";
    case CandidateCheck::captured: return "unsicher, der Gegner könnte sofort schlagen";
    case CandidateCheck::ladder: return "unsicher, der Gegner könnte in einer Leiter schlagen";
  }
  return "";
}

// A count as German text writes it: "255.488".
std::string grouped(std::uint64_t n) {
  std::string digits = std::to_string(n);
  for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(std::size_t(at), 1, '.');
  return digits;
}

// What the reading found, from the mover's view.
std::string readingText(const MoveReasons& r, std::uint8_t c) {
  std::string text = "Gelesen: Tiefe " + std::to_string(r.depth) + ", " + grouped(r.positions) +
                     (r.positions == 1 ? " Stellung.\n" : " Stellungen.\n");
  switch (r.outcome) {
    case ReadingOutcome::win: return text + "Ergebnis: " + colourName(c) + " gewinnt, bewiesen.\n";
    case ReadingOutcome::loss:
      return text + "Ergebnis: " + colourName(c) +
             " verliert, bewiesen; gespielt wird, was am längsten hält.\n";
    case ReadingOutcome::draw: return text + "Ergebnis: unentschieden, bewiesen.\n";
    case ReadingOutcome::estimate: break;
  }
  // 100 to a unit of the weighted sum, shown as the sum itself.
  const int magnitude = r.score < 0 ? -r.score : r.score;
  char units[32];
  std::snprintf(units, sizeof units, "%c%d,%02d", r.score < 0 ? '-' : '+', magnitude / 100,
                magnitude % 100);
  return text + "Bewertung aus der Sicht von " + colourName(c) + ": " + units + " (geschätzt).\n";
}

}  // namespace

std::string reasonsText(const MoveReasons& r, std::uint8_t c, int n) {
  std::string text = "Computerzug von " + colourName(c) + ": ";
  text += r.played.x >= 1 ? pointName(r.played.x, r.played.y, n) : std::string("passen");
  text += "\n";
  text += stageText(r.stage);
  text += "\n";
  if (r.stage == DecidingStage::search) return text + readingText(r, c);
  for (const TacticalGroup& g : r.decided) {
    const std::string group = pointName(g.first.x, g.first.y, n) + " (" + std::to_string(g.stones) +
                              (g.stones == 1 ? " Stein)" : " Steine)");
    if (r.stage == DecidingStage::capture)
      text += "Geschlagen wird die gegnerische Gruppe bei " + group + ".\n";
    else if (r.stage == DecidingStage::escape)
      text += "Gerettet wird die eigene Gruppe bei " + group + ", danach mit " +
              std::to_string(g.liberties) + (g.liberties == 1 ? " Freiheit.\n" : " Freiheiten.\n");
    else
      text += "Ins Atari kommt die gegnerische Gruppe bei " + group + ", ihr bleibt " +
              pointName(g.lastLiberty.x, g.lastLiberty.y, n) + ".\n";
  }
  if (!r.evaluated) return text;

  text += "\nGruppen:\n";
  for (const GroupFigures& g : r.groups)
    text += std::string("  ") + (g.own ? "eigene" : "gegnerische") + " Gruppe bei " +
            pointName(g.first.x, g.first.y, n) + ": " + std::to_string(g.stones) +
            (g.stones == 1 ? " Stein, " : " Steine, ") + std::to_string(g.liberties) +
            (g.liberties == 1 ? " Freiheit, " : " Freiheiten, ") + "Status " +
            std::to_string(g.status) + ", Beweglichkeit " + std::to_string(g.movability) + "\n";
  if (r.threat.x >= 1)
    text += "Der Gegner droht eine Leiter bei " + pointName(r.threat.x, r.threat.y, n) + ".\n";
  if (r.target.x >= 1)
    text += std::string("Ziel: ") + (r.targetOwn ? "die eigene Gruppe bei " : "die gegnerische Gruppe bei ") +
            pointName(r.target.x, r.target.y, n) + (r.targetOwn ? " (Verteidigung)" : " (Angriff)") + "\n";
  else
    text += "Kein Ziel: keine Gruppe kommt in Frage.\n";
  if (r.candidates.empty()) return text + "Keine Kandidaten.\n";
  text += "Kandidaten in Rangfolge:\n";
  int rank = 0;
  for (const CandidateCheck& k : r.candidates) {
    text += "  " + std::to_string(++rank) + ". " + pointName(k.point.x, k.point.y, n) +
            " (Einfluss " + std::to_string(k.influence) + "): " + verdictText(k.verdict);
    if (k.point.x == r.played.x && k.point.y == r.played.y) text += " – gespielt";
    text += "\n";
  }
  return text;
}

std::string moveListLine(int number, const stone& move, std::uint8_t c, int n) {
  return std::to_string(number) + ". " + colourName(c) + " " +
         (move.x >= 1 ? pointName(move.x, move.y, n) : std::string("passt"));
}

std::vector<std::string> moveListLines(const std::vector<stone>& moves, int boardSize) {
  constexpr std::size_t setupStones = 4;
  std::vector<std::string> lines;
  // A pass of the document has no colour: it is the side after the move before.
  std::uint8_t mover = moves.size() >= setupStones ? moves[setupStones - 1].colour : std::uint8_t(colour::black);
  for (std::size_t i = setupStones; i < moves.size(); ++i) {
    mover = moves[i].colour == colour::black || moves[i].colour == colour::white ? moves[i].colour
                                                                                 : opponent(mover);
    lines.push_back(moveListLine(int(i - setupStones + 1), moves[i], mover, boardSize));
  }
  return lines;
}
