#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Splits a command line the way a user types it, without a shell: words
// part at blanks; '...' keeps everything literally, "..." keeps all but
// backslash escapes of " and \, and a backslash outside quotes escapes the
// next character. Nothing is expanded. Empty with `error` set on an open
// quote, a trailing backslash or no words at all.
std::optional<std::vector<std::string>> splitCommandLine(std::string_view text, std::string& error);
