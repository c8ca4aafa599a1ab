#pragma once

#include <string>

#include "engine/match.h"

// A match game as an SGF file (FF[4]): the start position as AB/AW with PL,
// every move and pass (empty value), the players' names and the result:
// "B+"/"W+" after a capture (no points are counted), "0" after two passes,
// "+F" for a forfeit (illegal move, crash, bad answer), "+T" for a timeout
// and "+R" for a resignation.
std::string matchGameSgf(const gameResult& result, const std::string& blackName, const std::string& whiteName,
                         const std::string& application);

// Writes text to path through a temporary file beside it and a rename, so
// that a failed write leaves no half file; false with error set on failure.
bool writeFileAtomically(const std::string& path, const std::string& text, std::string& error);
