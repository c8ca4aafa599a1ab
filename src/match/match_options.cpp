/*
 * Turns the words of the command line into MatchOptions, or into a message for the first thing
 * found wrong. One loop takes the words in order, each option fetching its own values from the
 * shared OptionWords and checking their range before storing them. Rules that join several
 * options, such as players against training or error rates without a test, wait until the loop is
 * done, so options may come in any order. Player texts are collected here without being parsed.
 * The usage text stands beside the parser and repeats its limits and defaults as plain words, so a
 * change to one needs a look at the other.
 */
#include "match/match_options.h"

#include <charconv>

#include "gtp/option_words.h"

const std::string_view matchUsage =
    "Usage: kavanto-match [options] PLAYER1 PLAYER2\n"
    "       kavanto-match --train N [--train-games K] [--train-budget BUDGET] [--train-out FILE]\n"
    "                     [--train-pairs P] [--train-elo E] [--train-ridge R]\n"
    "                     [--train-curve C] [--verify G]\n"
    "                     [--opening N] [-j N] [--seed N]\n"
    "Plays games under first-capture rules from the three start positions, colours\n"
    "alternating, and reports wins, draws and losses of PLAYER1.\n"
    "A PLAYER is builtin[:LEVEL[:aggressive|defensive[:BUDGET[:COEFFICIENTS]]]] (the\n"
    "built-in computer player, level 0-4, default 3, defensive; BUDGET is level 4's\n"
    "milliseconds per move, default 250, or nN for N nodes per move; COEFFICIENTS is\n"
    "level 4's set as kavanto-gtp's --coefficients takes it: start, trained (the\n"
    "default) or a file) or the command line of a GTP engine,\n"
    "e.g. \"gnugo --mode gtp --level 1\" (started without a shell).\n"
    "  -n, --games N      number of games (default 6)\n"
    "  -j, --jobs N       games played at once (default: all cores, for training all but one)\n"
    "      --seed N       seed of the built-in players' random numbers (default: from the clock)\n"
    "      --timeout S    seconds a player may take per move (default 60)\n"
    "      --sgf DIR      write each game to DIR/game-NNNN.sgf\n"
    "      --opening N    open each pair of games with N random moves on points next to no\n"
    "                     stone and off the corners, the same for both colourings (default 0,\n"
    "                     with --train 2); needed for more than 6 games between two level 4\n"
    "                     players at node budgets, which would repeat their games\n"
    "      --sprt ELO0 ELO1\n"
    "                     stop as soon as a sequential probability ratio test decides\n"
    "                     between H0: PLAYER1 is ELO0 Elo stronger and H1: ELO1 stronger\n"
    "                     (ELO0 < ELO1), on the pairs of colour-swapped games; --games is\n"
    "                     then the most games (default 20000)\n"
    "      --sprt-alpha A the chance to accept H1 where H0 holds (default 0.05)\n"
    "      --sprt-beta B  the chance to accept H0 where H1 holds (default 0.05)\n"
    "      --guard        wrap every GTP engine in a first-capture guard: capture when it\n"
    "                     can, save a group in atari, never put a group in atari itself\n"
    "      --trace        show the built-in players' reasoning and the engines' standard error\n"
    "      --quiet        no progress line per game\n"
    "Training (level 4's evaluation fitted to its own games, from the start set):\n"
    "      --train N          N rounds, each of K self-play games (default 700) at BUDGET\n"
    "                         (default n20000); their positions are labelled by the solver,\n"
    "                         or by the game's result and a search of S nodes each (default\n"
    "                         60000), the weights are fitted to all positions so far, and\n"
    "                         the fitted set replaces the current one only when a\n"
    "                         sequential test of colour-swapped pairs says it is better\n"
    "                         (between Elo 0 and E, default 10, P pairs at most, default 2000)\n"
    "      --train-search S   the search's nodes per position; 0: the game's result alone\n"
    "      --train-ridge R    how strongly the fit keeps to the current weights (default 0.001)\n"
    "      --train-curve C    after each change, C pairs against the start set (default 200)\n"
    "      --train-out FILE   write the trained set to FILE as a [Training] section\n"
    "      --verify G         then G games of the trained set against the start set (default 100)\n"
    "  -h, --help         show this help and end\n"
    "      --version      show the version number and end\n";
// The usage names the default thinking time as a number.
static_assert(defaultThinkMs == 250);
// The usage also writes out the 20000 games of a sequential test and the 6 games two level 4
// players can play without repeating. Changing either constant stops the build here until the text
// is brought into line.
static_assert(sprtDefaultGames == 20000 && 2 * matchStartPositions == 6);

