/*
 * Builds the records that new games begin from. newGameRecord passes the positions of fixed size
 * to newStartGame, which plays the stones startPositionFor lists, and makes the others itself on a
 * side limited by newGameSize. Both play the setup as ordinary moves and call markSetup last, so
 * that the mark covers every setup stone.
 */
#include "record/start_position.h"

#include <algorithm>

StartPosition startPositionFor(int startPos) {
  if (startPos == 3) {
    const int h = 9 / 2;
    return {9,
            3,
            {stone(colour::black, h, h), stone(colour::black, h + 2, h),
             stone(colour::black, h + 1, h + 2), stone(colour::white, h + 1, h + 1)}};
  }
  if (startPos == 2) {
    const int h = 9 / 2;
    // With h = 4, black on (4,4), (6,4) and (5,6) surrounds white on (5,5), as in position 3;
    // white's stone comes third here and last there.
    return {9,
            2,
            {stone(colour::black, h, h), stone(colour::black, h + 2, h),
             stone(colour::white, h + 1, h + 1), stone(colour::black, h + 1, h + 2)}};
  }
  const int h = 10 / 2;
  return {10,
          0,
          {stone(colour::black, h, h), stone(colour::white, h, h + 1),
           stone(colour::black, h + 1, h + 1), stone(colour::white, h + 1, h)}};
}

std::unique_ptr<game> newStartGame(int startPos) {
  const StartPosition position = startPositionFor(startPos);
  auto record = std::make_unique<game>(position.size, position.size, position.handicap);
  for (const stone& s : position.setup) record->play(s);
  record->markSetup();
  return record;
}

int newGameSize(int startPos, int size) {
  if (!startHasOwnSize(startPos)) return startPositionFor(startPos).size;
  // The cross-cut covers h and h + 1 both ways: side 4 gives 2 and 3, leaving a free line around
  // it, while side 2 would be filled completely.
  return std::clamp(size, startPos == crossCutStart ? 4 : smallestGameSize, largestGameSize);
}

std::unique_ptr<game> newGameRecord(int startPos, int size) {
  if (!startHasOwnSize(startPos)) return newStartGame(startPos);
  const int side = newGameSize(startPos, size);
  auto record = std::make_unique<game>(side, side, 0);
  if (startPos == crossCutStart) {
    const int h = side / 2;
    for (const stone& s : {stone(colour::black, h, h), stone(colour::white, h, h + 1),
                           stone(colour::black, h + 1, h + 1), stone(colour::white, h + 1, h)})
      record->play(s);
  }
  record->markSetup();
  return record;
}
