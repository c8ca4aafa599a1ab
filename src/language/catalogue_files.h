#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "language/language_choice.h"
#include "language/message_catalogue.h"

// The folders a catalogue is looked up in: those of `searchPath` (a
// colon-separated list, as KAVANTO_LOCALE_PATH gives it) where it is set,
// else the build tree's and the installed locale folder.
std::vector<std::filesystem::path> catalogueFolders(const char* searchPath);

// The catalogue of `language`, from the first folder that has
// <code>/LC_MESSAGES/kavanto.mo. German needs none. Where a catalogue is
// there but broken, none and `error` says why; where none is there, none and
// `error` stays empty (the texts then stay German).
std::optional<MessageCatalogue> loadCatalogue(Language language,
                                              const std::vector<std::filesystem::path>& folders,
                                              std::string& error);
