#pragma once

#include <filesystem>

#include "player/coefficients.h"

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

// The two training sets and the set that won the last training game, kept
// in "kavanto.ini", section "Training", as twelve numbers each.
struct TrainingSets {
  CoefficientSet black = blackStartCoefficients;
  CoefficientSet white = whiteStartCoefficients;
  CoefficientSet master = blackStartCoefficients;  // what the searching level plays with
  friend bool operator==(const TrainingSets&, const TrainingSets&) = default;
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

// The sets as read; a set that is missing or not twelve finite numbers keeps
// its start values.
TrainingSets readTrainingSets(const std::filesystem::path& file);
// Writes the three sets, keeping everything else in the file; a file without
// the section gains it only when the sets differ from the start values.
// False when the file could not be written.
bool writeTrainingSets(const std::filesystem::path& file, const TrainingSets& sets);
