#pragma once

#include <string>

// Why a file could not be read or written, for an errno, as the German
// sentence part that follows "... kann nicht gespeichert werden: ".
std::string fileErrorReason(int code);
// The same in English, for the programs without a window: "... : REASON".
std::string englishFileErrorReason(int code);
