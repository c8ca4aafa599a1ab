#include "ladder.h"

#include "tactics.h"

thread_local int ladderDepth = 0;
thread_local int shortestLadder = 999;

stone readLadder(board& b, const libtable& table, std::uint8_t c, int full) {
  const std::uint8_t o = opponent(c);
  stone result(empty);
  const int d = ++ladderDepth;
  // Examined groups are cleared here so that each is chased once per level,
  // while the board itself keeps every stone for the chase.
  board scan(b);

  for (int x = 1; x <= b.width() && result.nopoint(); ++x)
    for (int y = 1; y <= b.height() && result.nopoint(); ++y) {
      if (scan.at(x, y) != o || table.at(x, y) != 2) continue;
      const stones g = b.group(x, y);
      const stones libs = b.liberties(g);
      scan.clear(g);
      if (libs.count() != 2) continue;  // only a table out of step with b

      for (int k = 0; k < 2 && (full || result.nopoint()); ++k) {
        const stone atari = libs[k];
        const stone extension = libs[1 - k];
        b += stone(c, atari.x, atari.y);
        bool extended = false;
        {
          const libtable afterAtari = b.libboard();
          // The attacker never plays into atari, nor leaves the defender a capture.
          if (afterAtari.at(atari.x, atari.y) > 1 && findCapture(b, afterAtari, o).nopoint()) {
            b[extension.x][extension.y] = o;
            extended = true;
          }
        }
        if (extended) {
          const libtable t = b.libboard();
          // Any capture wins the game, not only one of the chased group.
          if (t.at(extension.x, extension.y) <= 1 || !findCapture(b, t, c).nopoint()) {
            if (result.nopoint() || d < shortestLadder) shortestLadder = d;
            result = stone(c, atari.x, atari.y);
          } else if (d + 1 < shortestLadder) {
            const int before = shortestLadder;
            if (!readLadder(b, t, c, full).nopoint() && shortestLadder < before)
              result = stone(c, atari.x, atari.y);
          }
        }
        if (extended) b -= extension;
        b -= atari;
      }
    }

  --ladderDepth;
  return result;
}

stone findLadderCapture(board& b, std::uint8_t c, int full) {
  const libtable table = b.libboard();
  shortestLadder = 999;
  return readLadder(b, table, c, full);
}
