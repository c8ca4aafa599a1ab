#pragma once

#include <optional>
#include <string>

#include "language/language_choice.h"

// Installs the texts of `chosen` where the player chose a language, else of
// the one the environment asks for (languageOf), from the folders
// KAVANTO_LOCALE_PATH names or the usual ones; KAVANTO_PSEUDO_TRANSLATION=1
// marks every translated text instead. Returns what went wrong, or nothing:
// the texts then stay German.
std::optional<std::string> installLanguage(const Environment& environment,
                                           std::optional<Language> chosen);

// The language the program's texts are shown in since installLanguage.
Language installedLanguage();
