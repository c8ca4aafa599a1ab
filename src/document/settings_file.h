#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

// The seven settings kept in "kavanto.ini", section "Setup".
struct KavantoSettings {
  int boardSize = 10;
  int gameType = 1;
  int hellesHolz = 1;
  int difLevel = 0;
  int playAgressive = 0;
  int startPos = 1;
  int showTransparent = 1;
  friend bool operator==(const KavantoSettings&, const KavantoSettings&) = default;
};

// Where the settings live: the location set below, else
// $XDG_CONFIG_HOME/kavanto.ini (when set and absolute), else
// ~/.config/kavanto.ini. Empty when no home folder is known.
std::filesystem::path settingsPath();
// Points the settings at another file (tests); an empty path restores the
// default. Process-wide.
void setSettingsLocation(std::filesystem::path file);

// A larger settings file is not ours: it is not read, and so not rewritten.
inline constexpr std::size_t maxSettingsFileSize = 1 << 20;

struct SettingsRead {
  KavantoSettings settings;
  // Why the file could not be read, as a sentence for the user; empty when
  // it was read or is not there.
  std::string problem;
};
// Each key as read, or its default when it is missing or not a number; a
// boardSize below 1 reads as 10. A missing or unreadable file gives defaults.
SettingsRead loadSettings(const std::filesystem::path& file);
KavantoSettings readSettings(const std::filesystem::path& file);
// Writes all seven keys, keeping everything else in the file, and replaces
// the file atomically (through a symbolic link, to the file it names);
// creates its folder when missing. A file that cannot be read is left as
// it is. Why the file could not be written, as a sentence for the user, or
// empty on success.
std::string saveSettings(const std::filesystem::path& file, const KavantoSettings& settings);
// saveSettings, true on success.
bool writeSettings(const std::filesystem::path& file, const KavantoSettings& settings);
