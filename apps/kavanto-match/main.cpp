// kavanto-match: games under first-capture rules between the built-in
// computer player and GTP engines, with the program as referee.

#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <variant>

#include "base/version.h"
#include "gtp/coefficient_choice.h"
#include "match/match.h"
#include "match/match_options.h"
#include "match/match_report.h"
#include "match/match_sgf.h"
#include "match/training.h"
#include "player/choose_move.h"
#include "record/training_file.h"

namespace {
// Set by SIGINT or SIGTERM: the match ends its engines and reports the
// games it has.
std::atomic<bool> stopRequested{false};
// Zero until a signal arrives. Both modes add it to 128 for the exit status, so SIGINT (2) gives
// 130 and SIGTERM (15) gives 143.
std::atomic<int> stopSignal{0};

// The signal number is stored before the flag, so whoever sees stopRequested set also finds the
// number for the exit status.
void stopMatch(int signal) {
  stopSignal.store(signal);
  stopRequested.store(true);
  GtpClient::stopAll();
}

// The empty braces zero sa_flags, so SA_RESTART is off and a blocking system call may return early
// with EINTR. Until this is called, both signals keep the action the process started with.
void stopOnSignals() {
  struct sigaction action {};
  action.sa_handler = stopMatch;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGINT, SIGTERM}) ::sigaction(signal, &action, nullptr);
}

int usageError(const std::string& message) {
  std::cerr << "kavanto-match: " << message << "\n" << matchUsage;
  return 2;
}

// Learns weights from the default set by self-play and paired tests, prints them as a settings
// section, and then plays them against the defaults if asked. The play functions are wrapped only
// to report progress; their results pass through unchanged.
int runTraining(const MatchOptions& options, int jobs, unsigned seed) {
  TrainingPlaySettings play;
  // Without the option the default of TrainingPlaySettings stays, whereas a match falls back to 0
  // opening moves.
  if (options.openingMoves) play.openingMoves = *options.openingMoves;
  play.jobs = jobs;
  play.player.thinkMs = options.trainBudget.thinkMs;
  play.player.nodeBudget = options.trainBudget.nodeBudget;
  play.stop = &stopRequested;
  LearningSettings settings;
  settings.rounds = options.trainSteps;
  settings.gamesPerRound = options.trainGames;
  settings.jobs = jobs;
  settings.seed = seed;
  settings.mostTestPairs = options.trainPairs;
  settings.curvePairs = options.trainCurvePairs;
  settings.test.elo1 = options.trainElo;
  settings.fit.ridge = options.trainRidge;
  settings.labels.searchNodes = options.trainSearchNodes;
  settings.stop = &stopRequested;
  stopOnSignals();

  using clock = std::chrono::steady_clock;
  const auto began = clock::now();
  const auto minutes = [&began] {
    return fixed(std::chrono::duration<double>(clock::now() - began).count() / 60.0, 1) + " min";
  };
  // The progress goes to standard error as the games are played.
  LearningPlay games = trainingPlay(play);
  // round moves on after each report from learn. testPairs adds up over several calls of
  // pairScores and starts again with each self-play and before the final comparison.
  int round = 1, testPairs = 0;
  const auto selfPlay = games.selfPlay;
  // The wrapper calls the copy taken above; calling games.selfPlay in here would call the wrapper
  // itself without end.
  games.selfPlay = [&](const MeisterWeights& set, int count, unsigned s) {
    std::cerr << "round " << round << ": " << count << " games of self-play [" << minutes()
              << "]\n";
    testPairs = 0;
    return selfPlay(set, count, s);
  };
  const auto pairScores = games.pairScores;
  games.pairScores = [&](const MeisterWeights& a, const MeisterWeights& b, int pairs, unsigned s) {
    std::vector<double> scores = pairScores(a, b, pairs, s);
    // Counts the scores that came back, not the number of pairs asked for.
    testPairs += static_cast<int>(scores.size());
    // With three rounds, the third report leaves round at 4, so pairs played from then on are
    // announced as the comparison with the start set.
    if (round > settings.rounds)
      std::cerr << "against the start set";
    else
      std::cerr << "round " << round;
    std::cerr << ": " << testPairs << " pairs played [" << minutes() << "]\n";
    return scores;
  };

  std::cout << "training: " << settings.rounds << " rounds of " << settings.gamesPerRound
            << " self-play games, test between Elo " << fixed(settings.test.elo0, 0) << " and "
            << fixed(settings.test.elo1, 0) << " over " << settings.mostTestPairs
            << " pairs at most, seed " << seed << ", " << jobs << " jobs\n"
            << std::flush;
  std::vector<RoundReport> curve;
  const MeisterWeights trained =
      learn(settings, MeisterWeights{}, games, [&](const RoundReport& r) {
        curve.push_back(r);
        std::cout << roundText(r) << std::flush;
        // Must follow the report, so that the next progress lines carry the next round's number.
        ++round;
      });
  std::cout << learningCurveText(curve);
  TrainingSets sets;
  sets.black = trained.coefficients;
  sets.setMasterWeights(trained);
  // One text serves both outputs. It is printed before the file is written, so a failed write
  // still leaves the weights on standard output.
  const std::string section = trainingSectionText(sets);
  std::cout << section << std::flush;
  if (!options.trainOut.empty()) {
    std::string error;
    if (!writeFileAtomically(options.trainOut, section, error)) {
      std::cerr << "kavanto-match: " << error << "\n";
      return 1;
    }
  }
  // Tested only after the weights are out: an interrupted training keeps its result but skips the
  // comparison.
  if (stopRequested.load()) return 128 + stopSignal.load();
  // Fewer than two games make no pair, and an unchanged set would only play itself.
  if (options.verifyGames < 2 || trained == MeisterWeights{}) return 0;
  // Trained against start values, at the same budget, on openings the training did not test on.
  testPairs = 0;
  // Two games make a pair, so 101 games give 50 pairs. XOR with a nonzero constant always yields a
  // seed other than the run's own.
  const PairedScore verified = pairedScoreOf(
      games.pairScores(trained, MeisterWeights{}, options.verifyGames / 2, seed ^ 0x5eedu));
  std::cout << "trained set against the start set, " << verified.pairs
            << " pairs: " << scoreWithInterval(verified) << "\n";
  return 0;
}

