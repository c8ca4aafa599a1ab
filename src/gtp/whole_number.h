#pragma once

#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

// The number that the whole text spells, in decimal; nothing for anything
// else (blanks, signs of another kind, trailing characters, overflow).
template <typename Number>
std::optional<Number> wholeNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// As wholeNumber, but a number of digits beyond the range reads as the
// nearest end of it: "far too large" is still a number, not a syntax error.
template <typename Number>
std::optional<Number> clampedWholeNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (end != text.data() + text.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range)
    return text.front() == '-' ? std::numeric_limits<Number>::min()
                               : std::numeric_limits<Number>::max();
  if (error != std::errc()) return std::nullopt;
  return value;
}
