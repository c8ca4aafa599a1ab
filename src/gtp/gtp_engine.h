#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gtp/gtp_time.h"
#include "gtp/referee.h"
#include "player/computer_move.h"

// A command's outcome: ok gives "= text", otherwise "? text".
struct GtpReply {
  bool ok = true;
  std::string text;

  static GtpReply success(std::string text = {}) { return {true, std::move(text)}; }
  static GtpReply failure(std::string text) { return {false, std::move(text)}; }
};

// The computer player as a GTP version 2 engine, under first-capture rules,
// on a Referee's game record. Commands live in a table: one registration
// per command, so that modules can add their own.
class GtpEngine {
 public:
  using arguments = std::vector<std::string_view>;
  using handler = std::function<GtpReply(const arguments&)>;

  struct options {
    std::string name = "Kavanto";
    std::string version = "1";
    int startPos = 1;     // 0: an empty board of boardSize
    int boardSize = 10;   // for startPos 0
    int level = 3;        // 0..4 (4: the searching level)
    bool aggressive = false;
    int thinkMs = defaultThinkMs;  // the searching level's time per move
    std::uint64_t nodeBudget = 0;  // above 0: nodes per move instead of the time
    CoefficientSet coefficients = blackStartCoefficients;  // the searching level's weights
    double safePointWeight = startSafePointWeight;
    // Above 0: no search or solve runs longer than this, whatever the commands
    // ask, and the analysis reads its fewest positions (fuzzing keeps every
    // input short this way).
    int searchCapMs = 0;
  };

  explicit GtpEngine(MoveChooser choose, options settings);
  explicit GtpEngine(MoveChooser choose) : GtpEngine(std::move(choose), options{}) {}

  // Adds a command, or replaces the one of the same name (keeping its place
  // in list_commands).
  void registerCommand(std::string name, handler h);
  bool knows(std::string_view name) const;

  // One input line without its newline; the complete response including the
  // closing empty line, or nothing for a line GTP ignores.
  std::string execute(std::string_view line);
  // Answers commands from `in` on `out` until quit or the end of input.
  void run(std::istream& in, std::ostream& out);
  bool quitRequested() const { return quit_; }

  const Referee& referee() const { return referee_; }
  Referee& referee() { return referee_; }
  // Replaces the game, e.g. with one read from a file.
  void setReferee(Referee game) { referee_ = std::move(game); }
  const std::string& version() const { return settings_.version; }
  int level() const { return level_; }
  void setLevel(int level);  // 0..4
  // The level given when the engine was made (the command line's --level).
  int startingLevel() const;
  int thinkMs() const { return thinkMs_; }
  bool aggressive() const { return aggressive_; }
  const GtpClock& clock() const { return clock_; }
  GtpClock& clock() { return clock_; }

  // The computer's move for `colour` in the running game, not played: a
  // pass when the chooser's point is not allowed.
  stone proposeMove(std::uint8_t colour);

 private:
  void registerStandardCommands();
  void registerTimeCommands();
  void registerSearchCommands();
  // How the player plays the next move of `colour`: the searching level's
  // budget is the thinking time, or less when the controller's clock asks
  // for less.
  PlayerSettings playerSettings(std::uint8_t colour) const;
  int capped(int ms) const;
  GtpReply genmove(std::uint8_t colour, bool playIt);
  std::string boardPicture() const;

  MoveChooser choose_;
  options settings_;
  Referee referee_;
  int level_;
  bool aggressive_;
  GtpClock clock_;
  int thinkMs_;
  std::uint64_t nodeBudget_;
  bool quit_ = false;
  std::vector<std::pair<std::string, handler>> commands_;
};
