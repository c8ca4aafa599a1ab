#pragma once

#include <charconv>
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
