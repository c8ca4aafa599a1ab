#pragma once

#include <filesystem>

// The settings kept in "kavanto.ini", section "Setup": the seven of the
// first release and the searching level's thinking time.
struct KavantoSettings {
  int boardSize = 10;
  int gameType = 1;
  int hellesHolz = 1;
  int difLevel = 0;
  int playAgressive = 0;
  int startPos = 1;
  int showTransparent = 1;
  int thinkMs = 250;  // 1 .. 600000; anything else reads as 250
  friend bool operator==(const KavantoSettings&, const KavantoSettings&) = default;
};

// Where the settings live: the location set below, else
// $XDG_CONFIG_HOME/kavanto.ini (when set and absolute), else
// ~/.config/kavanto.ini. Empty when no home folder is known.
std::filesystem::path settingsPath();
// Points the settings at another file (tests); an empty path restores the
// default. Process-wide.
void setSettingsLocation(std::filesystem::path file);

// Each key as read, or its default when it is missing or not a number; a
// boardSize below 1 reads as 10. A missing or unreadable file gives defaults.
KavantoSettings readSettings(const std::filesystem::path& file);
// Writes the seven first keys, and thinkMs when it is not 250 or the file has it, keeping everything else in the file, and replaces
// the file atomically; creates its folder when missing. False when the file
// could not be written (the old file is then as it was).
bool writeSettings(const std::filesystem::path& file, const KavantoSettings& settings);