// The report goes to standard output, a line per game to standard error.
int playMatch(const MatchOptions& options, int jobs, unsigned seed) {
  const bool guard = options.guard;
  const std::string& sgfFolder = options.sgfFolder;
  MatchSettings settings;
  settings.games = options.games;
  settings.jobs = jobs;
  settings.seed = seed;
  settings.trace = options.trace;
  settings.openingMoves = options.openingMoves.value_or(0);
  settings.stop = &stopRequested;

  PlayerChoice choices[2];
  MeisterWeights coefficients[2];
  std::string names[2];
  const auto moveLimit =
      std::chrono::milliseconds(static_cast<long long>(options.timeoutSeconds * 1000));
  // Settles both sides before any game: a built-in player's weights are loaded once here, and an
  // external engine is probed. A bad choice or weight set ends with status 2, a failed probe with
  // 1.
  for (int side = 0; side < 2; ++side) {
    std::string error;
    const std::optional<PlayerChoice> choice = parsePlayerChoice(options.players[side], error);
    if (!choice) return usageError(error);
    choices[side] = *choice;
    if (choice->builtin) {
      const auto set = chooseCoefficients(choice->coefficients);
      if (const auto* message = std::get_if<std::string>(&set)) {
        std::cerr << "kavanto-match: " << *message << "\n";
        return 2;
      }
      coefficients[side] = std::get<MeisterWeights>(set);
      names[side] = builtinName(*choice);
    } else if (!GtpPlayer::probe(choice->argv, moveLimit, settings.trace, names[side], error)) {
      std::cerr << "kavanto-match: " << error << "\n";
      return 1;
    }
    if (!choice->builtin && guard) names[side] += " (first-capture guard)";
  }

  // An empty reason lets the match go on; otherwise the text says why this pairing is turned down.
  if (const std::string reason =
          repeatingPairingReason(choices[0], choices[1], settings.games, settings.openingMoves);
      !reason.empty()) {
    std::cerr << "kavanto-match: " << reason << "\n";
    return 2;
  }

  if (!sgfFolder.empty()) {
    std::error_code failure;
    // The error_code form reports a failure here instead of throwing; a folder that already exists
    // is no failure.
    std::filesystem::create_directories(sgfFolder, failure);
    if (failure) {
      std::cerr << "kavanto-match: cannot make folder " << sgfFolder << ": " << failure.message() << "\n";
      return 1;
    }
  }

  // The returned function outlives this call, so it copies the side's choice and weights instead
  // of referring to locals. Every call of it makes a new player.
  auto factory = [&](int side) -> PlayerFactory {
    const PlayerChoice choice = choices[side];
    const MeisterWeights set = coefficients[side];
    const bool keepStderr = settings.trace;
    return [choice, set, moveLimit, keepStderr, guard]() -> std::unique_ptr<Player> {
      if (choice.builtin) {
        PlayerSettings player{choice.level, choice.aggressive};
        player.thinkMs = choice.thinkMs;
        player.nodeBudget = choice.nodeBudget;
        return std::make_unique<BuiltinPlayer>(withWeights(player, set), chooseMove,
                                               &stopRequested);
      }
      if (guard) return std::make_unique<GuardedGtpPlayer>(choice.argv, moveLimit, keepStderr);
      return std::make_unique<GtpPlayer>(choice.argv, moveLimit, keepStderr);
    };
  };

  // Installed only after the checks above, just before play starts.
  stopOnSignals();
  std::cout << "A: " << names[0] << "\nB: " << names[1] << "\n"
            << (options.sprt ? "at most " : "") << settings.games << " games, seed "
            << settings.seed << ", " << settings.jobs << " jobs\n"
            << std::flush;

  // The test reads the games in their order and decides at a pair: the
  // games after it, still being played when it decided, are left out.
  std::optional<PairedSprt> sprt;
  if (options.sprt) sprt.emplace(*options.sprt);
  std::atomic<bool> decided{false};
  // decided is a local, which is enough because runMatch has returned before it goes out of scope.
  settings.enough = &decided;

  MatchTally tally;
  bool writeFailed = false;
  const std::string application = std::string("Kavanto:") + kavantoVersion;
  // Runs for each finished game. The tally is updated before gameLine reads it, so a game's line
  // already includes that game.
  const std::vector<GameResult> results = runMatch(settings, factory(0), factory(1), [&](const GameResult& r) {
    if (sprt) {
      sprt->add(r);
      if (sprt->decided()) decided.store(true);
    }
    tally.add(r);
    if (!sgfFolder.empty()) {
      char file[32];
      // Index 0 becomes game-0001.sgf. Four digits are a minimum width; even a ten-digit number
      // takes 19 characters and fits the buffer.
      std::snprintf(file, sizeof file, "game-%04d.sgf", r.index + 1);
      const std::string path = (std::filesystem::path(sgfFolder) / file).string();
      std::string error;
      // Black's name comes first: with blackSide 1 that is names[1], and names[0] is white.
      if (!writeFileAtomically(path, matchGameSgf(r, names[r.blackSide], names[1 - r.blackSide], application),
                               error)) {
        std::cerr << "kavanto-match: " << error << "\n";
        // A record that cannot be written does not end the match; it only turns the final status
        // into 1.
        writeFailed = true;
      }
    }
    if (!options.quiet) std::cerr << gameLine(r, tally, settings.games);
  });

  std::vector<GameResult> counted = results;
  // If the test decided after 40 games, indices 0 to 39 stay. Only the copy is cut, so the stop
  // message below still counts all results.
  if (sprt && sprt->decided())
    std::erase_if(counted, [&](const GameResult& r) { return r.index >= sprt->gamesRead(); });

  if (stopRequested.load())
    std::cout << "stopped after " << results.size() << " of " << settings.games << " games\n";
  std::cout << matchSummaryText(counted, sprt ? &*sprt : nullptr);
  // A stop takes precedence over a failed record in the exit status.
  if (stopRequested.load()) return 128 + stopSignal.load();
  return writeFailed ? 1 : 0;
}
}  // namespace

