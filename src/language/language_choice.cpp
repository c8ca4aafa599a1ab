/*
 * Chooses between German and English from the locale variables and converts languages to and from
 * their codes. The environment comes in as a function, so the choice depends on nothing but what
 * that function returns.
 */
#include "language/language_choice.h"

namespace {

// "de", "de_AT.UTF-8", "de@euro": German; anything else is not.
bool names(std::string_view locale, std::string_view code) {
  // The comparison fails for texts shorter than two characters, so locale[2] is read only where it
  // exists. "den" is refused because its third character is no separator.
  return locale.substr(0, 2) == code && (locale.size() == 2 || locale[2] == '_' || locale[2] == '.' ||
                                         locale[2] == '@');
}

}  // namespace

Language languageOf(const Environment& environment) {
  std::string_view locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = environment(name);
    // A variable set to the empty string counts as unset and the next one is asked.
    if (value && *value) {
      locale = value;
      break;
    }
  }
  // gettext itself ignores LANGUAGE in the C locale.
  if (locale.empty() || locale == "C" || locale == "POSIX" || locale.substr(0, 2) == "C.")
    return Language::german;
  if (const char* list = environment("LANGUAGE")) {
    std::string_view rest = list;
    while (!rest.empty()) {
      const std::size_t colon = rest.find(':');
      const std::string_view entry = rest.substr(0, colon);
      // Entries in other languages are passed over: "fr:de" gives German even under an English
      // locale.
      if (names(entry, "de")) return Language::german;
      if (names(entry, "en")) return Language::english;
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  return names(locale, "de") ? Language::german : Language::english;
}

std::string_view languageCode(Language language) {
  return language == Language::german ? "de" : "en";
}

std::optional<Language> languageFromCode(std::string_view code) {
  if (code == "de") return Language::german;
  if (code == "en") return Language::english;
  return std::nullopt;
}
