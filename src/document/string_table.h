#pragma once

#include <string_view>

// The window's strings that belong to no command: document string 128, the
// window title and the idle message. Empty for any other id; a command's
// texts are in its row (command_entries.h).
std::string_view stringResource(int id);
