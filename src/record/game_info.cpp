/*
 * Keeps a game's details as id and value pairs, searched from the front, and converts values to
 * and from SGF's escaped text. Since set removes an entry when given an empty value, absent and
 * empty look alike to callers of get.
 */
#include "record/game_info.h"

#include <algorithm>

std::string GameInfo::get(std::string_view id) const {
  for (const auto& [key, value] : entries_)
    if (key == id) return value;
  return {};
}

void GameInfo::set(std::string_view id, std::string value) {
  const auto it = std::find_if(entries_.begin(), entries_.end(),
                               [id](const auto& entry) { return entry.first == id; });
  if (value.empty()) {
    if (it != entries_.end()) entries_.erase(it);
  } else if (it != entries_.end()) {
    // Replaced in place, so the entry keeps its position; a new id goes to the end.
    it->second = std::move(value);
  } else {
    entries_.emplace_back(std::string(id), std::move(value));
  }
}

bool isGameInfoId(std::string_view id) {
  for (std::string_view known : {"PB", "PW", "BR", "WR", "BT", "WT", "DT", "RE", "GN", "EV",
                                 "RO", "PC", "SO", "US", "AN", "CP", "GC", "ON"})
    if (id == known) return true;
  return false;
}

// Turns "a\]b" into "a]b"; a lone backslash at the very end is kept.
std::string unescapedText(std::string_view value) {
  std::string text;
  text.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\' || i + 1 == value.size()) {
      text += value[i];
      continue;
    }
    const char next = value[++i];
    // A soft line break: the escaped newline (with its CR, whichever order) is no part of the text.
    if (next == '\n' || next == '\r') {
      // Only two different characters form one line break: after an escaped LF, a second LF stays
      // in the text.
      if (i + 1 < value.size() && (value[i + 1] == '\n' || value[i + 1] == '\r') &&
          value[i + 1] != next)
        ++i;
      continue;
    }
    text += next;
  }
  return text;
}

// Escaping these two characters is enough for unescapedText to return the original.
std::string escapedText(std::string_view text) {
  std::string value;
  value.reserve(text.size());
  for (char c : text) {
    if (c == ']' || c == '\\') value += '\\';
    value += c;
  }
  return value;
}
