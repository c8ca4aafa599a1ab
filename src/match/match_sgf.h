#pragma once

#include <string>

#include "match/match.h"

// A match game as an SGF file (FF[4]): the start position as AB/AW with PL,
// every move and pass (empty value), the players' names and the result:
// "B+"/"W+" after a capture (no points are counted), "0" after two passes,
// "+F" for a forfeit (illegal move, crash, bad answer), "+T" for a timeout
// and "+R" for a resignation.
std::string matchGameSgf(const GameResult& result, const std::string& blackName, const std::string& whiteName,
                         const std::string& application);

// replaceFileAtomically, with its failure as "cannot write PATH: REASON".
bool writeFileAtomically(const std::string& path, const std::string& text, std::string& error);
