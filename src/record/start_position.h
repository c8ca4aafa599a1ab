#pragma once

#include <array>
#include <memory>

#include "board/board.h"
#include "board/game.h"
#include "board/stone.h"

// The three start positions of a new game: the board size, the number of
// black moves before white's first, and four setup stones in playing order.
struct StartPosition {
  int size;
  int handicap;
  std::array<stone, 4> setup;
};

// Position 2 or 3, and 1 for every other value (as settings are read unchecked).
StartPosition startPositionFor(int startPos);

// A game record with the position's four setup stones played, so that they
// are the first moves and boards of its history.
std::unique_ptr<game> newStartGame(int startPos);

// A new game beside the three positions: an empty board, or the cross-cut of
// position 1 in the middle of a board of any size, black to move.
inline constexpr int emptyBoardStart = 4;
inline constexpr int crossCutStart = 5;
// The boards a new game offers them on, and the sizes any game may have: the
// computer player was made for boards up to 19 x 19, as kavanto-gtp has it.
inline constexpr std::array<int, 4> newGameSizes{7, 9, 13, 19};
inline constexpr int smallestGameSize = 2;
inline constexpr int largestGameSize = maxGtpBoardSide;

// Whether startPos is emptyBoardStart or crossCutStart, whose size the caller chooses.
inline bool startHasOwnSize(int startPos) {
  return startPos == emptyBoardStart || startPos == crossCutStart;
}
// The side of a new game's board: the position's, else size within the sizes a game may have.
int newGameSize(int startPos, int size);
// A new game's record, its setup marked: startPos 1 to 3 (any other
// number but the two above gives 1) or one of the two above on a board of
// newGameSize(startPos, size).
std::unique_ptr<game> newGameRecord(int startPos, int size);
