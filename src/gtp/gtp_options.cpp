/*
 * Holds the help text and turns the command line into a GtpOptions, or into the message for the
 * first word it refuses. One loop takes an option's name from OptionWords, and the branch for that
 * name takes its value from the same reader, so both move through the words together. Options that
 * are not given keep the defaults of GtpOptions and GtpEngine::options.
 */
#include "gtp/gtp_options.h"

#include "gtp/option_words.h"

const std::string_view gtpUsage =
    "Usage: kavanto-gtp [--level 0-4] [--style aggressive|defensive] [--start 1-3]\n"
    "                   [--think-ms MS] [--nodes N] [--coefficients start|trained|FILE]\n"
    "                   [--seed N] [--no-trace]\n"
    "Speaks GTP version 2 on standard input and output under first-capture rules.\n"
    "  --level N    strength, 0 (very easy) to 3 (hard), 4 (master: reads ahead); default 3\n"
    "  --think-ms MS  level 4's thinking time per move, 1 to 600000; default 250\n"
    "  --nodes N    level 4 reads N positions per move instead of a time (reproducible\n"
    "               wherever the clock of time_settings and time_left does not cut\n"
    "               the move short: the clock bounds every budget)\n"
    "  --coefficients C  level 4's evaluation weights: start (the start set), trained\n"
    "               (the set the window's master level plays, from its kavanto.ini; the\n"
    "               shipped set when it has none; the default) or FILE, a [Training]\n"
    "               section with a master set or the twelve numbers alone\n"
    "  --style S    aggressive or defensive; default defensive\n"
    "  --start N    start position before the first clear_board; default 1\n"
    "  --seed N     reproducible random numbers and clock from this seed\n"
    "  --no-trace   do not write the reasoning to standard error\n"
    "  --help       show this help and end\n"
    "  --version    show the version number and end\n";
// The texts here name the thinking times as numbers.
static_assert(defaultThinkMs == 250 && maxThinkMs == 600000);

// A repeated option overwrites its earlier value: --level 1 --level 3 gives 3. A refused word
// returns at once, and whatever was gathered before it is dropped with the local options.
std::variant<GtpOptions, std::string> parseGtpOptions(const std::vector<std::string_view>& args) {
  GtpOptions options;
  GtpEngine::options& engine = options.engine;
  OptionWords words(args);
  while (const std::optional<std::string_view> word = words.next()) {
    const std::string_view arg = *word;
    // Returning here leaves later words unread: --help --level 9 shows the help, while --level 9
    // --help is refused for its level.
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      return options;
    } else if (arg == "--version") {
      options.version = true;
      return options;
    } else if (arg == "--no-trace") {
      options.trace = false;
    } else if (arg == "--level") {
      // number() takes the next word even when it is no number, and gives nothing then or when no
      // word is left; one test covers both. The range is checked on the long long, before the cast
      // to int could change the value.
      const auto level = words.number();
      if (!level || *level < 0 || *level > 4)
        return std::string("--level needs a number from 0 to 4");
      engine.level = static_cast<int>(*level);
    } else if (arg == "--think-ms") {
      const auto ms = words.number();
      if (!ms || *ms < 1 || *ms > maxThinkMs)
        return std::string("--think-ms needs a number from 1 to 600000");
      engine.thinkMs = static_cast<int>(*ms);
    } else if (arg == "--nodes") {
      const auto n = words.number();
      if (!n || *n < 1) return std::string("--nodes needs a number above 0");
      engine.nodeBudget = static_cast<std::uint64_t>(*n);
    } else if (arg == "--coefficients") {
      // Whatever word follows is taken as the value, even one that looks like an option:
      // --coefficients --help asks for a file named --help. Whether the file exists is not checked
      // here.
      const auto text = words.value();
      if (!text || text->empty())
        return std::string("--coefficients needs start, trained or a file");
      options.coefficients = std::string(*text);
    } else if (arg == "--style") {
      // A missing value is an empty optional, which equals neither word and so ends in the error
      // branch.
      const auto text = words.value();
      if (text == "aggressive")
        engine.aggressive = true;
      else if (text == "defensive")
        engine.aggressive = false;
      else
        return std::string("--style needs aggressive or defensive");
    } else if (arg == "--start") {
      const auto start = words.number();
      if (!start || *start < 1 || *start > 3) return std::string("--start needs 1, 2 or 3");
      engine.startPos = static_cast<int>(*start);
    } else if (arg == "--seed") {
      const auto n = words.number();
      // The upper bound is the largest 32-bit unsigned number, so the cast below keeps the seed as
      // it was typed.
      if (!n || *n < 0 || *n > 0xffffffffLL)
        return std::string("--seed needs a number from 0 to 4294967295");
      options.seed = static_cast<unsigned>(*n);
    } else {
      return "unknown argument '" + std::string(arg) + "'";
    }
  }
  return options;
}
