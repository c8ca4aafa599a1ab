#pragma once

#include <filesystem>
#include <string>

#include "player/player_settings.h"
#include "player/training_sets.h"
#include "record/settings_location.h"
#include "record/training_file.h"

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
  int thinkMs = defaultThinkMs;  // 1 .. maxThinkMs; anything else reads as defaultThinkMs
  friend bool operator==(const KavantoSettings&, const KavantoSettings&) = default;
};

struct SettingsRead {
  KavantoSettings settings;
  // Why the file could not be read, as a sentence for the user; empty when
  // it was read or is not there.
  std::string problem;
};
// Each key as read, or its default when it is missing or not a number; a
// boardSize below 1 or above the largest board reads as 10. A missing or unreadable file gives
// defaults.
SettingsRead loadSettings(const std::filesystem::path& file);
KavantoSettings readSettings(const std::filesystem::path& file);
// Writes the seven first keys, and thinkMs when it is not defaultThinkMs or the file
// has it, keeping everything else in the file, and replaces the file
// atomically (through a symbolic link, to the file it names); creates its
// folder when missing. A file that cannot be read is left as it is. Why the
// file could not be written, as a sentence for the user, or empty on success.
std::string saveSettings(const std::filesystem::path& file, const KavantoSettings& settings);
// saveSettings, true on success.
bool writeSettings(const std::filesystem::path& file, const KavantoSettings& settings);
