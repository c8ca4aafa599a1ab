#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

// The translations of one compiled gettext catalogue (.mo). A text with a
// context is kept under "context\4text", a text with a plural form under its
// singular, its forms separated by NUL, as msgfmt writes them.
class MessageCatalogue {
 public:
  // The catalogue in `bytes`, or none and why not.
  static std::optional<MessageCatalogue> parse(std::string_view bytes, std::string& error);

  // The translation of `text` in `context` (empty: none), or nullptr where the
  // catalogue has none. Plural entries hold all their forms.
  const std::string* find(std::string_view context, std::string_view text) const;

  std::size_t size() const { return translations_.size(); }

 private:
  std::unordered_map<std::string, std::string> translations_;
};

// Form `index` of a plural entry (the last form where there are fewer).
std::string_view pluralForm(std::string_view forms, int index);
