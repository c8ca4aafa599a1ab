#include "search/reading_rules.h"

#include <bit>
#include <cstdint>
#include <cstring>

using Point = SearchBoard::Point;

Point onlyLiberty(const SearchBoard& b, Point string) {
  Point q = string;
  do {
    for (int i = 0; i < 4; ++i) {
      const Point r = b.neighbour(q, i);
      if (b.colourAt(r) == colour::empty) return r;
    }
    q = b.nextInString(q);
  } while (q != string);
  return SearchBoard::passPoint;
}

namespace {
// Four points' values side by side in one word, a point in each 16 bits.
using Lanes = std::uint64_t;
constexpr Lanes eachLane(std::uint16_t value) { return value * 0x0001000100010001ULL; }
constexpr Lanes laneTops = eachLane(0x8000);

Lanes fourAt(const std::uint16_t* row, Point p) {
  Lanes lanes;
  std::memcpy(&lanes, row + p, sizeof lanes);
  // The first point in the lowest lane, whatever the machine's byte order.
  if constexpr (std::endian::native == std::endian::big)
    lanes = lanes >> 48 | (lanes >> 16 & 0xffff0000ULL) | (lanes << 16 & 0xffff00000000ULL) |
            lanes << 48;
  return lanes;
}

// The top bit of every lane that is zero, and no other bit.
Lanes zeroLanes(Lanes v) {
  const Lanes low = eachLane(0x7fff);
  return ~(((v & low) + low) | v | low);
}
}  // namespace

Threats findThreats(const SearchBoard& b) {
  Threats t;
  const std::uint8_t me = b.toMove();
  // A string in atari is found at its id, where the id names the point itself
  // and the count there is one; four points are looked at in one step, row
  // by row (the border between rows is edge, no stone), so that strings come
  // in the order of forEachStringInAtari. Reading past the last point stays
  // in the border row below it.
  const std::uint16_t* colours = b.colourRow();
  const std::uint16_t* strings = b.stringRow();
  const std::uint16_t* liberties = b.libertyRow();
  constexpr Lanes stoneBits = eachLane(colour::black | colour::white);
  const Point last = b.point(b.width(), b.height());
  for (Point p = b.point(1, 1); p <= last; p += 4) {
    const Lanes ids = static_cast<Lanes>(p) * eachLane(1) + 0x0003000200010000ULL;
    const Lanes found =
        zeroLanes((fourAt(strings, p) ^ ids) | (fourAt(liberties, p) ^ eachLane(1))) &
        ~zeroLanes(fourAt(colours, p) & stoneBits) & laneTops;
    for (Lanes hits = found; hits != 0; hits &= hits - 1) {
      const Point q = p + std::countr_zero(hits) / 16;
      const std::uint8_t c = b.colourAt(q);
      const Point liberty = onlyLiberty(b, q);
      if (c != me) {
        if (t.capture == SearchBoard::passPoint && b.outcome(liberty) == MoveOutcome::capture)
          t.capture = liberty;
      } else {
        if (t.ownInAtari > 0 && liberty != t.ownLiberty) t.sharedLiberty = false;
        t.ownLiberty = liberty;
        ++t.ownInAtari;
      }
    }
  }
  return t;
}

bool isSafe(SearchBoard& b, Point p) {
  if (b.outcome(p) != MoveOutcome::none) return false;
  const std::uint8_t me = b.toMove();
  int empties = 0;
  for (int i = 0; i < 4; ++i) {
    const Point r = b.neighbour(p, i);
    const std::uint8_t c = b.colourAt(r);
    if (c == colour::empty && ++empties >= 2) return true;
    // The stone takes one of that string's liberties, so 3 leave at least 2.
    if (c == me && b.liberties(r) >= 3) return true;
  }
  // Joined strings may share liberties, so their counts can't simply be added; playing the stone
  // gives the true number.
  b.play(p);
  const bool ok = b.liberties(p) >= 2;
  b.undo();
  return ok;
}

bool putsInAtari(const SearchBoard& b, Point p) {
  const std::uint8_t me = b.toMove();
  for (int i = 0; i < 4; ++i) {
    const Point r = b.neighbour(p, i);
    const std::uint8_t c = b.colourAt(r);
    if (c != me && (c == colour::black || c == colour::white) && b.liberties(r) == 2) return true;
  }
  return false;
}
