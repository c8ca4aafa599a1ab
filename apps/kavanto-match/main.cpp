// kavanto-match: games under first-capture rules between the built-in
// computer player and GTP engines, with the program as referee.

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>

#include "base/version.h"
#include "player/choose_move.h"
#include "match/match.h"
#include "match/match_sgf.h"
#include "match/training.h"
#include "gtp/whole_number.h"


namespace {
constexpr const char* usage =
    "Usage: kavanto-match [options] PLAYER1 PLAYER2\n"
    "       kavanto-match --train N [--train-games K] [--train-budget BUDGET] [--train-out FILE]\n"
    "                     [--verify G] [--opening N] [-j N] [--seed N]\n"
    "Plays games under first-capture rules from the three start positions, colours\n"
    "alternating, and reports wins, draws and losses of PLAYER1.\n"
    "A PLAYER is builtin[:LEVEL[:aggressive|defensive[:BUDGET]]] (the built-in computer\n"
    "player, level 0-4, default 3, defensive; BUDGET is level 4's milliseconds per move,\n"
    "default 250, or nN for N nodes per move) or the command line of a GTP engine,\n"
    "e.g. \"gnugo --mode gtp --level 1\" (started without a shell).\n"
    "  -n, --games N      number of games (default 6)\n"
    "  -j, --jobs N       games played at once (default: all cores)\n"
    "      --seed N       seed of the built-in players' random numbers (default: from the clock)\n"
    "      --timeout S    seconds a player may take per move (default 60)\n"
    "      --sgf DIR      write each game to DIR/game-NNNN.sgf\n"
    "      --opening N    open each pair of games with N random moves on points next to no\n"
    "                     stone and off the corners, the same for both colourings (default 0,\n"
    "                     with --train 2)\n"
    "      --guard        wrap every GTP engine in a first-capture guard: capture when it\n"
    "                     can, save a group in atari, never put a group in atari itself\n"
    "      --trace        show the built-in players' reasoning and the engines' standard error\n"
    "      --quiet        no progress line per game\n"
    "Training (level 4 against itself, black's set A against white's set B):\n"
    "      --train N          N steps, each a match of K games (default 6) at BUDGET\n"
    "                         (default n20000); the winning set carries over, then one\n"
    "                         coefficient of set A changes; the sets go to standard output\n"
    "      --train-out FILE   also write them to FILE as a [Training] section\n"
    "      --verify G         then G games of the trained set against the start set (default 100)\n"
    "  -h, --help         show this help and end\n"
    "      --version      show the version number and end\n";

std::optional<long long> integer(std::string_view text) { return wholeNumber<long long>(text); }

int usageError(const std::string& message) {
  std::cerr << "kavanto-match: " << message << "\n" << usage;
  return 2;
}

std::string builtinName(const PlayerChoice& choice) {
  std::string budget;
  if (choice.level == meisterLevel)
    budget = choice.nodeBudget > 0 ? ", " + std::to_string(choice.nodeBudget) + " nodes"
                                   : ", " + std::to_string(choice.thinkMs) + " ms";
  return "Kavanto built-in (level " + std::to_string(choice.level) + ", " +
         (choice.aggressive ? "aggressive" : "defensive") + budget + ")";
}

std::string seconds(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f ms", value * 1000);
  return text;
}

std::string fixed(double value, int digits) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", digits, value);
  return text;
}

// The rating difference that a score stands for; infinite at 0 or 1.
std::string elo(double score) {
  if (score <= 0 || score >= 1) return score <= 0 ? "-inf" : "+inf";
  // An even score gives -0, which would print as "-0".
  const double value = -400 * std::log10(1 / score - 1) + 0.0;
  char text[32];
  std::snprintf(text, sizeof text, "%+.0f", value);
  return text;
}

std::string setLine(const CoefficientSet& set) {
  std::string text;
  for (const double value : set) text += " " + fixed(value, 3);
  return text;
}

