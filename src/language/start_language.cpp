/*
 * Puts the chosen or detected language into effect. The catalogue and the remembered language are
 * changed together on both ways out, so installedLanguage agrees with the texts being shown.
 */
#include "language/start_language.h"

#include <string_view>

#include "language/catalogue_files.h"
#include "language/translation.h"

namespace {

Language& shownLanguage() {
  static Language language = Language::german;
  return language;
}

}  // namespace

std::optional<std::string> installLanguage(const Environment& environment,
                                           std::optional<Language> chosen) {
  // Independent of the catalogue: the marks appear with German texts as well.
  if (const char* pseudo = environment("KAVANTO_PSEUDO_TRANSLATION");
      pseudo && std::string_view(pseudo) == "1")
    installPseudoTranslation(true);
  const Language language = chosen ? *chosen : languageOf(environment);
  std::string error;
  std::optional<MessageCatalogue> catalogue =
      loadCatalogue(language, catalogueFolders(environment("KAVANTO_LOCALE_PATH")), error);
  // German comes back without a catalogue as a matter of course; for another language that is a
  // failure.
  if (language != Language::german && !catalogue) {
    installCatalogue(std::nullopt);
    shownLanguage() = Language::german;
    if (error.empty()) error = "no English message catalogue found; the texts stay German";
    return error;
  }
  // For German this is empty and removes a catalogue installed earlier.
  installCatalogue(std::move(catalogue));
  shownLanguage() = language;
  return std::nullopt;
}

Language installedLanguage() { return shownLanguage(); }
