/*
 * Turns the record of how the computer chose its move into the panel's text, and a game's moves
 * into list lines. reasonsText writes the move and the deciding stage first, then branches: a
 * search hands over to readingText, while other stages name the groups that decided and, after an
 * evaluation, the target, the candidates and the groups. The sentences are templates with numbered
 * gaps, filled by small helpers for counts, signs, colours and verdicts. Nothing is kept between
 * calls.
 */
#include "document/reasons_text.h"

#include "document/status_text.h"
#include "language/translation.h"

#include <algorithm>
#include <cstdio>

namespace {

// The panel's sentences for levels 0 to 3; %1, %2, ... are filled in, in any
// order the sentence needs.
namespace says {
// Singular and plural are separate sentences; count picks one and translates it when a line is
// built, since a constant cannot depend on the language in use.
constexpr const char* oneStone = translatable("1 Stein");
constexpr const char* stones = translatable("%1 Steine");
constexpr const char* oneLiberty = translatable("1 Freiheit");
constexpr const char* liberties = translatable("%1 Freiheiten");
constexpr const char* taken = translatable("Geschlagen wird die gegnerische Gruppe bei %1 (%2).");
constexpr const char* saved =
    translatable("Gerettet wird die eigene Gruppe bei %1: nach dem Zug %2 mit %3.");
constexpr const char* chased = translatable(
    "Ins Atari kommt die gegnerische Gruppe bei %1 (%2): ihr bleibt nur die Freiheit %3.");
constexpr const char* threat = translatable("Der Gegner droht eine Leiter bei %1.");
constexpr const char* defence = translatable("Ziel: Verteidigung der eigenen Gruppe bei %1.");
constexpr const char* attack = translatable("Ziel: Angriff auf die gegnerische Gruppe bei %1.");
constexpr const char* noTarget = translatable("Kein Ziel: keine Gruppe kommt in Frage.");
constexpr const char* noCandidates = translatable("Keine Kandidaten.");
constexpr const char* candidatesHeading =
    translatable("Kandidaten, zuerst die mit Einfluss nahe %1:");
// This sentence and the next take the same four arguments in the same order (rank, point,
// influence, verdict), because reasonsText fills either from one list. A gap renumbered in one
// must be renumbered in both.
constexpr const char* candidate = translatable("%1. %2, Einfluss %3: %4");
constexpr const char* candidatePlayed = translatable("%1. %2, Einfluss %3: %4 – gespielt");
constexpr const char* ownGroups = translatable("Eigene Gruppen (%1) nach dem Zug:");
constexpr const char* opponentGroups = translatable("Gegnerische Gruppen (%1) nach dem Zug:");
// The three group sentences share one argument list too: point, stones, liberties, room. That is
// why room is %4 even where words stand before it.
constexpr const char* group = translatable("%1: %2, %3, Raum %4.");
constexpr const char* groupInAtari = translatable("%1: %2, %3, in Atari, Raum %4.");
constexpr const char* groupSafe = translatable("%1: %2, %3, sicher durch eigenes Gebiet, Raum %4.");
constexpr const char* influenceMeaning =
    translatable("Einfluss: positiv, wo %1 überwiegt, negativ, wo %2 überwiegt.");
constexpr const char* roomMeaning =
    translatable("Raum: freie Punkte, die die Gruppe mit ihrem Einfluss beherrscht.");
}  // namespace says

// Translation comes before filling, so that the text looked up is the template with its gap still
// open. Zero takes the plural: "0 Steine".
std::string count(int n, const char* one, const char* many) {
  return n == 1 ? translate(one) : withArguments(translate(many), {std::to_string(n)});
}
std::string stonesText(int n) { return count(n, says::oneStone, says::stones); }
std::string libertiesText(int n) { return count(n, says::oneLiberty, says::liberties); }

std::string signedNumber(int n) {
  // to_string brings the minus itself, so only the plus is added; zero reads "+0".
  std::string text = n < 0 ? "" : "+";
  text += std::to_string(n);
  return text;
}

std::string colourName(std::uint8_t c) {
  // Anything but white, empty included, reads as black, so a caller has to settle the side first,
  // as moveListLines does for a pass without colour.
  return c == colour::white ? translate("Weiß") : translate("Schwarz");
}

std::string stageText(DecidingStage stage) {
  switch (stage) {
    case DecidingStage::capture:
      return translate("Schlagen: eine gegnerische Gruppe hat nur eine Freiheit.");
    case DecidingStage::escape:
      return translate("Flucht: eine eigene Gruppe hat nur eine Freiheit.");
    case DecidingStage::ladder:
      return translate("Leiter: eine gegnerische Gruppe wird in einer Leiter gefangen.");
    case DecidingStage::evaluation: return translate("Bewertung: der beste sichere Kandidat.");
    case DecidingStage::fallback:
      return translate(
          "Bewertung: kein Kandidat war sicher, gespielt wird der mit der kürzesten "
          "Widerlegung.");
    case DecidingStage::random:
      return translate("Zufallszug: ein freier Punkt mit mehr als drei Freiheiten.");
    case DecidingStage::pass: return translate("Passen: keine Stufe hat einen Zug gefunden.");
    case DecidingStage::search:
      return translate("Vorausberechnung: der Zug mit der besten gelesenen Fortsetzung.");
  }
  // Reached only for a value outside the cases above; the line then stays empty. With no default
  // case, compilers can warn when a new stage has no sentence.
  return {};
}

std::string verdictText(CandidateCheck::Verdict v) {
  switch (v) {
    case CandidateCheck::safe: return translate("sicher");
    case CandidateCheck::selfAtari:
      return translate("unsicher, der neue Stein hätte nur eine Freiheit");
    case CandidateCheck::captured: return translate("unsicher, der Gegner könnte sofort schlagen");
    case CandidateCheck::ladder:
      return translate("unsicher, der Gegner könnte in einer Leiter schlagen");
  }
  return {};
}

// A count as the language writes it: "255.488" in German.
std::string grouped(std::uint64_t n) {
  std::string digits = std::to_string(n);
  const std::string mark = translateIn("Tausendertrennzeichen", ".");
  // Working from the right keeps the positions still to come valid: 1234567 gets a mark at 4, then
  // at 1, giving 1.234.567. Three digits or fewer start at 0 or below and get none.
  for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(std::size_t(at), mark);
  return digits;
}

}  // namespace

