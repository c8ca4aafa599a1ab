/*
 * Parses the arguments of time_settings and time_left, stores them in a GtpClock and derives from
 * it the time for one move. New settings clear both sides' remaining times, so a time_left counts
 * until the next time_settings.
 */
#include "gtp/gtp_time.h"

#include <algorithm>

#include "board/stone.h"
#include "gtp/whole_number.h"

namespace {
// In main time the number of moves still to come is unknown, so this divisor stands in for it.
constexpr int mainTimeShare = 30;

std::optional<int> seconds(std::string_view text) {
  const std::optional<int> value = wholeNumber<int>(text);
  if (!value || *value < 0) return std::nullopt;
  return value;
}
}  // namespace

std::optional<TimeSettings> parseTimeSettings(const std::vector<std::string_view>& args) {
  if (args.size() != 3) return std::nullopt;
  const std::optional<int> main = seconds(args[0]);
  const std::optional<int> byoYomi = seconds(args[1]);
  const std::optional<int> stones = seconds(args[2]);
  if (!main || !byoYomi || !stones) return std::nullopt;
  return TimeSettings{*main, *byoYomi, *stones};
}

std::optional<TimeLeft> parseTimeLeft(std::string_view secondsText, std::string_view stonesText) {
  const std::optional<int> left = seconds(secondsText);
  const std::optional<int> stones = seconds(stonesText);
  if (!left || !stones) return std::nullopt;
  return TimeLeft{*left, *stones};
}

void applyTimeSettings(GtpClock& clock, const TimeSettings& settings) {
  clock.settings = settings;
  clock.black.reset();
  clock.white.reset();
}

void applyTimeLeft(GtpClock& clock, std::uint8_t colour, const TimeLeft& left) {
  (colour == colour::black ? clock.black : clock.white) = left;
}

// With 600 seconds of main time and no time_left yet, a move gets 600000 / 30 = 20000 ms. With 30
// seconds left for 5 stones it gets 30000 / 5 = 6000 ms. Settings of three zeros are a limit too,
// and give 0 ms.
std::optional<int> moveBudgetMs(const GtpClock& clock, std::uint8_t colour) {
  if (!clock.settings || clock.settings->unlimited()) return std::nullopt;
  const std::optional<TimeLeft>& told = colour == colour::black ? clock.black : clock.white;
  // Before the first time_left the whole main time (or the first period) is left.
  const TimeLeft left = told                              ? *told
                        : clock.settings->mainSeconds > 0 ? TimeLeft{clock.settings->mainSeconds, 0}
                                                          : TimeLeft{clock.settings->byoYomiSeconds,
                                                                     clock.settings->byoYomiStones};
  // Multiplied as long long, since an int overflows from about 2.1 million seconds on; the result
  // is capped below before it becomes an int again.
  const long long ms = 1000LL * left.seconds;
  const int share = left.stones > 0 ? left.stones : mainTimeShare;
  return static_cast<int>(std::min<long long>(ms / share, 1LL << 30));
}
