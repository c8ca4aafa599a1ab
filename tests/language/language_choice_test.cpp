/*
 * Checks which language follows from a set of environment variables, and that language codes
 * convert both ways. Each case is a map that takes the place of the environment, so the variables
 * of the process running the tests play no part. chosenFor passes languageOf a lookup into that
 * map.
 */
#include "language/language_choice.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Variables = std::map<std::string, std::string>;

Language chosenFor(const Variables& variables) {
  return languageOf([&](const char* name) -> const char* {
    const auto it = variables.find(name);
    // An unset variable gives nullptr and one set to nothing gives an empty string, as getenv
    // does. The pointer refers to the map's own string, so it holds while the map is unchanged.
    return it == variables.end() ? nullptr : it->second.c_str();
  });
}

TEST(LanguageChoice, followsTheEnvironmentInGettextsOrder) {
  const Language de = Language::german, en = Language::english;
  struct Case {
    Variables variables;
    Language expected;
  };
  // With LANGUAGE "fr:de:en", fr is passed over and de is taken. "fr:pt_BR" names neither
  // language, so the locale decides: de_DE gives German, fr_FR English. "dea_XX" shows that the
  // language part must match as a whole, not by its first two letters.
  const Case cases[] = {
      {{}, de},
      {{{"LANG", "C"}}, de},
      {{{"LANG", "POSIX"}}, de},
      {{{"LANG", "C.UTF-8"}}, de},
      {{{"LANG", ""}}, de},
      {{{"LANG", "de_DE.UTF-8"}}, de},
      {{{"LANG", "de_AT@euro"}}, de},
      {{{"LANG", "en_US.UTF-8"}}, en},
      {{{"LANG", "fr_FR.UTF-8"}}, en},
      {{{"LANG", "dea_XX"}}, en},
      // The first of LC_ALL, LC_MESSAGES and LANG that is set names the locale.
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, en},
      {{{"LANG", "en_GB.UTF-8"}, {"LC_ALL", "de_CH.UTF-8"}}, de},
      {{{"LC_MESSAGES", "de_DE.UTF-8"}, {"LC_ALL", "C"}}, de},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", ""}}, de},
      // LANGUAGE's list goes first, except in the C locale.
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en"}}, en},
      {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "fr:de:en"}}, de},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr:pt_BR"}}, de},
      {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "fr:pt_BR"}}, en},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", ""}}, de},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "::en_GB"}}, en},
      {{{"LANG", "C"}, {"LANGUAGE", "en"}}, de},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const auto& [name, value] : c.variables) shown += name + "=" + value + " ";
    EXPECT_EQ(chosenFor(c.variables), c.expected) << shown;
  }
}

TEST(LanguageChoice, codesNameTheLanguagesBothWays) {
  for (Language language : {Language::german, Language::english})
    EXPECT_EQ(languageFromCode(languageCode(language)), language);
  // An unknown or empty code gives no language rather than a default.
  EXPECT_EQ(languageFromCode("fr"), std::nullopt);
  EXPECT_EQ(languageFromCode(""), std::nullopt);
}

}  // namespace