std::string readingText(const MoveReasons& r, std::uint8_t c) {
  // Capping the count at 2 still tells one from many, and keeps a 64-bit number from being cut
  // down to a long: where long has 32 bits, 4294967297 would turn into 1 and pick the singular.
  std::string text = withArguments(translatePlural("Gelesen: Tiefe %1, %2 Stellung.",
                                                   "Gelesen: Tiefe %1, %2 Stellungen.",
                                                   long(std::min<std::uint64_t>(r.positions, 2))),
                                   {std::to_string(r.depth), grouped(r.positions)}) +
                     "\n";
  // The three proven outcomes return at once and never show the score; only an estimate goes on to
  // the number below.
  switch (r.outcome) {
    case ReadingOutcome::win:
      return text + withArguments(translate("Ergebnis: %1 gewinnt, bewiesen."), {colourName(c)}) +
             "\n";
    case ReadingOutcome::loss:
      return text +
             withArguments(
                 translate("Ergebnis: %1 verliert, bewiesen; gespielt wird, was am längsten hält."),
                 {colourName(c)}) +
             "\n";
    case ReadingOutcome::draw: return text + translate("Ergebnis: unentschieden, bewiesen.") + "\n";
    case ReadingOutcome::estimate: break;
  }
  // 100 to a unit of the weighted sum, shown as the sum itself.
  const int magnitude = r.score < 0 ? -r.score : r.score;
  char units[32];
  // The sign is written apart from the digits because whole division loses it: -50 gives 0 units,
  // yet must read -0,50. Two padded digits keep 1205 as +12,05 and not +12,5.
  std::snprintf(units, sizeof units, "%c%d%s%02d", r.score < 0 ? '-' : '+', magnitude / 100,
                translateIn("Dezimalzeichen", ",").c_str(), magnitude % 100);
  return text +
         withArguments(translate("Bewertung aus der Sicht von %1: %2 (geschätzt)."),
                       {colourName(c), units}) +
         "\n";
}

