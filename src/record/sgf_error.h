#pragma once

#include <string>

#include "board/stone.h"

// Why a game file could not be read or written, as facts rather than a
// sentence, so that each program phrases it in its own language: the window
// in German, the GTP engine in English.
enum class SgfProblem {
  // form
  notSgf,
  incomplete,
  syntax,               // number: the line
  tooLarge,             // the file's size (maxSgfFileSize)
  notGo,                // text: the GM property as written
  unknownVersion,       // text: the FF property as written
  badSize,              // text: the SZ property as written
  unsupportedSize,      // width x height beyond maxSgfBoardSize
  setupInGame,          // text: AB, AW or AE after the first move
  badSetupPoint,        // text: the property with the value, e.g. "AB[zz]"
  setupWithoutLiberty,  // a setup stone whose group has no liberty
  badPlayer,            // PL is neither B nor W
  tooManyMoves,         // more than maxSgfMoves
  twoColours,           // number: the move
  notOneValue,          // number: the move
  moveOffBoard,         // number: the move; text: the property, e.g. "B[jj]"
  // rules
  playerMismatch,  // text: "B" or "W", the PL that the setup contradicts
  notToMove,       // number and move
  occupied,        // number and move
  repetition,      // number and move
  // the file itself
  systemError,  // number: the errno value
  notRegularFile,
};

enum class SgfAction { none, open, save };

struct SgfError {
  SgfError() = default;
  explicit SgfError(SgfProblem p, int n = 0, const stone& m = {})
      : problem(p), number(n), move(m) {}

  SgfProblem problem = SgfProblem::notSgf;
  int number = 0;
  stone move{};   // for the problems that name a move
  int width = 0;  // for unsupportedSize
  int height = 0;
  std::string text;
  SgfAction action = SgfAction::none;  // set by the functions that name a file
  std::string file;                    // the file's name without its folder
};

// Today's sentences of the window: "Die Datei „x.sgf“ kann nicht geöffnet
// werden: Zug 3 (Schwarz auf Spalte 1, Reihe 2) ist nicht erlaubt, der Punkt
// ist besetzt." for a file, the reason alone ("keine SGF-Datei") without one.
std::string germanText(const SgfError& error);
// The same facts in English: "cannot open x.sgf: move 3 (black at column 1,
// row 2) is not allowed, the point is occupied".
std::string englishText(const SgfError& error);

// "Zug 3 (Schwarz auf Spalte 1, Reihe 2)" / "move 3 (black at column 1, row 2)".
std::string germanMoveName(int number, const stone& move);
std::string englishMoveName(int number, const stone& move);
