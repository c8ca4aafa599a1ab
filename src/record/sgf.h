#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/version.h"
#include "board/game.h"
#include "record/game_info.h"
#include "record/sgf_error.h"
#include "record/start_position.h"
#include "board/stones.h"

// Game files in SGF (FF[4], GM[1]): a board of up to 25 x 25 points, empty,
// set up as one of the three start positions or with any other setup, then
// every move and pass. Errors come as an SgfError for a
// front end to phrase, or, in the std::string forms, as the window's German
// sentence parts, meant to follow "... kann nicht geöffnet werden: ".

// Larger files are refused before they are parsed.
inline constexpr std::size_t maxSgfFileSize = 1 << 20;
// Without a capture no stone leaves the board, so a real game has at most
// width * height stones; the bound is for the passes that may follow a draw,
// each of which keeps a board in the history.
inline constexpr int maxSgfMoves = 20000;
inline constexpr int maxSgfBoardSize = maxBoardSide;

// What a file says, before the rules of a game are applied to it.
struct SgfRecord {
  int width = 19;
  int height = 19;
  int startPos = 0;              // the setup recognised as start position 1, 2 or 3; 0: none
  std::uint8_t toMove = 0;       // the setup's PL, or 0 when it names none
  std::vector<stone> moves;      // after the setup, oldest first; passes as stone(colour)
  std::uint8_t resigned = 0;     // RE[B+R] / RE[W+R]: the side that resigned, else 0
  // A setup that is none of the start positions, row by row; empty otherwise.
  std::vector<stone> setup;
  int handicapCount = 0;  // HA: with a setup and no PL, white moves first from 2 on
  GameInfo info;
  // The properties the reader does not act on, as written: those of the
  // nodes before the first move, and those of each move's node.
  std::string rootExtras;
  std::vector<std::string> moveExtras;  // one per move
  // The file holds more than its first game's main line.
  bool variations = false;
};

// A game as read back from a file.
struct SgfGame {
  // Setup and every move played through game::play, so the history and the
  // repetition rule are as in the game that was saved.
  std::unique_ptr<game> record;
  int startPos = 0;         // 1, 2 or 3: the setup moves open the record; 0: an empty board
  bool over = false;        // ended by a capture or by two passes in a row
  std::uint8_t winner = 0;  // 0 after a draw or while not over
  stones captured;          // what the last move removed
  bool resigned = false;    // over because the loser resigned (RE[B+R] / RE[W+R])
  // The moves the file holds after the one that ended the game; they are not played.
  int movesBeyondEnd = 0;
};

struct SgfReadOptions {
  // false: passes come back as the all-zero record the document plays;
  // true: as stone(colour) of the side that passed.
  bool colouredPasses = false;
};

// A setup is written as AB, AW and PL when the record's setup moves
// (game::markSetup) are none of the start positions'.

// The setup stones of a start position (1, 2 or 3, in play order) and the
// handicap its game is made with. Any other number gives position 1.
using StartSetup = StartPosition;
inline StartSetup startSetup(int startPos) { return startPositionFor(startPos); }

// The start position whose setup opens the record (size and the first four
// moves), or 0.
int recognizeStartPosition(const game& g);

// A capture ends the game for the capturing side; a move that removes only
// its own stones ends it for the opponent; a second pass in a row is a draw.
struct SgfOutcome {
  bool over = false;
  std::uint8_t winner = 0;
  bool resigned = false;  // the loser resigned: RE[B+R] / RE[W+R]
};
SgfOutcome gameOutcome(const game& g);

struct SgfWriteOptions {
  // The setup to write: -1 recognises it from the record's first moves, 0
  // writes every move as a move. A position the record does not open with
  // counts as 0.
  int startPos = -1;
  // RE from the caller's own rules instead of gameOutcome.
  std::optional<SgfOutcome> outcome;
  // AP's version, as the program that writes the file tells its own.
  std::string version = kavantoVersion;
  // The record's first moves that are black handicap stones, written as AB
  // setup with HA and white to move. Only on a record without a start
  // position whose first moves are that many black stones.
  int handicapStones = 0;
  // Written into the root after our own properties; a result of the game
  // itself replaces the RE given here.
  GameInfo info;
  // Properties as they were read, written back unchanged: after the root's,
  // and after each move of the game (while there are entries).
  std::string rootExtras;
  std::vector<std::string> moveExtras;
};

// The whole file for the record. Stones and coloured passes keep their
// colour; a pass of colour 0 belongs to the side after the move before it.
// A board of a size the reader refuses throws std::invalid_argument with the
// reader's German reason.
std::string writeSgf(const game& g, const SgfWriteOptions& options = {});

// The first game of the text along its main line (the first variation at
// every branch): board size, setup and moves, checked for form only. On
// failure `out` is untouched and `error` says why.
bool parseSgf(std::string_view text, SgfRecord& out, SgfError& error);
bool parseSgf(std::string_view text, SgfRecord& out, std::string& error);
// Who moves first after a setup of the file's own: PL, else the first
// move's colour, else white after a handicap of two or more.
std::uint8_t firstAfterSetup(const SgfRecord& record);
// Plays the record through a fresh game with the document's rules: the setup
// as the game's setup moves (a start position's four, or any other setup's
// stones, which must each have a liberty), black first on an empty board,
// every move by the side to move, nothing but passes after a draw. Moves
// after the capture that ends the game are counted, not played.
bool restoreGame(const SgfRecord& record, SgfGame& out, SgfError& error,
                 const SgfReadOptions& options = {});
bool restoreGame(const SgfRecord& record, SgfGame& out, std::string& error,
                 const SgfReadOptions& options = {});
// parseSgf, then restoreGame.
bool readSgf(std::string_view text, SgfGame& out, SgfError& error,
             const SgfReadOptions& options = {});
bool readSgf(std::string_view text, SgfGame& out, std::string& error,
             const SgfReadOptions& options = {});

// "Zug 3 (Schwarz auf Spalte 1, Reihe 2)" or "Zug 4 (Weiß passt)", for
// messages about the move of that number after the setup.
std::string sgfMoveName(int number, const stone& move);

// "Die Datei „x.sgf“ kann nicht geöffnet werden: " + reason + ".", naming
// the file without its folder.
std::string openError(const std::string& path, const std::string& reason);

// Writes beside the target first and renames over it, so a failed save
// never damages an existing file. Errors name the file:
// "Die Datei „x.sgf“ kann nicht gespeichert werden: ...".
bool saveGameFile(const std::string& path, const game& g, SgfError& error,
                  const SgfWriteOptions& options = {});
bool saveGameFile(const std::string& path, const game& g, std::string& error,
                  const SgfWriteOptions& options = {});
// Errors as openError gives them; the SgfError forms name the file in
// error.file with action open.
bool loadSgfRecord(const std::string& path, SgfRecord& out, SgfError& error);
bool loadSgfRecord(const std::string& path, SgfRecord& out, std::string& error);
bool loadGameFile(const std::string& path, SgfGame& out, std::string& error,
                  const SgfReadOptions& options = {});
