#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game.h"
#include "stones.h"

// Game files in SGF (FF[4], GM[1]) for the games we play: a board of up to
// 25 x 25 points, either empty or set up as one of the three start
// positions, then every move and pass. Errors are German sentence parts,
// meant to follow "... kann nicht geöffnet werden: ".

// Larger files are refused before they are parsed.
inline constexpr std::size_t maxSgfFileSize = 1 << 20;
// Without a capture no stone leaves the board, so a real game has at most
// width * height stones; the bound is for the passes that may follow a draw,
// each of which keeps a board in the history.
inline constexpr int maxSgfMoves = 20000;
inline constexpr int maxSgfBoardSize = 25;

// A game as read back from a file.
struct SgfGame {
  // Setup and every move played through game::play, so the history and the
  // repetition rule are as in the game that was saved.
  std::unique_ptr<game> record;
  int startPos = 0;         // 1, 2 or 3: the setup moves open the record; 0: an empty board
  bool over = false;        // ended by a capture or by two passes in a row
  std::uint8_t winner = 0;  // the capturing side; 0 after a draw or while not over
  stones captured;          // what the last move removed
};

struct SgfReadOptions {
  // false: passes come back as the all-zero record the document plays;
  // true: as stone(colour) of the side that passed.
  bool colouredPasses = false;
};

// The setup stones of a start position (1, 2 or 3, in play order) and the
// handicap its game is made with. Any other number gives position 1.
struct StartPosition {
  int size;
  int handicap;
  stone setup[4];
};
StartPosition startPosition(int startPos);

// The start position whose setup opens the record (size and the first four
// moves), or 0.
int recognizeStartPosition(const game& g);

// Whether the record ends in a capture (winner the mover, even when it
// removed its own stones) or in a second pass in a row.
struct SgfOutcome {
  bool over = false;
  std::uint8_t winner = 0;
};
SgfOutcome gameOutcome(const game& g);

// The whole file for the record.
std::string writeSgf(const game& g);

// Restores the first game of the text along its main line (the first
// variation at every branch). On failure `out` is untouched and `error` says
// why.
bool readSgf(std::string_view text, SgfGame& out, std::string& error,
             const SgfReadOptions& options = {});

// Writes beside the target first and renames over it, so a failed save
// never damages an existing file. Errors name the file:
// "Die Datei „x.sgf“ kann nicht gespeichert werden: ...".
bool saveGameFile(const std::string& path, const game& g, std::string& error);
// Errors name the file: "Die Datei „x.sgf“ kann nicht geöffnet werden: ...".
bool loadGameFile(const std::string& path, SgfGame& out, std::string& error,
                  const SgfReadOptions& options = {});
