#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The game information of a game file (players, date, result, the game's
// name and the like), as texts without the file's escapes, in the order the
// file gave them.
class GameInfo {
 public:
  // The value for an identifier such as "PB", or empty.
  std::string get(std::string_view id) const;
  // An empty value removes the identifier.
  void set(std::string_view id, std::string value);
  const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }
  friend bool operator==(const GameInfo&, const GameInfo&) = default;

 private:
  std::vector<std::pair<std::string, std::string>> entries_;
};

// The identifiers read into GameInfo: every text of game information a
// file may hold.
bool isGameInfoId(std::string_view id);

// A text value as written between brackets, and back: the escapes of "]"
// and "\", and the line breaks that an escape hides.
std::string unescapedText(std::string_view value);
std::string escapedText(std::string_view text);
