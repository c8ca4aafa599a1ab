/*
 * Holds the size, handicap and four setup stones of the start positions and plays them into new
 * game records.
 */
#include "record/start_position.h"

StartPosition startPositionFor(int startPos) {
  if (startPos == 3) {
    const int h = 9 / 2;
    return {9,
            3,
            {stone(colour::black, h, h), stone(colour::black, h + 2, h),
             stone(colour::black, h + 1, h + 2), stone(colour::white, h + 1, h + 1)}};
  }
  // Same stones as position 3, with h = 4 and white on (5, 5), but white is played third and black
  // last, which leaves white to move.
  if (startPos == 2) {
    const int h = 9 / 2;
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
  return record;
}
