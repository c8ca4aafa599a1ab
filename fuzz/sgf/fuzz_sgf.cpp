// Any input either is refused with a reason or restores a game that the
// writer saves and the reader restores again to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "record/sgf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  SgfGame first;
  std::string error;
  if (!readSgf(text, first, error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  const game& g = *first.record;
  // A resignation lives in RE only, so the writer is told it as the window
  // tells it.
  SgfWriteOptions options;
  options.outcome = SgfOutcome{first.over, first.winner, first.resigned};
  SgfGame second;
  if (!readSgf(writeSgf(g, options), second, error)) std::abort();
  const game& h = *second.record;
  if (h.nmoves() != g.nmoves() || !(h.current() == g.current()) || h.blackmoves() != g.blackmoves() ||
      second.over != first.over || second.resigned != first.resigned || second.winner != first.winner || !(second.captured == first.captured))
    std::abort();
  for (int i = 0; i < g.nmoves(); ++i)
    if (!(h.moves()[i] == g.moves()[i]) || !(h.boards()[i] == g.boards()[i])) std::abort();
  return 0;
}
