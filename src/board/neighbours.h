#pragma once

#include <array>

// The step from a point to one of its four neighbours.
struct NeighbourOffset {
  int dx;
  int dy;
};

// The four neighbours of (x, y) in the order every scan visits them:
// (x+1, y), (x, y+1), (x-1, y), (x, y-1). Result lists, and so the ties the
// computer player breaks by list order, follow this order.
inline constexpr std::array<NeighbourOffset, 4> neighbourOffsets{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
