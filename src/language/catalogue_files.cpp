/*
 * Finds the catalogue file for a language and reads it into memory for parsing. catalogueFolders
 * lists the folders in order of preference, and loadCatalogue settles on the first that holds a
 * regular file. The search ends there even when that file turns out bad, so a broken catalogue is
 * reported and not covered up by a later folder.
 */
#include "language/catalogue_files.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace {

// Far above the size of the program's own catalogue; a larger file is not one.
constexpr std::uintmax_t maxCatalogueSize = 4 << 20;

}  // namespace

std::vector<std::filesystem::path> catalogueFolders(const char* searchPath) {
  std::vector<std::filesystem::path> folders;
  if (searchPath && *searchPath) {
    std::string_view rest = searchPath;
    while (!rest.empty()) {
      const std::size_t colon = rest.find(':');
      // Empty entries are skipped: "/a::/b" gives /a and /b.
      if (colon != 0) folders.emplace_back(rest.substr(0, colon));
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
    // A search path that is set replaces the built-in folders entirely, even if it holds nothing
    // but colons and the list stays empty.
    return folders;
  }
#ifdef KAVANTO_BUILD_LOCALE_DIR
  folders.emplace_back(KAVANTO_BUILD_LOCALE_DIR);
#endif
#ifdef KAVANTO_INSTALL_LOCALE_DIR
  folders.emplace_back(KAVANTO_INSTALL_LOCALE_DIR);
#endif
  return folders;
}

std::optional<MessageCatalogue> loadCatalogue(Language language,
                                              const std::vector<std::filesystem::path>& folders,
                                              std::string& error) {
  error.clear();
  if (language == Language::german) return std::nullopt;
  for (const std::filesystem::path& folder : folders) {
    const std::filesystem::path file =
        folder / std::string(languageCode(language)) / "LC_MESSAGES" / "kavanto.mo";
    std::error_code code;
    // With the error code a missing folder does not throw; the next one is tried.
    if (!std::filesystem::is_regular_file(file, code)) continue;
    const std::uintmax_t size = std::filesystem::file_size(file, code);
    if (code || size > maxCatalogueSize) {
      error = file.string() + ": too large for a message catalogue";
      return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened has its fail bit set and stops here, before its empty
    // contents reach the parser.
    if (!in.good() && !in.eof()) {
      error = file.string() + ": cannot be read";
      return std::nullopt;
    }
    std::optional<MessageCatalogue> catalogue = MessageCatalogue::parse(bytes, error);
    if (!catalogue) error = file.string() + ": " + error;
    return catalogue;
  }
  return std::nullopt;
}
