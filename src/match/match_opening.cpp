#include "match/match_opening.h"

#include "gtp/referee.h"
#include "search/playout.h"
#include "search/search_board.h"

namespace {
// A free point with no stone next to it and three free neighbours at least:
// the stone takes no liberty from anyone and cannot be chased at once.
bool untouched(const SearchBoard& b, SearchBoard::Point p) {
  int free = 0;
  for (int i = 0; i < 4; ++i) {
    const std::uint8_t c = b.colourAt(b.neighbour(p, i));
    if (c == colour::black || c == colour::white) return false;
    if (c == colour::empty) ++free;
  }
  return free >= 3;
}
}  // namespace

std::vector<stone> randomOpening(int startPos, int moves, std::uint32_t seed) {
  Referee referee = Referee::fromStart(startPos);
  PlayoutRandom random(seed);
  std::vector<stone> opening;
  for (int k = 0; k < moves; ++k) {
    SearchBoard b(referee.record());
    b.setToMove(referee.toMove());
    std::vector<SearchBoard::Point> quiet;
    // Points in board order, so that the draw does not hang on how the
    // search board keeps its empty points.
    for (int y = 1; y <= b.height(); ++y)
      for (int x = 1; x <= b.width(); ++x) {
        const SearchBoard::Point p = b.point(x, y);
        if (b.colourAt(p) == colour::empty && untouched(b, p)) quiet.push_back(p);
      }
    if (quiet.empty()) break;
    const SearchBoard::Point p = quiet[static_cast<std::size_t>(random.below(static_cast<int>(quiet.size())))];
    const stone move(referee.toMove(), b.xOf(p), b.yOf(p));
    if (referee.play(move) != Verdict::ok) break;
    opening.push_back(move);
  }
  return opening;
}
