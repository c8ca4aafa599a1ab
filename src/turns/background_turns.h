#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <variant>
#include <vector>

#include "document/status_text.h"
#include "player/choose_move.h"
#include "player/computer_move.h"
#include "turns/hint_request.h"
#include "turns/turn_driver.h"

class CKavantoDoc;

// The turn driver with the computer's thinking on a thread of its own, so
// that the window repaints and answers while the computer thinks. One move
// is worked out at a time; the next is asked for only once the last answer
// has been collected, so the player's random numbers are drawn in the same
// order as on one thread. An answer whose game has changed meanwhile (a new
// game, an undo, a file opened, another level or style, another game type)
// is dropped. The hint is worked out on the same thread, one piece of work
// at a time, and dropped alike.
class BackgroundTurns {
 public:
  // `ready` is called on the thinking thread when an answer is there; the
  // owner then calls collect() on its own thread. `choose` is the move
  // choice: a pure function of the position, the colour and the settings
  // (and the player's random numbers).
  using ExplainedChooser = ::ExplainedChooser;
  explicit BackgroundTurns(std::function<void()> ready,
                           ExplainedChooser choose = chooseMoveExplained);
  // Stops the search of a move still being worked out, waits for it and drops it.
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
  // Stops the search of a computer move whose answer would be dropped (the
  // game has changed), so that it ends within moments; tick() does it too.
  // A search that is not stopped plays exactly as before.
  void stopIfUnwanted(const CKavantoDoc& doc);
  // Asks for the hint for the human to move; `show` hears of its point (a
  // pass included) on the owner's thread, in collect(), unless the game has
  // changed meanwhile. A computer move waits until the hint is there. False,
  // and nothing asked, when no human is to move or the thread is busy: a
  // second request while a hint is worked out is ignored.
  using HintShown = std::function<void(const HintRequest&, const HintAnswer&)>;
  bool askHint(const CKavantoDoc& doc, HintShown show);
  // Waits until the move or hint being worked out is there (for tests and closing).
  void wait();
  // A computer move is being worked out.
  bool thinking() const {
    return pending_ && std::holds_alternative<MoveRequest>(pending_->request);
  }
  // While a computer move is worked out (until it is collected): the time
  // since it was asked for, and the budget it was given.
  std::optional<ThinkingTime> thinkingTime() const;
  bool hinting() const {
    return pending_ && std::holds_alternative<HintRequest>(pending_->request);
  }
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
    std::variant<MoveRequest, HintRequest> request;
    std::future<Answer> answer;
    std::thread worker;
    std::chrono::steady_clock::time_point asked;
    std::shared_ptr<StopFlag> stop;  // shared with the thinking thread
  };
  void start(std::variant<MoveRequest, HintRequest> request, std::packaged_task<Answer()> task,
             std::shared_ptr<StopFlag> stop);
  void collectMove(CKavantoDoc& doc, const MoveRequest& request, Answer answer);

  std::function<void()> ready_;
  ExplainedChooser choose_;
  std::optional<Pending> pending_;
  HintShown showHint_;
  // The computer's moves of the current game, oldest first.
  std::vector<Explained> explained_;
};
