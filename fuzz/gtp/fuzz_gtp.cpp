// Feeds arbitrary bytes to the GTP engine as its standard input.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "player/choose_move.h"
#include "engine/glibc_random.h"
#include "engine/gtp_engine.h"
#include "player/random.h"
#include "player/trace.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  setTraceEnabled(false);
  GlibcRandom random(1);
  setRandomSource(&random);
  // The move choice reads ladders without a time limit; a bounded number of
  // real choices per input keeps the fuzzer on the command reader.
  int choices = 0;
  GtpEngine::options options;
  options.searchCapMs = 2;  // the searching level and the solver likewise
  GtpEngine engine(
      [&](board& b, std::uint8_t colour, const PlayerSettings& settings) {
        if (++choices > 16) return stone(colour::empty);
        return chooseMove(b, colour, settings);
      },
      options);
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out;
  engine.run(in, out);
  // Every response must end with the empty line that closes it.
  const std::string text = out.str();
  if (!text.empty() && (text.size() < 2 || text.compare(text.size() - 2, 2, "\n\n") != 0))
    __builtin_trap();
  setRandomSource(nullptr);
  return 0;
}
