#pragma once

#include "engine/gtp_engine.h"

// loadsgf FILE [MOVE] and printsgf [FILE] on the engine's game. loadsgf
// replaces the game only when the whole file (up to MOVE, exclusive) plays
// under the engine's rules, and answers the side to move; printsgf without
// a file answers the SGF text itself.
void registerSgfCommands(GtpEngine& engine);
