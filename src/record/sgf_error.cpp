/*
 * Turns the facts in an SgfError into a German or an English sentence. germanText and englishText
 * first get the reason, chosen by the problem, and then put the file name and the failed action in
 * front of it; without an action the reason stands alone. German wording passes through translate
 * as whole patterns whose numbered places withArguments fills, while English is put together
 * directly. A new SgfProblem needs a case in both reason functions.
 */
#include "record/sgf_error.h"

#include <cerrno>
#include <cstring>

#include "language/translation.h"
#include "record/file_error.h"
#include "record/sgf.h"

namespace {

// Shifting by 20 turns bytes into whole megabytes: 1 << 20 gives 1. A limit between two whole
// numbers would be shown rounded down.
std::string megabytes() { return std::to_string(maxSgfFileSize >> 20); }
std::string sizeText(int width, int height) {
  return std::to_string(width) + "×" + std::to_string(height);
}

std::string germanReason(const SgfError& e) {
  const std::string move = germanMoveName(e.number, e.move);
  // What the number means depends on the problem: a line for syntax, a move for the move problems,
  // an errno for systemError. It is formatted up front for all of them, used or not.
  const std::string number = std::to_string(e.number);
  switch (e.problem) {
    case SgfProblem::notSgf: return translate("keine SGF-Datei");
    case SgfProblem::incomplete: return translate("die Datei ist unvollständig");
    case SgfProblem::syntax:
      return withArguments(translate("fehlerhafter Aufbau in Zeile %1"), {number});
    case SgfProblem::tooLarge:
      return withArguments(translate("die Datei ist zu groß (höchstens %1 MB)"), {megabytes()});
    case SgfProblem::notGo:
      return withArguments(translate("die Datei enthält kein Go-Spiel (%1)"), {e.text});
    case SgfProblem::unknownVersion:
      return withArguments(translate("unbekannte SGF-Fassung (%1)"), {e.text});
    case SgfProblem::badSize:
      return withArguments(translate("ungültige Brettgröße (%1)"), {e.text});
    case SgfProblem::unsupportedSize:
      // Both sizes go through sizeText, so a 30 by 30 board appears as 30×30 beside the largest
      // size allowed.
      return withArguments(
          translate("die Brettgröße %1 wird nicht unterstützt (höchstens %2)"),
          {sizeText(e.width, e.height), sizeText(maxSgfBoardSize, maxSgfBoardSize)});
    case SgfProblem::setupInGame:
      return withArguments(translate("die Stellung wird mitten in der Partie verändert (%1)"),
                           {e.text});
    case SgfProblem::badSetupPoint:
      return withArguments(translate("ungültiger Punkt in der Aufstellung (%1)"), {e.text});
    case SgfProblem::setupWithoutLiberty:
      return translate("ein Stein der Aufstellung hat keine Freiheit");
    case SgfProblem::badPlayer: return translate("ungültige Angabe des Spielers am Zug (PL)");
    case SgfProblem::tooManyMoves:
      return withArguments(translate("die Datei enthält zu viele Züge (höchstens %1)"),
                           {std::to_string(maxSgfMoves)});
    // This case and the next two word the move by its number, with the property as written where
    // it is off the board; the colour and point in e.move do not appear.
    case SgfProblem::twoColours:
      return withArguments(translate("Zug %1 hat zwei Farben"), {number});
    case SgfProblem::notOneValue:
      return withArguments(translate("Zug %1 hat nicht genau einen Wert"), {number});
    case SgfProblem::moveOffBoard:
      return withArguments(translate("Zug %1 (%2) liegt nicht auf dem Brett"), {number, e.text});
    case SgfProblem::playerMismatch:
      return withArguments(translate("die Angabe PL[%1] passt nicht zur Aufstellung"), {e.text});
    case SgfProblem::notToMove:
      // Each colour has a full sentence of its own, so a translation need not fit a colour word
      // into a pattern. The colour is that of the move that was tried, not of the side whose turn
      // it is.
      return e.move.colour == colour::white
                 ? withArguments(translate("%1: Weiß ist nicht am Zug"), {move})
                 : withArguments(translate("%1: Schwarz ist nicht am Zug"), {move});
    case SgfProblem::occupied:
      return withArguments(translate("%1 ist nicht erlaubt, der Punkt ist besetzt"), {move});
    case SgfProblem::repetition:
      return withArguments(translate("%1 ist nicht erlaubt, die Stellung gab es schon"), {move});
    // Here the number is an errno, so it goes on as an int to be put into words.
    case SgfProblem::systemError: return fileErrorReason(e.number);
    case SgfProblem::notRegularFile: return translate("das ist keine gewöhnliche Datei");
  }
  // Reached only by a value outside the enumeration. The switch has no default, so a compiler can
  // warn when an enumerator lacks its case.
  return translate("unbekannter Fehler");
}

// The counterpart of germanReason, case by case, from the same fields and limits. Like there, a
// reason has no full stop, because the caller may set it into a longer sentence.
std::string englishReason(const SgfError& e) {
  const std::string move = englishMoveName(e.number, e.move);
  const std::string number = std::to_string(e.number);
  switch (e.problem) {
    case SgfProblem::notSgf: return "not an SGF file";
    case SgfProblem::incomplete: return "the file is incomplete";
    case SgfProblem::syntax: return "malformed at line " + number;
    case SgfProblem::tooLarge: return "the file is too large (at most " + megabytes() + " MB)";
    case SgfProblem::notGo: return "the file holds no game of Go (" + e.text + ")";
    case SgfProblem::unknownVersion: return "unknown SGF version (" + e.text + ")";
    case SgfProblem::badSize: return "invalid board size (" + e.text + ")";
    case SgfProblem::unsupportedSize:
      return "the board size " + std::to_string(e.width) + "x" + std::to_string(e.height) +
             " is not supported (at most " + std::to_string(maxSgfBoardSize) + "x" +
             std::to_string(maxSgfBoardSize) + ")";
    case SgfProblem::setupInGame:
      return "the position is changed in the middle of the game (" + e.text + ")";
    case SgfProblem::badSetupPoint: return "invalid point in the setup (" + e.text + ")";
    case SgfProblem::setupWithoutLiberty: return "a stone of the setup has no liberty";
    case SgfProblem::badPlayer: return "invalid player to move (PL)";
    case SgfProblem::tooManyMoves:
      return "the file holds too many moves (at most " + std::to_string(maxSgfMoves) + ")";
    case SgfProblem::twoColours: return "move " + number + " has two colours";
    case SgfProblem::notOneValue: return "move " + number + " has not exactly one value";
    case SgfProblem::moveOffBoard: return "move " + number + " (" + e.text + ") is off the board";
    case SgfProblem::playerMismatch: return "PL[" + e.text + "] does not fit the setup";
    case SgfProblem::notToMove:
      // Gives, for example, "move 3 (black at column 1, row 2): it is not black's turn".
      return move + ": it is not " + (e.move.colour == colour::white ? "white" : "black") +
             "'s turn";
    case SgfProblem::occupied: return move + " is not allowed, the point is occupied";
    case SgfProblem::repetition: return move + " is not allowed, it repeats an earlier position";
    case SgfProblem::systemError: return englishFileErrorReason(e.number);
    case SgfProblem::notRegularFile: return "it is not a regular file";
  }
  return "unknown error";
}

}  // namespace

