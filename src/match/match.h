#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "match/players.h"
#include "gtp/referee.h"

// How a match names one of its two players on the command line:
// "builtin[:LEVEL[:aggressive|defensive[:BUDGET[:COEFFICIENTS]]]]" or the
// command line of a GTP engine. BUDGET is the searching level's thinking time
// in milliseconds, or nN for a budget of N nodes; COEFFICIENTS names its set
// as chooseCoefficients reads it (all that follows the colon, so a file's
// name may hold colons).
struct PlayerChoice {
  bool builtin = true;
  int level = 3;
  bool aggressive = false;
  int thinkMs = defaultThinkMs;
  std::uint64_t nodeBudget = 0;
  std::string coefficients;  // empty: the trained set
  std::vector<std::string> argv;
};
std::optional<PlayerChoice> parsePlayerChoice(std::string_view text, std::string& error);

// Why the match would play the same games over and over, or "": two
// searching players at node budgets answer every position the same way, so
// without opening moves there are only as many games as starts and
// colourings. Other built-in levels draw random numbers, and an engine is
// not known before it plays (the report counts its repeated games once).
std::string repeatingPairingReason(const PlayerChoice& first, const PlayerChoice& second,
                                   int games, int openingMoves);

// One finished game. Sides: 0 is the first player of the match, 1 the second.
struct GameResult {
  int index = 0;
  int startPos = 1;
  int blackSide = 0;
  int winnerSide = -1;           // -1: draw
  std::uint8_t winnerColour = 0; // 0: draw
  Ending howEnded = Ending::none;
  Fault failure = Fault::none;   // set when a player lost by a fault
  std::vector<stone> moves;      // after the setup, as the referee recorded them
  std::vector<double> seconds[2];  // each side's time per move
  std::string detail;            // what the faulting player did
};

// The game of the first-capture rules between two players; the referee's
// record decides, and a fault loses for the player who made it. The
// opening's moves are played first and told to both players. Once `stop`
// is set no move is asked for any more: the game is left unfinished.
GameResult playGame(Player& blackPlayer, Player& whitePlayer, int startPos,
                    const std::vector<stone>& opening = {},
                    const std::atomic<bool>* stop = nullptr);

using PlayerFactory = std::function<std::unique_ptr<Player>()>;

// The start positions a match plays in turn, each once with either colouring.
inline constexpr int matchStartPositions = 3;

struct MatchSettings {
  int games = 6;
  int jobs = 1;
  unsigned seed = 1;
  bool trace = false;  // compose the built-in players' reasoning
  int openingMoves = 0;    // random moves before the players take over (randomOpening)
  // Set (by a signal): no game starts any more, and games still being
  // played are left out, as they may have been cut short.
  const std::atomic<bool>* stop = nullptr;
  // Set (by a sequential test that has decided): no game starts any more;
  // games being played finish and are kept.
  const std::atomic<bool>* enough = nullptr;
};

// Plays games 0..games-1: start position 1 + (i / 2) mod matchStartPositions, the first player
// black in even games, both games of a pair from the same opening. Each
// game runs on one of `jobs` threads with its own random numbers and clock
// from seed + i, so results do not depend on jobs.
// `finished` is called once per game, one call at a time, in finishing order.
// The games played, in order: all of them unless stopped.
std::vector<GameResult> runMatch(const MatchSettings& settings, const PlayerFactory& first,
                                 const PlayerFactory& second,
                                 const std::function<void(const GameResult&)>& finished);

struct MatchScore {
  int wins = 0, draws = 0, losses = 0;  // of the first player
  double score = 0;                     // (wins + draws / 2) / games
  double low = 0, high = 0;             // 95% interval of the score
};
// Wilson's interval, which stays inside 0..1 even for a clean sweep; draws
// make it a little wider than needed.
MatchScore scoreOf(int wins, int draws, int losses);

// The games that differ (start, colouring or a move), and the first
// player's score over them alone: players that answer a position the same
// way every time repeat their games, and a repeat is no new evidence.
// What tells one game from another: its start, colouring and moves.
std::string gameKey(const GameResult& result);
struct DistinctGames {
  int count = 0;
  MatchScore score;
};
DistinctGames distinctGamesOf(const std::vector<GameResult>& results);

// The median and the largest value; both 0 for no values.
struct TimeFigures {
  double median = 0, worst = 0;
};
TimeFigures timeFiguresOf(std::vector<double> seconds);

// Short English words for the report.
std::string endingText(const GameResult& result);
