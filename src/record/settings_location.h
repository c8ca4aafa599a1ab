#pragma once

#include <cstddef>
#include <filesystem>

// Where the settings live: the location set below, else
// $XDG_CONFIG_HOME/kavanto.ini (when set and absolute), else
// ~/.config/kavanto.ini. Empty when no home folder is known.
std::filesystem::path settingsPath();
// Points the settings at another file (tests); an empty path restores the
// default. Process-wide.
void setSettingsLocation(std::filesystem::path file);

// A larger settings file is not ours: it is not read, and so not rewritten.
inline constexpr std::size_t maxSettingsFileSize = 1 << 20;
