/*
 * Turns the document's state into translated sentences for the status bar and the window's
 * notices, and changes nothing in the document. gameStatusText picks one sentence by testing the
 * cases in a fixed order, where later tests rely on what earlier ones have ruled out.
 * statusBarText then wraps that sentence from the inside out: training figures in front, the note
 * on a waiting game type behind, the notice last. The hint and refusal notices stand apart from
 * this path and share pointName.
 */
#include "document/status_text.h"

#include <algorithm>
#include <iterator>

#include "document/command_entries.h"
#include "document/command_ids.h"
#include "document/kavanto_doc.h"
#include "language/translation.h"

namespace {

// Anything but white comes out as black, an empty colour too, so a caller has to rule out "no
// colour" first, as gameStatusText does for a draw.
std::string colourName(std::uint8_t c) {
  return c == colour::white ? translate("Weiß") : translate("Schwarz");
}

std::string number(int n) { return std::to_string(n); }

// The round under way and what it is doing, before the game's own status.
std::string learningText(const MeisterLearning& l, const std::string& status) {
  // Rounds are held counting from 0: round 0 is shown as 1.
  const std::string round = number(l.round + 1);
  switch (l.phase) {
    case LearningPhase::selfPlay:
      // The game shown is one past phaseGames, held at the last one: of 20 games, a count of 4
      // shows as 5, and 20 stays 20 instead of becoming 21.
      return withArguments(
          translate("Meister lernt, Runde %1: spielt gegen sich selbst, Partie %2 von %3 – %4"),
          {round, number(std::min(l.phaseGames + 1, std::max(l.selfPlayGames, 1))),
           number(l.selfPlayGames), status});
    case LearningPhase::labelling:
      return withArguments(
          translate("Meister lernt, Runde %1: bewertet die Stellungen seiner Partien – %2"),
          {round, status});
    case LearningPhase::testing:
      return withArguments(
          translatePlural("Meister lernt, Runde %1: prüft den angepassten Satz, %2 Partie – %3",
                          "Meister lernt, Runde %1: prüft den angepassten Satz, %2 Partien – %3",
                          l.phaseGames),
          {round, number(l.phaseGames), status});
    case LearningPhase::measuring:
      return withArguments(
          translatePlural(
              "Meister lernt, Runde %1: misst den Satz für die Lernkurve, %2 Partie – %3",
              "Meister lernt, Runde %1: misst den Satz für die Lernkurve, %2 Partien – %3",
              l.phaseGames),
          {round, number(l.phaseGames), status});
  }
  // Reached only with a phase outside the four cases; the game's status then stands alone.
  return status;
}

// Seconds with the language's decimal sign and no trailing zeros, to the
// millisecond.
std::string secondsText(int ms) {
  std::string text = std::to_string(ms / 1000);
  // Adding 1000 and dropping the leading 1 keeps the zeros in front: 2050 ms leaves 50, which
  // becomes "1050", then "050", then "05", so the text is "2,05" with a decimal comma. 3000 ms
  // loses its whole fraction and reads "3".
  std::string fraction = std::to_string(1000 + ms % 1000).substr(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (fraction.empty()) return text;
  text += translateIn("Dezimalzeichen", ",");
  return text + fraction;
}

// A tenth-second count: "0,0" to start with.
std::string tenthsText(int ms) {
  std::string text = std::to_string(ms / 1000);
  text += translateIn("Dezimalzeichen", ",");
  // Cut off, not rounded: 1290 ms gives 12 tenths, of which the last digit is shown, so "1,2".
  // Unlike secondsText it keeps a zero.
  return text + std::to_string(ms / 100 % 10);
}

std::string thinkingText(std::uint8_t colour, int move, ThinkingTime thinking) {
  // Without a budget there is no time to set against it, so elapsedMs is left out as well.
  if (thinking.budgetMs <= 0)
    return withArguments(translate("%1 denkt nach … (Zug %2)"), {colourName(colour), number(move)});
  return withArguments(translate("%1 denkt nach … %2 von %3 s (Zug %4)"),
                       {colourName(colour), tenthsText(thinking.elapsedMs),
                        secondsText(thinking.budgetMs), number(move)});
}
}  // namespace

std::string pointName(int x, int y, int boardSize) {
  static constexpr std::string_view letters = "ABCDEFGHJKLMNOPQRSTUVWXYZ";
  if (x < 1 || y < 1 || x > boardSize || y > boardSize || x > int(letters.size())) return {};
  std::string name(1, letters[x - 1]);
  name += std::to_string(boardSize - y + 1);
  return name;
}

std::string gameStatusText(const CKavantoDoc& doc, std::optional<ThinkingTime> thinking) {
  if (!doc.currentGame) return translate("Neues Spiel: Strg+N");
  // Looking back: the position on the board, not the game's state.
  if (doc.showsEarlierPosition())
    return withArguments(translate("Zug %1 von %2"),
                         {number(doc.shownMove()), number(doc.playedMoves())});
  const game& g = *doc.currentGame;
  // Setup stones are in the record too; without taking them off, the first real move would not be
  // number 1.
  const int played = g.nmoves() - g.setupMoves();
  // The count is tested first, so that back() is not called on an empty record and a setup stone
  // is not looked at as a move.
  const bool lastWasPass = played > 0 && g.moves().back().x < 1;
  if (doc.running) {
    const std::uint8_t toMove = g.toMove();
    const std::string turn = thinking ? thinkingText(toMove, played + 1, *thinking)
                                      : withArguments(translate("%1 am Zug, Zug %2"),
                                                      {colourName(toMove), number(played + 1)});
    // The side to move is already the next one, so the pass belongs to its opponent.
    return lastWasPass
               ? withArguments(translate("%1 passt. %2"), {colourName(opponent(toMove)), turn})
               : turn;
  }
  const std::string move = number(played);
  if (doc.resigned != colour::empty)
    return withArguments(translate("%1 gibt auf. %2 hat gewonnen (Zug %3)"),
                         {colourName(doc.resigned), colourName(doc.winner), move});
  // Has to come before the test for a draw: an abandoned game without a winner would otherwise be
  // reported as two passes.
  if (doc.abandoned)
    return withArguments(translate("Ohne Ergebnis: Training beendet (Zug %1)"), {move});
  if (doc.winner == colour::empty)
    return withArguments(translate("Unentschieden: zweimal gepasst (Zug %1)"), {move});
  // A self-capture is won by the side that did not move last.
  if (!doc.captured.isEmpty() && doc.lastMove.colour == opponent(doc.winner))
    return withArguments(translate("%1 hat sich selbst geschlagen. %2 hat gewonnen (Zug %3)"),
                         {colourName(opponent(doc.winner)), colourName(doc.winner), move});
  // From here on there is a winner, and the capture was not the winner's opponent's own doing.
  const int taken = doc.captured.count();
  // A game file may name a winner without the capture that decided it.
  if (taken == 0)
    return withArguments(translate("%1 hat gewonnen (Zug %2)"), {colourName(doc.winner), move});
  return withArguments(translatePlural("%1 hat gewonnen: %2 Stein geschlagen (Zug %3)",
                                       "%1 hat gewonnen: %2 Steine geschlagen (Zug %3)", taken),
                       {colourName(doc.winner), number(taken), move});
}

std::string statusBarText(const CKavantoDoc& doc, const std::string& notice,
                          std::optional<ThinkingTime> thinking) {
  std::string text = gameStatusText(doc, thinking);
  // While learning runs its text takes the place of the tally, so the two never appear together.
  if (doc.training && doc.meisterLearning.running) {
    text = learningText(doc.meisterLearning, text);
  } else if (doc.training) {
    const TrainingTally& t = doc.trainingTally;
    text = withArguments(
        translatePlural("Training, %1 Partie: Schwarz %2, Weiß %3, unentschieden %4 – %5",
                        "Training, %1 Partien: Schwarz %2, Weiß %3, unentschieden %4 – %5",
                        t.games),
        {number(t.games), number(t.blackWins), number(t.whiteWins), number(t.draws), text});
  }
  if (doc.gameTypeWaits())
    text = withArguments(translate("%1 – Spieltyp ab nächster Partie"), {text});
  if (!notice.empty()) text += " – " + notice;
  return text;
}

std::string computerLevelText(const CKavantoDoc& doc) {
  const bool computerPlays = doc.gameType == GameType::humanComputer ||
                             doc.gameType == GameType::computerHuman ||
                             doc.gameType == GameType::computerComputer;
  // The range test guards the index into levelCommands below; a difLevel outside the table gives
  // an empty text.
  if (!doc.currentGame || !computerPlays || doc.difLevel < 0 ||
      doc.difLevel >= int(std::size(cmd::levelCommands)))
    return {};
  return commandText(*commandEntry(cmd::levelCommands[doc.difLevel]));
}

std::string hintNotice(int x, int y, int boardSize, ReadingOutcome outcome) {
  // A pass has no point, and pointName would return an empty name for it.
  const std::string point = x < 1 ? translate("passen") : pointName(x, y, boardSize);
  switch (outcome) {
    case ReadingOutcome::win:
      return withArguments(translate("Zugvorschlag: %1 (gewinnt sicher)"), {point});
    case ReadingOutcome::draw:
      return withArguments(translate("Zugvorschlag: %1 (sicher unentschieden)"), {point});
    // Every move loses against the best defence: the one that holds out longest.
    case ReadingOutcome::loss:
      return withArguments(translate("Zugvorschlag: %1 (verloren; hält am längsten)"), {point});
    // An estimate proves nothing, so the suggestion is given without a claim about the result.
    case ReadingOutcome::estimate: break;
  }
  return withArguments(translate("Zugvorschlag: %1"), {point});
}

std::string loneSuicideNotice(int x, int y, int boardSize) {
  return withArguments(translate("%1 ist Selbstmord eines einzelnen Steins und nicht erlaubt"),
                       {pointName(x, y, boardSize)});
}
