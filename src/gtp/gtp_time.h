#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The clock a controller describes with time_settings and time_left. The
// engine keeps what it is told; a player with a time budget reads it from
// here.
struct TimeSettings {
  int mainSeconds = 0;
  int byoYomiSeconds = 0;
  int byoYomiStones = 0;  // 0 with byoYomiSeconds above 0: no limit at all
  // GTP's reading: byo-yomi time without stones means no time limit.
  bool unlimited() const { return byoYomiSeconds > 0 && byoYomiStones == 0; }
};

struct TimeLeft {
  int seconds = 0;
  int stones = 0;  // 0: main time (or absolute time) is left
};

struct GtpClock {
  std::optional<TimeSettings> settings;  // none before the first time_settings
  std::optional<TimeLeft> black;
  std::optional<TimeLeft> white;
};

// "MAIN BYOYOMI STONES" as time_settings takes them: three whole numbers, none
// negative; nothing for anything else.
std::optional<TimeSettings> parseTimeSettings(const std::vector<std::string_view>& args);
// "SECONDS STONES" after time_left's colour.
std::optional<TimeLeft> parseTimeLeft(std::string_view seconds, std::string_view stones);

// time_settings starts a new clock: what was left before is forgotten.
void applyTimeSettings(GtpClock& clock, const TimeSettings& settings);
void applyTimeLeft(GtpClock& clock, std::uint8_t colour, const TimeLeft& left);

// The milliseconds `colour` may spend on its next move, or nothing without a
// limit: the time left over the stones still to play in this period, or,
// in main time, a thirtieth of what is left, so that the main time lasts a
// game of ordinary length and byo-yomi still follows.
std::optional<int> moveBudgetMs(const GtpClock& clock, std::uint8_t colour);
