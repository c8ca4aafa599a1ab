/*
 * Checks the way from environment variables to the finished text. installLanguage chooses the
 * language and loads its catalogue from the folders in KAVANTO_LOCALE_PATH; the translate
 * functions then look up German source texts in what is installed, and withArguments fills in the
 * placeholders. What is installed outlives a test, so the tests that install something share a
 * fixture that resets it.
 */
#include "language/translation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "language/start_language.h"

namespace {

using Variables = std::map<std::string, std::string>;

// Returns nothing on success, otherwise the reason why no catalogue could be used. With chosen
// left empty, the variables decide the language.
std::optional<std::string> installFor(Variables variables, std::optional<Language> chosen = {}) {
  return installLanguage(
      [&](const char* name) -> const char* {
        const auto it = variables.find(name);
        return it == variables.end() ? nullptr : it->second.c_str();
      },
      chosen);
}

const std::string fixture = std::string(FIXTURE_CATALOGUES) + "/little";

class Translation : public testing::Test {
 protected:
  // Runs even after a failed ASSERT has left the test early, so neither a catalogue nor the
  // pseudo-translation's marks reach the next test.
  void TearDown() override {
    installCatalogue(std::nullopt);
    installPseudoTranslation(false);
  }
};

TEST_F(Translation, englishFromTheCatalogueGermanWhereItHasNone) {
  // The first folder doesn't exist, so this also shows that the search goes on to the next one in
  // the list.
  ASSERT_EQ(installFor({{"LANG", "en_GB.UTF-8"}, {"KAVANTO_LOCALE_PATH", "/nowhere:" + fixture}}),
            std::nullopt);
  EXPECT_EQ(installedLanguage(), Language::english);
  EXPECT_EQ(translate("Neues Spiel"), "New game");
  EXPECT_EQ(translate("Zug"), "Move");
  EXPECT_EQ(translateIn("Zug als Runde", "Zug"), "Turn");
  EXPECT_EQ(translate("noch ohne Englisch"), "noch ohne Englisch");
  EXPECT_EQ(withArguments(translatePlural("%1 Partie", "%1 Partien", 1), {"1"}), "1 game");
  // English uses the plural for 0, so the count 0 must not be taken for form 0, the singular.
  EXPECT_EQ(withArguments(translatePlural("%1 Partie", "%1 Partien", 0), {"0"}), "0 games");
  // The English pattern names %2 before %1, so the arguments go by number and not by position.
  EXPECT_EQ(withArguments(translate("Weiß schlägt %1 Steine bei %2"), {"3", "D4"}),
            "At D4 white captures 3 stones");
}

TEST_F(Translation, germanNeedsNoCatalogueAndThePlayersChoiceWins) {
  const Variables english = {{"LANG", "en_US.UTF-8"}, {"KAVANTO_LOCALE_PATH", fixture}};
  ASSERT_EQ(installFor(english, Language::german), std::nullopt);
  EXPECT_EQ(installedLanguage(), Language::german);
  EXPECT_EQ(translate("Neues Spiel"), "Neues Spiel");
  // Without a catalogue the form comes from the two German texts passed in: 2 takes the second.
  EXPECT_EQ(withArguments(translatePlural("%1 Partie", "%1 Partien", 2), {"2"}), "2 Partien");
  ASSERT_EQ(installFor({{"LANG", "de_DE.UTF-8"}, {"KAVANTO_LOCALE_PATH", fixture}}, Language::english),
            std::nullopt);
  EXPECT_EQ(translate("Neues Spiel"), "New game");
}

TEST_F(Translation, aMissingOrBrokenCatalogueLeavesTheTextsGermanAndSaysWhy) {
  const std::optional<std::string> missing =
      installFor({{"LANG", "en_US.UTF-8"}, {"KAVANTO_LOCALE_PATH", "/nowhere"}});
  ASSERT_TRUE(missing);
  EXPECT_FALSE(missing->empty());
  EXPECT_EQ(installedLanguage(), Language::german);
  EXPECT_EQ(translate("Neues Spiel"), "Neues Spiel");

  // A folder where the catalogue should be, in its place a file that is none.
  const std::string broken = testing::TempDir() + "/broken-locale";
  std::filesystem::create_directories(broken + "/en/LC_MESSAGES");
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // installFor reads the file.
  std::ofstream(broken + "/en/LC_MESSAGES/kavanto.mo") << "not a catalogue";
  // The good fixture comes second in the path: a broken catalogue ends the search with a reason
  // that names the file, instead of being passed over like a missing one.
  const std::optional<std::string> reason =
      installFor({{"LANG", "en_US.UTF-8"}, {"KAVANTO_LOCALE_PATH", broken + ":" + fixture}});
  ASSERT_TRUE(reason);
  EXPECT_NE(reason->find("kavanto.mo"), std::string::npos) << *reason;
  EXPECT_EQ(translate("Neues Spiel"), "Neues Spiel");
}

TEST_F(Translation, pseudoTranslationMarksEveryTextThatPassesThrough) {
  ASSERT_EQ(installFor({{"LANG", "de_DE.UTF-8"}, {"KAVANTO_PSEUDO_TRANSLATION", "1"}}), std::nullopt);
  EXPECT_EQ(translate("Neues Spiel"), "⟦Neues Spiel⟧");
  // The plural form is chosen first and marked afterwards, so only the chosen text stands in the
  // brackets.
  EXPECT_EQ(translatePlural("%1 Partie", "%1 Partien", 3), "⟦%1 Partien⟧");
}

TEST(WithArguments, putsArgumentsWhereThePatternSays) {
  struct Case {
    const char* pattern;
    const char* expected;
  };
  // With two arguments, only %1 and %2 are replaced, as often as they occur, and %% becomes a
  // single percent sign. %0, %3, %x and a lone % stay as written.
  for (const Case& c : {Case{"%1 von %2", "a von b"}, Case{"%2 – %1", "b – a"}, Case{"100%%", "100%"},
                        Case{"%3 fehlt", "%3 fehlt"}, Case{"am Ende %", "am Ende %"},
                        Case{"%1%1", "aa"}, Case{"%x", "%x"}, Case{"%0 und %", "%0 und %"}, Case{"", ""}})
    EXPECT_EQ(withArguments(c.pattern, {"a", "b"}), c.expected) << c.pattern;
  // An argument is not filled in again.
  EXPECT_EQ(withArguments("%1 %2", {"%2", "b"}), "%2 b");
}

}  // namespace