int runTraining(int steps, int gamesPerStep, int verifyGames, const PlayerChoice& budget,
                const std::string& outFile, int jobs, unsigned seed, std::optional<int> opening) {
  TrainingSettings settings;
  if (opening) settings.openingMoves = *opening;
  settings.steps = steps;
  settings.gamesPerStep = gamesPerStep;
  settings.jobs = jobs;
  settings.seed = seed;
  settings.player.thinkMs = budget.thinkMs;
  settings.player.nodeBudget = budget.nodeBudget;
  std::cout << "training: " << steps << " steps of " << gamesPerStep << " games, seed " << seed << ", "
            << jobs << " jobs\n" << std::flush;
  const TrainingState trained = train(settings, TrainingState{}, [](const TrainingStepReport& r, const TrainingState& s) {
    std::cerr << "step " << r.step << ": A " << r.winsA << ", B " << r.winsB << ", draws " << r.draws
              << "; A[" << r.changed << "] x" << fixed(r.factor, 1) << "; master" << setLine(s.master) << "\n";
  });
  const std::string section = trainingSectionText(trained);
  std::cout << section << std::flush;
  if (!outFile.empty()) {
    std::string error;
    if (!writeFileAtomically(outFile, section, error)) {
      std::cerr << "kavanto-match: " << error << "\n";
      return 1;
    }
  }
  if (verifyGames == 0) return 0;
  // Trained against start values, at the same budget.
  PlayerSettings player = settings.player;
  const auto meister = [player](const CoefficientSet& set) -> PlayerFactory {
    PlayerSettings with = player;
    with.coefficients = set;
    return [with] { return std::make_unique<BuiltinPlayer>(with, chooseMove); };
  };
  MatchSettings match;
  match.games = verifyGames;
  match.jobs = jobs;
  match.seed = seed;
  match.openingMoves = settings.openingMoves;
  int tally[3] = {0, 0, 0};
  runMatch(match, meister(trained.master), meister(blackStartCoefficients), [&](const GameResult& r) {
    ++tally[r.winnerSide < 0 ? 2 : r.winnerSide];
  });
  const MatchScore score = scoreOf(tally[0], tally[2], tally[1]);
  std::cout << "trained master set against the start set: wins " << tally[0] << ", draws " << tally[2]
            << ", losses " << tally[1] << "; score " << fixed(score.score, 3) << ", 95% interval "
            << fixed(score.low, 3) << " to " << fixed(score.high, 3) << "\n";
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  MatchSettings settings;
  settings.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::optional<unsigned> seed;
  std::optional<int> opening;
  double timeoutSeconds = 60;
  std::string sgfFolder;
  bool quiet = false;
  bool guard = false;
  int trainSteps = 0;
  int trainGames = 6;
  int verifyGames = 100;
  PlayerChoice trainBudget;
  trainBudget.nodeBudget = 20000;
  std::string trainOut;
  std::vector<std::string_view> playerTexts;

  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string_view(argv[++i]);
    };
    if (arg == "--help" || arg == "-h") {
      std::cout << usage;
      return 0;
    } else if (arg == "--version") {
      std::cout << "kavanto-match " << kavantoVersion << "\n";
      return 0;
    } else if (arg == "--trace") {
      settings.trace = true;
    } else if (arg == "--train" || arg == "--train-games" || arg == "--verify") {
      const auto text = value();
      const auto n = text ? integer(*text) : std::nullopt;
      const long long least = arg == "--verify" ? 0 : 1;
      if (!n || *n < least || *n > 1000000)
        return usageError(std::string(arg) + " needs a number from " + std::to_string(least) + " to 1000000");
      (arg == "--train" ? trainSteps : arg == "--train-games" ? trainGames : verifyGames) = static_cast<int>(*n);
    } else if (arg == "--train-budget") {
      const auto text = value();
      std::string error;
      const auto parsed = text ? parsePlayerChoice("builtin:4:defensive:" + std::string(*text), error)
                               : std::nullopt;
      if (!parsed) return usageError("--train-budget needs milliseconds or nN (nodes)");
      trainBudget = *parsed;
    } else if (arg == "--train-out") {
      const auto text = value();
      if (!text || text->empty()) return usageError("--train-out needs a file");
      trainOut = std::string(*text);
    } else if (arg == "--opening") {
      const auto text = value();
      const auto n = text ? integer(*text) : std::nullopt;
      if (!n || *n < 0 || *n > 100) return usageError("--opening needs a number from 0 to 100");
      opening = static_cast<int>(*n);
    } else if (arg == "--guard") {
      guard = true;
    } else if (arg == "--quiet") {
      quiet = true;
    } else if (arg == "-n" || arg == "--games") {
      const auto text = value();
      const auto n = text ? integer(*text) : std::nullopt;
      if (!n || *n < 1 || *n > 1000000) return usageError("--games needs a number from 1 to 1000000");
      settings.games = static_cast<int>(*n);
    } else if (arg == "-j" || arg == "--jobs") {
      const auto text = value();
      const auto n = text ? integer(*text) : std::nullopt;
      if (!n || *n < 1 || *n > 1024) return usageError("--jobs needs a number from 1 to 1024");
      settings.jobs = static_cast<int>(*n);
    } else if (arg == "--seed") {
      const auto text = value();
      const auto n = text ? integer(*text) : std::nullopt;
      if (!n || *n < 0 || *n > 0xffffffffLL) return usageError("--seed needs a number from 0 to 4294967295");
      seed = static_cast<unsigned>(*n);
    } else if (arg == "--timeout") {
      const auto text = value();
      double s = 0;
      const bool good = text && std::from_chars(text->data(), text->data() + text->size(), s).ptr ==
                                    text->data() + text->size();
      if (!good || !(s > 0) || s > 86400) return usageError("--timeout needs seconds above 0 (at most 86400)");
      timeoutSeconds = s;
    } else if (arg == "--sgf") {
      const auto text = value();
      if (!text || text->empty()) return usageError("--sgf needs a folder");
      sgfFolder = std::string(*text);
    } else if (arg.size() > 1 && arg[0] == '-') {
      return usageError("unknown option '" + std::string(arg) + "'");
    } else {
      playerTexts.push_back(arg);
    }
  }
  if (trainSteps > 0) {
    if (!playerTexts.empty()) return usageError("--train takes no players");
    return runTraining(trainSteps, trainGames, verifyGames, trainBudget, trainOut, settings.jobs,
                       seed ? *seed : static_cast<unsigned>(std::random_device{}()), opening);
  }
  if (playerTexts.size() != 2) return usageError("two players are needed");

  PlayerChoice choices[2];
  std::string names[2];
  const auto moveLimit = std::chrono::milliseconds(static_cast<long long>(timeoutSeconds * 1000));
  for (int side = 0; side < 2; ++side) {
    std::string error;
    const std::optional<PlayerChoice> choice = parsePlayerChoice(playerTexts[side], error);
    if (!choice) return usageError(error);
    choices[side] = *choice;
    if (choice->builtin) {
      names[side] = builtinName(*choice);
    } else if (!GtpPlayer::probe(choice->argv, std::max(moveLimit, std::chrono::milliseconds(10000)),
                                 settings.trace, names[side], error)) {
      std::cerr << "kavanto-match: " << error << "\n";
      return 1;
    }
    if (!choice->builtin && guard) names[side] += " (first-capture guard)";
  }
  settings.seed = seed ? *seed : static_cast<unsigned>(std::random_device{}());
  settings.openingMoves = opening.value_or(0);

  if (!sgfFolder.empty()) {
    std::error_code failure;
    std::filesystem::create_directories(sgfFolder, failure);
    if (failure) {
      std::cerr << "kavanto-match: cannot make folder " << sgfFolder << ": " << failure.message() << "\n";
      return 1;
    }
  }

  auto factory = [&](int side) -> PlayerFactory {
    const PlayerChoice choice = choices[side];
    const bool keepStderr = settings.trace;
    return [choice, moveLimit, keepStderr, guard]() -> std::unique_ptr<Player> {
      if (choice.builtin) {
        PlayerSettings player{choice.level, choice.aggressive};
        player.thinkMs = choice.thinkMs;
        player.nodeBudget = choice.nodeBudget;
        return std::make_unique<BuiltinPlayer>(player, chooseMove);
      }
      if (guard) return std::make_unique<GuardedGtpPlayer>(choice.argv, moveLimit, keepStderr);
      return std::make_unique<GtpPlayer>(choice.argv, moveLimit, keepStderr);
    };
  };

  std::cout << "A: " << names[0] << "\nB: " << names[1] << "\n"
            << settings.games << " games, seed " << settings.seed << ", " << settings.jobs << " jobs\n"
            << std::flush;

  int done = 0, tally[3] = {0, 0, 0};  // A wins, B wins, draws
  bool writeFailed = false;
  const std::string application = std::string("Kavanto:") + kavantoVersion;
  const std::vector<GameResult> results = runMatch(settings, factory(0), factory(1), [&](const GameResult& r) {
    ++done;
    ++tally[r.winnerSide < 0 ? 2 : r.winnerSide];
    if (!sgfFolder.empty()) {
      char file[32];
      std::snprintf(file, sizeof file, "game-%04d.sgf", r.index + 1);
      const std::string path = (std::filesystem::path(sgfFolder) / file).string();
      std::string error;
      if (!writeFileAtomically(path, matchGameSgf(r, names[r.blackSide], names[1 - r.blackSide], application),
                               error)) {
        std::cerr << "kavanto-match: " << error << "\n";
        writeFailed = true;
      }
    }
    if (quiet) return;
    const char* sideName[2] = {"A", "B"};
    std::cerr << "[" << done << "/" << settings.games << "] game " << r.index + 1 << ", start " << r.startPos
              << ", " << sideName[r.blackSide] << " black: ";
    if (r.winnerSide < 0)
      std::cerr << "draw";
    else
      std::cerr << sideName[r.winnerSide] << " wins";
    std::cerr << " (" << endingText(r) << ", " << r.moves.size() << " moves)";
    if (!r.detail.empty()) std::cerr << " " << sideName[1 - std::max(r.winnerSide, 0)] << ": " << r.detail;
    std::cerr << "; A " << tally[0] << ", B " << tally[1] << ", draws " << tally[2] << "\n";
  });

  int wins = 0, draws = 0, losses = 0, forfeits[2] = {0, 0};
  std::vector<double> times[2];
  for (const GameResult& r : results) {
    if (r.winnerSide == 0) ++wins;
    if (r.winnerSide == 1) ++losses;
    if (r.winnerSide < 0) ++draws;
    if (r.failure != Fault::none && r.winnerSide >= 0) ++forfeits[1 - r.winnerSide];
    for (int side = 0; side < 2; ++side) times[side].insert(times[side].end(), r.seconds[side].begin(), r.seconds[side].end());
  }
  const MatchScore score = scoreOf(wins, draws, losses);
  std::cout << "A wins " << wins << ", draws " << draws << ", losses " << losses << "\n"
            << "score of A " << fixed(score.score, 3) << ", 95% interval " << fixed(score.low, 3) << " to "
            << fixed(score.high, 3) << " (Elo " << elo(score.score) << ", " << elo(score.low) << " to "
            << elo(score.high) << ")\n"
            << "faults (illegal move, timeout, crash, bad answer, resignation): A " << forfeits[0] << ", B "
            << forfeits[1] << "\n";
  for (int side = 0; side < 2; ++side) {
    const TimeFigures t = timeFiguresOf(times[side]);
    std::cout << "time per move of " << (side == 0 ? "A" : "B") << ": median " << seconds(t.median) << ", worst "
              << seconds(t.worst) << " (" << times[side].size() << " moves)\n";
  }
  return writeFailed ? 1 : 0;
}