namespace {
// A decimal number, all of the word, with or without a plus sign (an Elo
// difference is often written with one); nothing otherwise.
std::optional<double> decimal(std::optional<std::string_view> text) {
  // Takes an optional so that callers can pass on words.value() directly; a missing word then
  // fails like a bad one.
  if (!text) return std::nullopt;
  std::string_view digits = *text;
  // std::from_chars does not take a leading plus, so "+5" is read as "5". In "+-5" the plus is
  // left in place, which makes the whole word fail instead of being read as -5.
  if (digits.starts_with('+') && !digits.substr(1).starts_with('-')) digits.remove_prefix(1);
  double value = 0;
  // The end pointer must reach the end of the word: "5x" stops before the x, and a word without a
  // number does not move it at all. "nan" does count as a number here, so callers must refuse it
  // by their range tests.
  if (digits.empty() ||
      std::from_chars(digits.data(), digits.data() + digits.size(), value).ptr !=
          digits.data() + digits.size())
    return std::nullopt;
  return value;
}
}  // namespace

std::variant<MatchOptions, std::string> parseMatchOptions(
    const std::vector<std::string_view>& args) {
  MatchOptions options;
  // The error rates are gathered apart from options.sprt, so that --sprt-alpha may come before
  // --sprt without switching the test on by itself. They are copied over after the loop.
  SprtSettings errorRates;
  bool ratesGiven = false, gamesGiven = false;
  OptionWords words(args);
  // Calls to words.value() and words.number() below take the value that belongs to the current
  // option, so each must be made once per value and in the order of the command line.
  while (const std::optional<std::string_view> word = words.next()) {
    const std::string_view arg = *word;
    if (arg == "--help" || arg == "-h") {
      // Returns at once, so the closing checks do not ask for two players and later words are not
      // looked at. A mistake in an earlier word is still reported instead.
      options.help = true;
      return options;
    } else if (arg == "--version") {
      options.version = true;
      return options;
    } else if (arg == "--trace") {
      options.trace = true;
    } else if (arg == "--train" || arg == "--train-games" || arg == "--verify" ||
               arg == "--train-pairs" || arg == "--train-curve") {
      const auto n = words.number();
      // Verification games and curve pairs may be 0, which leaves that step out; rounds, games and
      // pairs of the training itself need at least 1.
      const long long least = arg == "--verify" || arg == "--train-curve" ? 0 : 1;
      // The upper limit also keeps the number within an int for the cast below. The chain of
      // conditions there yields the chosen field itself, not a copy, so the assignment stores into
      // it; this works because the fields share one type, and --verify is what remains for the
      // last branch.
      if (!n || *n < least || *n > 1000000)
        return std::string(arg) + " needs a number from " + std::to_string(least) + " to 1000000";
      (arg == "--train"         ? options.trainSteps
       : arg == "--train-games" ? options.trainGames
       : arg == "--train-pairs" ? options.trainPairs
       : arg == "--train-curve" ? options.trainCurvePairs
                                : options.verifyGames) = static_cast<int>(*n);
    } else if (arg == "--train-ridge") {
      const auto text = words.value();
      double ridge = 0;
      // The test for a missing word comes first, since the pointers are taken from it; the
      // comparison then asks that the number fills the whole word.
      const bool good =
          text && std::from_chars(text->data(), text->data() + text->size(), ridge).ptr ==
                      text->data() + text->size();
      // Written as !(ridge >= 0) rather than ridge < 0 because each comparison with NaN is false:
      // this form refuses "nan", the other would let it through.
      if (!good || !(ridge >= 0) || ridge > 1e6)
        return std::string("--train-ridge needs a number from 0 to 1000000");
      options.trainRidge = ridge;
    } else if (arg == "--train-search") {
      const auto n = words.number();
      if (!n || *n < 0 || *n > 100000000)
        return std::string("--train-search needs a number from 0 to 100000000");
      options.trainSearchNodes = static_cast<std::uint64_t>(*n);
    } else if (arg == "--train-elo") {
      const auto n = words.number();
      if (!n || *n < 1 || *n > 400) return std::string("--train-elo needs a number from 1 to 400");
      options.trainElo = static_cast<double>(*n);
    } else if (arg == "--train-budget") {
      const auto text = words.value();
      std::string error;
      // Borrows the player parser by putting the budget into a level 4 player: "n20000" becomes
      // "builtin:4:defensive:n20000". Its error text speaks of a player, so it is dropped for the
      // message below.
      const auto parsed =
          text ? parsePlayerChoice("builtin:4:defensive:" + std::string(*text), error)
               : std::nullopt;
      // A budget such as "n20000:start" parses well as a player, with "start" as its coefficients,
      // so those have to be empty for the word to be a budget alone.
      if (!parsed || !parsed->coefficients.empty())
        return std::string("--train-budget needs milliseconds or nN (nodes)");
      options.trainBudget = *parsed;
    } else if (arg == "--train-out") {
      const auto text = words.value();
      if (!text || text->empty()) return std::string("--train-out needs a file");
      options.trainOut = std::string(*text);
    } else if (arg == "--opening") {
      const auto n = words.number();
      if (!n || *n < 0 || *n > 100) return std::string("--opening needs a number from 0 to 100");
      options.openingMoves = static_cast<int>(*n);
    } else if (arg == "--sprt") {
      // Two separate statements fix the order of reading: ELO0 is the first word after the option,
      // ELO1 the second.
      const auto elo0 = decimal(words.value());
      const auto elo1 = decimal(words.value());
      // Each bound is tested on one number only, and ELO0 < ELO1 carries it over to the other. The
      // negated comparisons refuse NaN as well.
      if (!elo0 || !elo1 || !(*elo0 >= -1000) || !(*elo1 <= 1000) || !(*elo0 < *elo1))
        return std::string("--sprt needs two Elo differences ELO0 < ELO1 from -1000 to 1000");
      // A second --sprt overwrites the two differences of the first, so the last one given counts.
      SprtSettings sprt = options.sprt.value_or(SprtSettings{});
      sprt.elo0 = *elo0;
      sprt.elo1 = *elo1;
      options.sprt = sprt;
    } else if (arg == "--sprt-alpha" || arg == "--sprt-beta") {
      const auto rate = decimal(words.value());
      // With both chances below 0.5 their sum stays below 1, which a sequential probability ratio
      // test needs to keep its two decision bounds apart. Zero is refused because a test that may
      // never err would never decide.
      if (!rate || !(*rate > 0) || !(*rate < 0.5))
        return std::string(arg) + " needs a chance above 0 and below 0.5";
      (arg == "--sprt-alpha" ? errorRates.alpha : errorRates.beta) = *rate;
      ratesGiven = true;
    } else if (arg == "--guard") {
      options.guard = true;
    } else if (arg == "--quiet") {
      options.quiet = true;
    } else if (arg == "-n" || arg == "--games") {
      const auto n = words.number();
      if (!n || *n < 1 || *n > 1000000)
        return std::string("--games needs a number from 1 to 1000000");
      options.games = static_cast<int>(*n);
      // Remembered because the value cannot tell: "-n 6" and no option at all both leave 6 games,
      // but --sprt may replace only the default.
      gamesGiven = true;
    } else if (arg == "-j" || arg == "--jobs") {
      const auto n = words.number();
      if (!n || *n < 1 || *n > 1024) return std::string("--jobs needs a number from 1 to 1024");
      options.jobs = static_cast<int>(*n);
    } else if (arg == "--seed") {
      const auto n = words.number();
      // The limit is the largest 32-bit unsigned number, so the cast below loses nothing.
      if (!n || *n < 0 || *n > 0xffffffffLL)
        return std::string("--seed needs a number from 0 to 4294967295");
      options.seed = static_cast<unsigned>(*n);
    } else if (arg == "--timeout") {
      const auto text = words.value();
      double seconds = 0;
      const bool good =
          text && std::from_chars(text->data(), text->data() + text->size(), seconds).ptr ==
                      text->data() + text->size();
      if (!good || !(seconds > 0) || seconds > 86400)
        return std::string("--timeout needs seconds above 0 (at most 86400)");
      options.timeoutSeconds = seconds;
    } else if (arg == "--sgf") {
      const auto text = words.value();
      if (!text || text->empty()) return std::string("--sgf needs a folder");
      options.sgfFolder = std::string(*text);
    } else if (arg.size() > 1 && arg[0] == '-') {
      // Reached by words of two characters or more that begin with a dash; a lone "-" falls
      // through to the players.
      return "unknown option '" + std::string(arg) + "'";
    } else {
      // An engine's command line has to arrive as one quoted word. In "gnugo --mode gtp" without
      // quotes, --mode would be taken for an option of this program and refused.
      options.players.emplace_back(arg);
    }
  }
  // trainSteps is 0 unless --train was given, as that option takes no number below 1, so it serves
  // as the switch between training and a match.
  if (options.trainSteps > 0 && !options.players.empty())
    return std::string("--train takes no players");
  if (options.trainSteps == 0 && options.players.size() != 2)
    return std::string("two players are needed");
  if (options.sprt) {
    if (options.trainSteps > 0) return std::string("--sprt is for matches, not --train");
    options.sprt->alpha = errorRates.alpha;
    options.sprt->beta = errorRates.beta;
    // A test stops by itself once it has decided, so this is only its upper limit; a number given
    // with --games stays, wherever it stood.
    if (!gamesGiven) options.games = sprtDefaultGames;
  } else if (ratesGiven) {
    // Error rates without a test would have no effect, so they are refused rather than silently
    // dropped.
    return std::string("--sprt-alpha and --sprt-beta need --sprt");
  }
  return options;
}
