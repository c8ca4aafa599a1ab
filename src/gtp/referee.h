#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/board.h"
#include "board/game.h"
#include "board/stone.h"
#include "board/stones.h"

// How a first-capture game ended.
enum class Ending {
  none,         // still running
  capture,      // the mover took stones and wins
  selfCapture,  // the mover removed its own group and loses
  passes,       // two passes in a row: a draw
  resignation,  // the loser resigned (as a game file records it)
};

// Why a move was not recorded.
enum class Verdict { ok, offBoard, occupied, repetition, suicide, over };

// A first-capture game on a `game` record: moves of either colour in any
// order (the colour played becomes the side that moved), the end at the first
// capture or the second pass in a row, and undo back to the start position.
// A controller that plays ordinary Go goes on after the end: those moves are
// kept apart from the record (playAfterEnd), change the board with ordinary
// captures and leave the result as the rules made it.
class Referee {
 public:
  // An empty size x size board, black to move.
  static Referee emptyBoard(int size);
  // One of the three start positions, set up as a new game does (other values give 1).
  static Referee fromStart(int startPos);

  Referee(Referee&&) noexcept = default;
  Referee& operator=(Referee&&) noexcept = default;

  int size() const { return size_; }
  int startPos() const { return startPos_; }  // 0 for an empty board
  // The game by the rules: setup, moves up to and including the ending one.
  const game& record() const { return *game_; }
  // The board as the controller sees it, moves after the end included.
  const board& position() const;
  std::uint8_t toMove() const;
  // The moves after the setup, passes as stone(colour) with x 0; moves after
  // the end are not among them.
  const std::vector<stone>& moves() const { return moves_; }
  // Black stones set up before the first move (handicap), in the order given.
  const std::vector<stone>& handicap() const { return handicap_; }
  // Whether the board is empty and nothing has been played: handicap stones
  // may be set up.
  bool canSetUp() const;
  // Sets the stones up as black's handicap, white to move; refused (false)
  // unless canSetUp() and every stone is a distinct free point on the board.
  bool setUp(const std::vector<stone>& blackStones);
  // Sets up a position of stones of both colours, as a game file gives it,
  // with `next` to move; refused (false) unless canSetUp() and every stone is
  // a distinct free point on the board and keeps a liberty.
  bool setUpPosition(const std::vector<stone>& position, std::uint8_t next);
  // The stones setUpPosition set up, in the order given.
  const std::vector<stone>& setup() const { return setup_; }

  // What play() would say, changing nothing. A pass is always ok while the
  // game runs.
  Verdict check(const stone& move) const;
  // Records the move of move.colour (black or white) when check() allows it.
  Verdict play(const stone& move);
  // Ends the running game with `loser`'s resignation; false when it is over already.
  bool resign(std::uint8_t loser);
  // Takes back the newest move after the setup (a move after the end first),
  // reopening an ended game.
  bool undo();

  // After the end: a pass or a free point on the board, with ordinary captures,
  // as a Go front end plays on and refuses what every Go front end refuses: a
  // stone left without liberties (Verdict::suicide) and retaking a ko at once,
  // which brings back the board before the other side's move
  // (Verdict::repetition). Verdict::over while the game still runs (use play then).
  Verdict playAfterEnd(const stone& move);
  std::vector<stone> movesAfterEnd() const;
  // Stones of the other colour that `colour` removed, the end's and later ones.
  int prisonersOf(std::uint8_t colour) const;

  bool over() const { return ending_ != Ending::none; }
  Ending howEnded() const { return ending_; }
  std::uint8_t winner() const { return winner_; }  // 0 while running or after a draw
  // The stones the ending move removed; empty otherwise.
  const stones& captured() const { return captured_; }

 private:
  Referee(int size, int startPos);
  void record(const stone& move);
  // The board before the newest move, moves after the end included; null
  // before the first move.
  const board* boardBeforeLastMove() const;

  // What a stone after the end did. Passes keep no board, so that a
  // controller passing without end costs a few bytes a pass.
  struct LateStone {
    board after;
    stones removed;
  };

  int size_;
  int startPos_;
  std::unique_ptr<game> game_;
  std::vector<stone> handicap_;
  std::vector<stone> setup_;
  std::vector<stone> moves_;
  std::vector<stone> lateMoves_;       // passes as stone(colour)
  std::vector<LateStone> lateStones_;  // one for each stone among lateMoves_
  Ending ending_ = Ending::none;
  std::uint8_t winner_ = 0;
  stones captured_;
};
