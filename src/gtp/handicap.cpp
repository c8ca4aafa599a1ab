/*
 * Computes handicap points without touching a game. freeHandicap starts from the fixedHandicap
 * pattern and fills up greedily, so its answer depends on nothing but size and n.
 */
#include "gtp/handicap.h"

#include <algorithm>
#include <cstdlib>

int maxFixedHandicap(int size) {
  if (size < 7) return 0;
  if (size == 7 || size % 2 == 0) return 4;
  return 9;
}

std::vector<stone> fixedHandicap(int size, int n) {
  if (n < 2 || n > maxFixedHandicap(size)) return {};
  const int line = size >= 13 ? 4 : 3;
  // Even boards have no middle line, but mid is not used there: their limit of 4 stones stays
  // within the corners.
  const int low = line, high = size + 1 - line, mid = (size + 1) / 2;
  // Columns and rows counted from the bottom left, as GTP names them.
  struct Point {
    int column, row;
  };
  const Point corners[] = {{low, low}, {high, high}, {low, high}, {high, low}};
  const Point centre{mid, mid};
  const Point sides[] = {{low, mid}, {high, mid}, {mid, low}, {mid, high}};
  // Side points come in pairs and the centre makes an odd number: 5 is corners and centre, 6 is
  // corners with left and right, 7 adds the centre to those, 9 takes all.
  std::vector<Point> points(corners, corners + std::min(n, 4));
  if (n >= 6) points.insert(points.end(), sides, sides + 2);
  if (n >= 8) points.insert(points.end(), sides + 2, sides + 4);
  if (n % 2 == 1 && n >= 5) points.push_back(centre);
  std::vector<stone> list;
  for (const Point& p : points) list.push_back(stone(colour::black, p.column, size + 1 - p.row));
  return list;
}

std::vector<stone> freeHandicap(int size, int n) {
  if (n < 2 || n > size * size - 1) return {};
  std::vector<stone> list = fixedHandicap(size, std::min(n, maxFixedHandicap(size)));
  auto taken = [&](int x, int y) {
    return std::any_of(list.begin(), list.end(),
                       [&](const stone& s) { return s.x == x && s.y == y; });
  };
  // Doubling keeps the centre whole on even boards: on 8 x 8 it lies at 4.5, here 9.
  const int centre2 = size + 1;  // twice the centre coordinate
  while (static_cast<int>(list.size()) < n) {
    int bestX = 0, bestY = 0, bestDistance = -1, bestOffCentre = 0;
    for (int y = 1; y <= size; ++y)
      for (int x = 1; x <= size; ++x) {
        if (taken(x, y)) continue;
        // Larger than any distance on the board, so with no stones yet all points tie and the most
        // central wins. Two stones on 5 x 5 give (3, 3), then the corner (1, 1), the first of four
        // equal ones in reading order.
        int distance = 4 * size;
        for (const stone& s : list)
          distance = std::min(distance, std::abs(s.x - x) + std::abs(s.y - y));
        const int offCentre = std::abs(2 * x - centre2) + std::abs(2 * y - centre2);
        if (distance > bestDistance || (distance == bestDistance && offCentre < bestOffCentre)) {
          bestX = x;
          bestY = y;
          bestDistance = distance;
          bestOffCentre = offCentre;
        }
      }
    list.push_back(stone(colour::black, bestX, bestY));
  }
  return list;
}
