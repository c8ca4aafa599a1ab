#pragma once

#include <functional>
#include <optional>
#include <string_view>

// The languages the program's texts come in: German, in which they are
// written, and English.
enum class Language { german, english };

// Reads an environment variable: its value, or nullptr where it is not set.
using Environment = std::function<const char*(const char*)>;

// The language for the user's environment, chosen as gettext chooses among
// the catalogues there are: LC_ALL, LC_MESSAGES or LANG (the first one set)
// name the locale, German where it is unset, "C" or "POSIX"; otherwise the
// first of LANGUAGE's entries that is German or English, and without one the
// locale's own language. Every language but German reads English.
Language languageOf(const Environment& environment);

// The two-letter code a setting or a catalogue's folder names a language by.
std::string_view languageCode(Language language);
std::optional<Language> languageFromCode(std::string_view code);
