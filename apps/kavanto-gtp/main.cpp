// kavanto-gtp: the computer player as a GTP version 2 engine on standard
// input and output; its reasoning goes to standard error.

#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/version.h"
#include "player/choose_move.h"
#include "engine/glibc_random.h"
#include "engine/gtp_engine.h"
#include "engine/gtp_sgf.h"
#include "player/trace.h"
#include "engine/whole_number.h"


namespace {
constexpr const char* usage =
    "Usage: kavanto-gtp [--level 0-4] [--style aggressive|defensive] [--start 1-3]\n"
    "                   [--think-ms MS] [--nodes N] [--seed N] [--no-trace]\n"
    "Speaks GTP version 2 on standard input and output under first-capture rules.\n"
    "  --level N    strength, 0 (very easy) to 3 (hard), 4 (master: reads ahead); default 3\n"
    "  --think-ms MS  level 4's thinking time per move, 1 to 600000; default 250\n"
    "  --nodes N    level 4 reads N positions per move instead of a time (reproducible)\n"
    "  --style S    aggressive or defensive; default defensive\n"
    "  --start N    start position before the first clear_board; default 1\n"
    "  --seed N     reproducible random numbers and clock from this seed\n"
    "  --no-trace   do not write the reasoning to standard error\n"
    "  --help       show this help and end\n"
    "  --version    show the version number and end\n";
// The texts here name the thinking times as numbers.
static_assert(defaultThinkMs == 250 && maxThinkMs == 600000);

std::optional<long long> number(std::string_view text) { return wholeNumber<long long>(text); }

int fail(const std::string& message) {
  std::cerr << "kavanto-gtp: " << message << "\n" << usage;
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  GtpEngine::options settings;
  settings.version = kavantoVersion;
  std::optional<unsigned> seed;
  bool traceOn = true;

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
      std::cout << "kavanto-gtp " << kavantoVersion << "\n";
      return 0;
    } else if (arg == "--no-trace") {
      traceOn = false;
    } else if (arg == "--level") {
      const auto text = value();
      const auto level = text ? number(*text) : std::nullopt;
      if (!level || *level < 0 || *level > 4) return fail("--level needs a number from 0 to 4");
      settings.level = static_cast<int>(*level);
    } else if (arg == "--think-ms") {
      const auto text = value();
      const auto ms = text ? number(*text) : std::nullopt;
      if (!ms || *ms < 1 || *ms > maxThinkMs)
        return fail("--think-ms needs a number from 1 to 600000");
      settings.thinkMs = static_cast<int>(*ms);
    } else if (arg == "--nodes") {
      const auto text = value();
      const auto n = text ? number(*text) : std::nullopt;
      if (!n || *n < 1) return fail("--nodes needs a number above 0");
      settings.nodeBudget = static_cast<std::uint64_t>(*n);
    } else if (arg == "--style") {
      const auto text = value();
      if (text == "aggressive")
        settings.aggressive = true;
      else if (text == "defensive")
        settings.aggressive = false;
      else
        return fail("--style needs aggressive or defensive");
    } else if (arg == "--start") {
      const auto text = value();
      const auto start = text ? number(*text) : std::nullopt;
      if (!start || *start < 1 || *start > 3) return fail("--start needs 1, 2 or 3");
      settings.startPos = static_cast<int>(*start);
    } else if (arg == "--seed") {
      const auto text = value();
      const auto n = text ? number(*text) : std::nullopt;
      if (!n || *n < 0 || *n > 0xffffffffLL) return fail("--seed needs a number from 0 to 4294967295");
      seed = static_cast<unsigned>(*n);
    } else {
      return fail("unknown argument '" + std::string(arg) + "'");
    }
  }

  std::unique_ptr<GlibcRandom> random;
  if (seed) {
    random = std::make_unique<GlibcRandom>(*seed);
    setRandomSource(random.get());
  }
  setTraceEnabled(traceOn);

  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  GtpEngine engine(chooseMove, settings);
  registerSgfCommands(engine);
  engine.run(std::cin, std::cout);
  setRandomSource(nullptr);
  return std::cout ? 0 : 1;
}