std::string reasonsText(const MoveReasons& r, std::uint8_t c, int n) {
  std::string text =
      withArguments(translate("Computerzug von %1: %2"),
                    {colourName(c),
                     r.played.x >= 1 ? pointName(r.played.x, r.played.y, n) : translate("passen")});
  text += "\n";
  text += stageText(r.stage);
  text += "\n";
  // A search fills in the rest through readingText; the groups and candidates below are not looked
  // at.
  if (r.stage == DecidingStage::search) return text + readingText(r, c);
  for (const TacticalGroup& g : r.decided) {
    const std::string at = pointName(g.first.x, g.first.y, n);
    if (r.stage == DecidingStage::capture)
      text += withArguments(translate(says::taken), {at, stonesText(g.stones)});
    else if (r.stage == DecidingStage::escape)
      text += withArguments(translate(says::saved),
                            {at, stonesText(g.stones), libertiesText(g.liberties)});
    else
      text += withArguments(
          says::chased, {at, stonesText(g.stones), pointName(g.lastLiberty.x, g.lastLiberty.y, n)});
    text += "\n";
  }
  // Without an evaluation the target, candidate and group figures are not read, and the text ends
  // after the deciding groups.
  if (!r.evaluated) return text;

  if (r.threat.x >= 1)
    text += withArguments(translate(says::threat), {pointName(r.threat.x, r.threat.y, n)}) + "\n";
  // A coordinate below 1 means there is none. A missing threat adds no line, but a missing target
  // is said outright.
  if (r.target.x >= 1)
    text += withArguments(translate(r.targetOwn ? says::defence : says::attack),
                          {pointName(r.target.x, r.target.y, n)});
  else
    text += translate(says::noTarget);
  text += "\n";
  if (r.candidates.empty()) {
    text += translate(says::noCandidates);
    text += "\n";
  } else {
    text += withArguments(translate(says::candidatesHeading), {signedNumber(r.bias)}) + "\n";
    // Ranks follow the order of the list as it comes; nothing is sorted here, so the record must
    // already hold the candidates best first.
    int rank = 0;
    for (const CandidateCheck& k : r.candidates) {
      // Compared by point alone. A pass has x below 1 and so marks no candidate on the board.
      const bool played = k.point.x == r.played.x && k.point.y == r.played.y;
      text += withArguments(translate(played ? says::candidatePlayed : says::candidate),
                            {std::to_string(++rank), pointName(k.point.x, k.point.y, n),
                             signedNumber(k.influence), verdictText(k.verdict)}) +
              "\n";
    }
  }

  text +=
      withArguments(translate(says::influenceMeaning), {colourName(c), colourName(opponent(c))}) +
      "\n";
  // Own groups come first, then the opponent's. A side without groups gets no heading either.
  for (const bool own : {true, false}) {
    if (std::none_of(r.groups.begin(), r.groups.end(),
                     [own](const GroupFigures& g) { return g.own == own; }))
      continue;
    if (own) text += "\n";
    text += withArguments(translate(own ? says::ownGroups : says::opponentGroups),
                          {colourName(own ? c : opponent(c))}) +
            "\n";
    for (const GroupFigures& g : r.groups) {
      if (g.own != own) continue;
      // Status 100 or more reads as safe, 0 or less as in atari, and anything between, say 40,
      // gets the plain sentence.
      const char* line = g.status >= 100 ? says::groupSafe
                         : g.status <= 0 ? says::groupInAtari
                                         : says::group;
      text += withArguments(translate(line),
                            {pointName(g.first.x, g.first.y, n), stonesText(g.stones),
                             libertiesText(g.liberties), std::to_string(g.movability)}) +
              "\n";
    }
  }
  text += translate(says::roomMeaning);
  text += "\n";
  return text;
}

std::string moveListLine(int number, const stone& move, std::uint8_t c, int n) {
  const std::string at = std::to_string(number);
  if (move.x < 1) return withArguments(translate("%1. %2 passt"), {at, colourName(c)});
  return withArguments(translate("%1. %2 %3"), {at, colourName(c), pointName(move.x, move.y, n)});
}

std::vector<std::string> moveListLines(const game& g) {
  const std::vector<stone>& moves = g.moves();
  const std::size_t setup = static_cast<std::size_t>(g.setupMoves());
  const int boardSize = g.current().width();
  std::vector<std::string> lines;
  // A pass of the document has no colour: it is the side after the move before.
  std::uint8_t mover = opponent(g.setupToMove());
  for (std::size_t i = setup; i < moves.size(); ++i) {
    // The start value is the opponent of the side to move after the setup, so a colourless first
    // pass flips to that side. After a black stone, a pass goes to White and a second one to
    // Black.
    mover = moves[i].colour == colour::black || moves[i].colour == colour::white ? moves[i].colour
                                                                                 : opponent(mover);
    // Numbering restarts after the setup: with 4 setup stones, index 4 becomes move 1.
    lines.push_back(moveListLine(int(i - setup + 1), moves[i], mover, boardSize));
  }
  return lines;
}