std::string germanMoveName(int number, const stone& move) {
  const std::string n = std::to_string(number);
  const bool white = move.colour == colour::white;
  // Columns count from 1, so an x below 1 marks a pass, whatever y holds. A colour other than
  // white is named as black.
  if (move.x < 1)
    return withArguments(
        white ? translate("Zug %1 (Weiß passt)") : translate("Zug %1 (Schwarz passt)"), {n});
  // Column and row are separate places in the pattern, so a translation can order them freely.
  // White at x 4, y 16 as move 12 gives "Zug 12 (Weiß auf Spalte 4, Reihe 16)".
  return withArguments(white ? translate("Zug %1 (Weiß auf Spalte %2, Reihe %3)")
                             : translate("Zug %1 (Schwarz auf Spalte %2, Reihe %3)"),
                       {n, std::to_string(move.x), std::to_string(move.y)});
}

std::string englishMoveName(int number, const stone& move) {
  // The bracket opened here is closed by either return below: "move 4 (white passes)" or "move 4
  // (white at column 4, row 16)".
  std::string name =
      "move " + std::to_string(number) + " (" + (move.colour == colour::white ? "white" : "black");
  if (move.x < 1) return name + " passes)";
  return name + " at column " + std::to_string(move.x) + ", row " + std::to_string(move.y) + ")";
}

std::string germanText(const SgfError& error) {
  const std::string reason = germanReason(error);
  switch (error.action) {
    case SgfAction::open:
      // The full stop belongs to this pattern, so a reason that ended in one would show two.
      return withArguments(translate("Die Datei „%1“ kann nicht geöffnet werden: %2."),
                           {error.file, reason});
    case SgfAction::save:
      return withArguments(translate("Die Datei „%1“ kann nicht gespeichert werden: %2."),
                           {error.file, reason});
    // The file name is left out here even if error.file is filled.
    case SgfAction::none: break;
  }
  return reason;
}

std::string englishText(const SgfError& error) {
  const std::string reason = englishReason(error);
  switch (error.action) {
    // Unlike the German sentence, this one ends without a full stop.
    case SgfAction::open: return "cannot open " + error.file + ": " + reason;
    case SgfAction::save: return "cannot save " + error.file + ": " + reason;
    case SgfAction::none: break;
  }
  return reason;
}
