#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "gtp/gtp_engine.h"

// loadsgf FILE [MOVE] and printsgf [FILE] on the engine's game. loadsgf
// replaces the game only when the whole file (up to MOVE, exclusive) plays
// under the engine's rules, and answers the side to move; printsgf without
// a file answers the SGF text itself.
// `place`, when given, says where the file named in a command is read or
// written instead (the fuzz target keeps every file in a folder of its own).
using SgfFilePlace = std::function<std::string(std::string_view name)>;
void registerSgfCommands(GtpEngine& engine, SgfFilePlace place = {});
