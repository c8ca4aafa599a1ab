// The ladder's cells. Convention: cells column after column, (x, y) at
// (x-1)*height + (y-1); LibTable's entries row after row (libTableEntryOfCell).
#include "player/ladder_cells.h"

#include "board/neighbours.h"

namespace ladder {

// Lays out the board's shape for the flood fills and builds from those fills the table a reading
// starts with, one fill per group. prepare() comes here only when width or height changes, so a
// fill tests a neighbour for -1 instead of the edges.
void Scratch::layNeighbours(const board& b) {
  neighboursWidth = b.width();
  neighboursHeight = b.height();
  neighbours.assign(static_cast<std::size_t>(b.width() * b.height()), {});
  for (int x = 0, p = 0; x < b.width(); ++x)
    for (int y = 0; y < b.height(); ++y, ++p)
      for (std::size_t k = 0; k < neighbourOffsets.size(); ++k) {
        const int nx = x + neighbourOffsets[k].dx, ny = y + neighbourOffsets[k].dy;
        // With height 9, x = 0 and ny = 9 would give cell 9, the start of the next column, hence
        // the -1.
        neighbours[p][k] =
            nx < 0 || nx >= b.width() || ny < 0 || ny >= b.height() ? -1 : nx * b.height() + ny;
      }
}

LibTable libertyTable(Scratch& scratch, const board& b) {
  const int points = b.width() * b.height();
  LibTable table(b.width(), b.height());
  scratch.prepare(b);
  // Taken after prepare(), which may set mark back to 0: marks from here on belong to this call's
  // fills.
  const unsigned first = scratch.mark + 1;
  for (int start = 0; start < points; ++start) {
    if (b.cells()[start] == colour::empty || scratch.seen[start] >= first) continue;
    const auto liberties = static_cast<std::int16_t>(fill(scratch, b, start));
    for (const int p : scratch.members) table.entries()[libTableEntryOfCell(b, p)] = liberties;
  }
  return table;
}

#ifndef NDEBUG
bool sameTable(const board& b, const std::int16_t* counts) {
  const LibTable fresh = b.libboard();
  for (int p = 0; p < b.width() * b.height(); ++p)
    if (counts[p] != fresh.entries()[libTableEntryOfCell(b, p)]) return false;
  return true;
}
#endif

}  // namespace ladder
