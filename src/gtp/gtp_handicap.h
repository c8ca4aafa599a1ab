#pragma once

#include "gtp/gtp_engine.h"

// fixed_handicap N, place_free_handicap N and set_free_handicap VERTEX...:
// black's handicap stones on the empty board before the first move, white
// to move after them.
void registerHandicapCommands(GtpEngine& engine);
