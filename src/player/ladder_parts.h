#pragma once

// The ladder's independent parts: a reading restricted to some of the
// defender's groups (Reader::splitFails in ladder_parts.cpp splits a position
// into them). Convention: points by cell index (x-1)*height + (y-1).
// Private to the ladder reading.

#include "player/ladder_memory.h"

namespace ladder {

// A reading restricted to one part of the defender's groups, below a
// position where the parts were split (see Reader::splitFails): it chases
// only the part's groups at that position and the groups its own stones have
// touched since. It records which points its chases looked at and which
// they filled, so that the split can be checked afterwards.
struct Part {
  explicit Part(int points) : initial(points), line(points), read(points), written(points) {}

  PointSet initial;  // stones of the part's groups where the split was made
  PointSet line;     // points filled on the current line of the reading
  PointSet read;     // groups and their surroundings that any chase looked at
  PointSet written;  // every point a chase filled
  KnownTable known;  // the part's own results: they hold for the part alone
};

}  // namespace ladder
