#include "view/star_points.h"

std::vector<std::pair<int, int>> starPoints(int side) {
  if (side < 9 || side % 2 == 0) return {};
  const int edge = side >= 13 ? 4 : 3;
  const int centre = (side + 1) / 2;
  const int far = side + 1 - edge;
  std::vector<std::pair<int, int>> points{
      {edge, edge}, {far, edge}, {centre, centre}, {edge, far}, {far, far}};
  if (side >= 15)
    points.insert(points.end(), {{centre, edge}, {edge, centre}, {far, centre}, {centre, far}});
  return points;
}
