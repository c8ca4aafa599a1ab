// kavanto-gtp: the computer player as a GTP version 2 engine on standard
// input and output; its reasoning goes to standard error.

#include <iostream>
#include <memory>
#include <string>
#include <variant>

#include "base/version.h"
#include "gtp/coefficient_choice.h"
#include "gtp/glibc_random.h"
#include "gtp/gtp_engine.h"
#include "gtp/gtp_options.h"
#include "gtp/gtp_sgf.h"
#include "gtp/parent_watch.h"
#include "player/choose_move.h"
#include "player/trace.h"

// Checks every option before the engine starts. A parse error or an unusable coefficient choice
// goes to standard error with status 2, while help and version go to standard output with status
// 0.
int main(int argc, char** argv) {
  // A program started without even its own name has no arguments either.
  const auto parsed = parseGtpOptions({argv + (argc > 0 ? 1 : 0), argv + argc});
  if (const auto* message = std::get_if<std::string>(&parsed)) {
    std::cerr << "kavanto-gtp: " << *message << "\n" << gtpUsage;
    return 2;
  }
  const GtpOptions& options = std::get<GtpOptions>(parsed);
  if (options.help) {
    std::cout << gtpUsage;
    return 0;
  }
  if (options.version) {
    std::cout << "kavanto-gtp " << kavantoVersion << "\n";
    return 0;
  }

  endWhenOrphaned();
  const auto coefficients = chooseCoefficients(options.coefficients);
  if (const auto* message = std::get_if<std::string>(&coefficients)) {
    std::cerr << "kavanto-gtp: --coefficients: " << *message << "\n";
    return 2;
  }

  // Owned here because setRandomSource gets a bare pointer: the generator has to outlive
  // engine.run, and the source is reset before it is destroyed. Without a seed no generator is
  // made.
  std::unique_ptr<GlibcRandom> random;
  if (options.seed) {
    random = std::make_unique<GlibcRandom>(*options.seed);
    setRandomSource(random.get());
  }
  setTraceEnabled(options.trace);

  std::ios::sync_with_stdio(false);
  // Untied, reading a command no longer flushes std::cout, so the replies depend on being flushed
  // elsewhere.
  std::cin.tie(nullptr);
  GtpEngine::options settings = options.engine;
  settings.version = kavantoVersion;
  settings.coefficients = std::get<MeisterWeights>(coefficients).coefficients;
  settings.safePointWeight = std::get<MeisterWeights>(coefficients).safePointWeight;
  GtpEngine engine(chooseMove, settings);
  registerSgfCommands(engine);
  engine.run(std::cin, std::cout);
  setRandomSource(nullptr);
  // A failed output stream, such as a closed pipe, turns the status into 1.
  return std::cout ? 0 : 1;
}
