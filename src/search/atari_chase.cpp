#include "search/atari_chase.h"

#include <algorithm>

#include "search/reading_rules.h"

namespace {

using Point = SearchBoard::Point;

// Enough for any position the chase is worth reading in; more are not tried.
constexpr int maxPoints = 64;

// Every liberty of an opponent string with two liberties, each once.
int atariPoints(const SearchBoard& b, Point* out, int capacity) {
  int count = 0;
  const std::uint8_t me = b.toMove();
  for (int y = 1; y <= b.height(); ++y)
    for (int x = 1; x <= b.width(); ++x) {
      const Point p = b.point(x, y);
      const std::uint8_t c = b.colourAt(p);
      if (c == colour::empty || c == me || b.stringOf(p) != p || b.liberties(p) != 2) continue;
      Point libs[2];
      int found = 0;
      Point q = p;
      do {
        for (int i = 0; i < 4 && found < 2; ++i) {
          const Point r = b.neighbour(q, i);
          if (b.colourAt(r) == colour::empty && std::find(libs, libs + found, r) == libs + found)
            libs[found++] = r;
        }
        q = b.nextInString(q);
      } while (q != p && found < 2);
      for (int k = 0; k < found; ++k)
        if (count < capacity && std::find(out, out + count, libs[k]) == out + count) out[count++] = libs[k];
    }
  return count;
}

class Chase {
 public:
  Chase(SearchBoard& b, std::uint64_t& nodes, std::uint64_t limit) : b_(b), nodes_(nodes), limit_(nodes + limit) {}

  bool attack(Point* first = nullptr) {
    Point points[maxPoints];
    const int count = atariPoints(b_, points, maxPoints);
    for (int i = 0; i < count; ++i) {
      if (nodes_ >= limit_) return false;
      const Point p = points[i];
      if (!isSafe(b_, p)) continue;
      b_.play(p);
      ++nodes_;
      const bool won = answerForced();
      b_.undo();
      if (won) {
        if (first) *first = p;
        return true;
      }
    }
    return false;
  }

 private:
  // The opponent to move, with at least one string in atari.
  bool answerForced() {
    const Threats t = findThreats(b_);
    if (t.capture != SearchBoard::passPoint) return false;
    if (t.ownInAtari == 0) return false;
    if (!t.sharedLiberty || !isSafe(b_, t.ownLiberty)) return true;
    if (nodes_ >= limit_) return false;
    b_.play(t.ownLiberty);
    ++nodes_;
    const Threats back = findThreats(b_);
    bool won = back.capture != SearchBoard::passPoint;
    // A string of the chaser's in atari would need an answer: no chase then.
    if (!won && back.ownInAtari == 0) won = attack();
    b_.undo();
    return won;
  }

  SearchBoard& b_;
  std::uint64_t& nodes_;
  std::uint64_t limit_;
};

}  // namespace

bool winsByAtaris(SearchBoard& b, std::uint64_t& nodes, std::uint64_t limit, SearchBoard::Point* first) {
  return Chase(b, nodes, limit).attack(first);
}