// Parses the options, settles the job count and seed, and hands over to training or a match, whose
// return value becomes the exit status.
int main(int argc, char** argv) {
  // A program started without even its own name has no arguments either.
  const auto parsed = parseMatchOptions({argv + (argc > 0 ? 1 : 0), argv + argc});
  if (const auto* message = std::get_if<std::string>(&parsed)) return usageError(*message);
  const MatchOptions& options = std::get<MatchOptions>(parsed);
  if (options.help) {
    std::cout << matchUsage;
    return 0;
  }
  if (options.version) {
    std::cout << "kavanto-match " << kavantoVersion << "\n";
    return 0;
  }
  // Training leaves a core to the machine's other work: it runs for long.
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  // An explicit number wins. Otherwise eight cores give 7 jobs for training and 8 for a match, and
  // a single core still gives 1.
  const int jobs = options.jobs             ? *options.jobs
                   : options.trainSteps > 0 ? std::max(1, cores - 1)
                                            : cores;
  // A seed drawn here is printed in the opening line of either mode, so it can be passed in again.
  const unsigned seed =
      options.seed ? *options.seed : static_cast<unsigned>(std::random_device{}());
  if (options.trainSteps > 0) return runTraining(options, jobs, seed);
  return playMatch(options, jobs, seed);
}
