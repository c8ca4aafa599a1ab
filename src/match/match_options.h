#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "match/match.h"
#include "rating/sprt.h"
#include "match/training.h"

// kavanto-match's --help, from which its manual page is made.
extern const std::string_view matchUsage;

// The most games of a sequential test without --games.
inline constexpr int sprtDefaultGames = 20000;

// What kavanto-match's command line asks for.
struct MatchOptions {
  std::vector<std::string> players;  // as typed: none with --train, else two
  int games = MatchSettings{}.games;
  std::optional<int> jobs;          // nothing: one per core
  std::optional<unsigned> seed;     // nothing: from the clock
  double timeoutSeconds = 60;       // per move
  std::string sgfFolder;            // empty: no game files
  std::optional<int> openingMoves;  // nothing: the default of a match or of training
  std::optional<SprtSettings> sprt;  // a sequential test; --games is then the most games
  bool guard = false;
  bool trace = false;
  bool quiet = false;
  int trainSteps = 0;  // rounds; above 0: training instead of a match
  int trainGames = LearningSettings{}.gamesPerRound;
  int trainPairs = LearningSettings{}.mostTestPairs;
  int trainCurvePairs = LearningSettings{}.curvePairs;
  double trainElo = SprtSettings{}.elo1;
  double trainRidge = FitSettings{}.ridge;
  std::uint64_t trainSearchNodes = LabelSettings{}.searchNodes;
  int verifyGames = 100;
  PlayerChoice trainBudget = [] {
    PlayerChoice nodes;
    nodes.nodeBudget = 20000;
    return nodes;
  }();
  std::string trainOut;
  bool help = false;  // --help and --version end the reading: nothing after them counts
  bool version = false;
};

// The options that `args` (the words after the program's name) spell, or
// the message that the program prints before its usage for the first word
// it refuses. Players are checked only by number here: a player's text is
// read when the match starts.
std::variant<MatchOptions, std::string> parseMatchOptions(
    const std::vector<std::string_view>& args);
