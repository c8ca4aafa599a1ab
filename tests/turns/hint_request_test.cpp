/*
 * Puts positions drawn as text to thinkAbout and checks the outcome that comes back with the move.
 * The first answer's move is played on the same board before the second question, so the loss case
 * depends on the win case having found a move.
 */
#include "turns/hint_request.h"

#include <gtest/gtest.h>

#include <memory>

#include "board/ascii.h"
#include "search/search_board.h"

namespace {

// The request gets its own constant copy of the board, so playing on the original afterwards does
// not change a request already made. The colour passed must be the side to move on that board.
HintRequest askFor(const SearchBoard& start, std::uint8_t colour) {
  return HintRequest{std::make_shared<const SearchBoard>(start), colour, false, MeisterWeights{},
                     0};
}

// The hint says what its reading proved: black wins by a chase of ataris;
// after black's first atari every answer of white's loses, and the hint
// still names the one that holds out longest; the open start proves nothing.
TEST(HintRequest, TheAnswerCarriesWhatTheReadingProved) {
  SearchBoard chase(fromAscii(". . . . . . . . . .\n"
                              ". . . . . . . . . .\n"
                              ". . . . . X O . . .\n"
                              ". . . . X O O X . .\n"
                              ". . . . X O X . . .\n"
                              ". . . O O X . . . .\n"
                              ". . . . . . . . . .\n"
                              ". . . . . . . . . .\n"
                              ". . . . . . . . . .\n"
                              ". . . . . . . . . .\n"),
                    colour::black);
  const HintAnswer win = thinkAbout(askFor(chase, colour::black));
  EXPECT_EQ(win.outcome, ReadingOutcome::win);
  ASSERT_GE(win.move.x, 1);
  // The answer's coordinates count from 1, and the check above stops the test before a missing
  // move is played. After black's move it is white's turn, hence the other colour in the next
  // request.
  chase.play(chase.point(win.move.x, win.move.y));
  const HintAnswer loss = thinkAbout(askFor(chase, colour::white));
  EXPECT_EQ(loss.outcome, ReadingOutcome::loss);
  EXPECT_GE(loss.move.x, 1);

  const SearchBoard open(fromAscii(". . . . . . . . . .\n"
                                   ". . . . . . . . . .\n"
                                   ". . . . . . . . . .\n"
                                   ". . . . . . . . . .\n"
                                   ". . . . X O . . . .\n"
                                   ". . . . O X . . . .\n"
                                   ". . . . . . . . . .\n"
                                   ". . . . . . . . . .\n"
                                   ". . . . . . . . . .\n"
                                   ". . . . . . . . . .\n"),
                         colour::black);
  EXPECT_EQ(thinkAbout(askFor(open, colour::black)).outcome, ReadingOutcome::estimate);
}

}  // namespace
