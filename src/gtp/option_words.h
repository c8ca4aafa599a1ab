#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "gtp/whole_number.h"

// A program's words after its name, read in order: an option's value is the
// word after it. Shared by kavanto-gtp's and kavanto-match's options.
class OptionWords {
 public:
  explicit OptionWords(const std::vector<std::string_view>& words) : words_(words) {}

  // The next word, or nothing past the last.
  std::optional<std::string_view> next() {
    if (next_ >= words_.size()) return std::nullopt;
    return words_[next_++];
  }
  // The value of the option just read: the word after it, taken; nothing
  // when there is none.
  std::optional<std::string_view> value() { return next(); }
  // The value as a whole number; nothing when missing or not one.
  std::optional<long long> number() {
    const auto text = value();
    return text ? wholeNumber<long long>(*text) : std::nullopt;
  }

 private:
  const std::vector<std::string_view>& words_;
  std::size_t next_ = 0;
};
