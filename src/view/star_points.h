#pragma once

#include <utility>
#include <vector>

// The points marked on a Go board of this side (x, y from 1): the 3-3
// points and the centre from 9 x 9 on, the 4-4 points from 13 x 13 on, and
// the side points too from 15 x 15 on. Boards of an even side have no centre
// and get none.
std::vector<std::pair<int, int>> starPoints(int side);
