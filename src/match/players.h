#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match/gtp_client.h"
#include "gtp/referee.h"
#include "board/stone.h"
#include "player/computer_move.h"
#include "search/search.h"

// Why a player lost a game without the board deciding it.
enum class Fault { none, illegal, timeout, crash, badAnswer, resign };

// A player's answer to "your move".
struct MoveAnswer {
  Fault failure = Fault::none;  // none: `move` holds the move or the pass
  stone move = stone(colour::empty);
  std::string detail;           // what went wrong, for the report
};

// One side of a match game. The referee keeps the game; players only hear
// of it through these calls.
class Player {
 public:
  virtual ~Player() = default;
  // Prepares a new game at the referee's position (the start position with
  // its setup stones); a failure (fault and detail) loses the game.
  virtual MoveAnswer newGame(const Referee& position) = 0;
  virtual MoveAnswer genmove(const Referee& position, std::uint8_t colour) = 0;
  // The opponent's move, already recorded by the referee.
  virtual MoveAnswer tell(const Referee& position, const stone& move) = 0;
};

// The built-in computer player in this process, at a level and style.
class BuiltinPlayer : public Player {
 public:
  BuiltinPlayer(int level, bool aggressive, MoveChooser choose);
  // Any settings, the searching level's budget among them.
  // A stop set meanwhile ends the searching level's move early.
  BuiltinPlayer(PlayerSettings settings, MoveChooser choose, const StopFlag* stop = nullptr);
  MoveAnswer newGame(const Referee&) override { return {}; }
  MoveAnswer genmove(const Referee& position, std::uint8_t colour) override;
  MoveAnswer tell(const Referee&, const stone&) override { return {}; }

 private:
  PlayerSettings settings_;
  MoveChooser choose_;
  const StopFlag* stop_;
};

// An outside engine spoken to over GTP, started afresh for every game so
// that no game depends on the ones before it.
class GtpPlayer : public Player {
 public:
  GtpPlayer(std::vector<std::string> argv, std::chrono::milliseconds moveLimit, bool keepStderr);
  MoveAnswer newGame(const Referee& position) override;
  MoveAnswer genmove(const Referee& position, std::uint8_t colour) override;
  MoveAnswer tell(const Referee& position, const stone& move) override;

  // Starts the engine once and asks its name and version ("name version"),
  // so that a wrong command line is reported before any game.
  static bool probe(const std::vector<std::string>& argv, std::chrono::milliseconds limit,
                    bool keepStderr, std::string& name, std::string& error);

 protected:
  std::chrono::milliseconds moveLimit() const { return moveLimit_; }
  MoveAnswer command(const std::string& text, GtpAnswer* answer, std::chrono::milliseconds limit);

 private:
  std::vector<std::string> argv_;
  std::chrono::milliseconds moveLimit_;
  bool keepStderr_;
  std::unique_ptr<GtpClient> engine_;
};

// An engine of ordinary Go kept to first-capture sense: it captures when it
// can, saves a string in atari when one move gives it two liberties, and
// otherwise plays the engine's move, replaced (through the engine's undo)
// when that move puts its own string in atari or passes while a move exists
// that does not.
class GuardedGtpPlayer : public GtpPlayer {
 public:
  using GtpPlayer::GtpPlayer;
  MoveAnswer genmove(const Referee& position, std::uint8_t colour) override;
};
