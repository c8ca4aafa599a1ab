#pragma once

#include "gtp/gtp_engine.h"

// The commands Go front ends send as GNU Go answers them: list_stones,
// captures, level, estimate_score, top_moves_black/_white, and GTP's
// final_status_list, all under first-capture rules.
void registerGnuGoCommands(GtpEngine& engine);

// GNU Go's level (0 to 10, 10 its default and strongest) on ours: 0-2 give
// 0, 3-5 give 1, 6-8 give 2, 9 and 10 give 3, or the searching level (4) when
// the engine was `started` at it, so that a front end's strongest setting
// keeps what its user asked for on the command line; below 0 counts as 0,
// above 10 as 10.
int levelForGnuGoLevel(int gnuGoLevel, int started);
