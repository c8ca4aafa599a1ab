#pragma once

#include <functional>
#include <future>
#include <optional>
#include <thread>
#include <vector>

#include "player/choose_move.h"
#include "player/computer_move.h"
#include "turns/turn_driver.h"

class CKavantoDoc;

// The turn driver with the computer's thinking on a thread of its own, so
// that the window repaints and answers while the computer thinks. One move
// is worked out at a time; the next is asked for only once the last answer
// has been collected, so the player's random numbers are drawn in the same
// order as on one thread. An answer whose game has changed meanwhile (a new
// game, an undo, a file opened, another level or style, another game type)
// is dropped.
class BackgroundTurns {
 public:
  // `ready` is called on the thinking thread when an answer is there; the
  // owner then calls collect() on its own thread. `choose` is the move
  // choice: a pure function of the position, the colour and the settings
  // (and the player's random numbers).
  using ExplainedChooser = ::ExplainedChooser;
  explicit BackgroundTurns(std::function<void()> ready,
                           ExplainedChooser choose = chooseMoveExplained);
  // Waits for a move still being worked out, and drops it.
  ~BackgroundTurns();
  BackgroundTurns(const BackgroundTurns&) = delete;
  BackgroundTurns& operator=(const BackgroundTurns&) = delete;

  // One tick: collects an answer that is there; when the computer is to
  // move and nothing is being worked out, starts its move (wait cursor,
  // g_computerMoving set); once the game is over and training is on, one
  // training step. At most one move per tick.
  void tick(CKavantoDoc& doc);
  // Plays a finished answer when it still belongs to the game, else drops
  // it; then the rest of the tick (training). Nothing while the answer is
  // not there yet.
  void collect(CKavantoDoc& doc);
  // Waits until the move being worked out is there (for tests and closing).
  void wait();
  bool thinking() const { return pending_.has_value(); }
  // Replaces the move choice from the next move on (tests; another player).
  void setChooser(MoveChooser choose);
  // Why a computer move of the game was chosen, its colour, and where it went.
  struct Explained {
    MoveReasons reasons;
    std::uint8_t colour = 0;
    std::uint64_t game = 0;  // CKavantoDoc::games() when played
    int moves = 0;           // the game's moves with it
    stone move{colour::empty};
  };
  // The last computer move still on the board of the document's game (not
  // taken back, not of a game replaced since), or null.
  const Explained* reasonsOnBoard(const CKavantoDoc& doc) const;

 private:
  struct Answer {
    stone move;
    MoveReasons reasons;
  };
  struct Pending {
    MoveRequest request;
    std::future<Answer> answer;
    std::thread worker;
  };

  std::function<void()> ready_;
  ExplainedChooser choose_;
  std::optional<Pending> pending_;
  // The computer's moves of the current game, oldest first.
  std::vector<Explained> explained_;
};
