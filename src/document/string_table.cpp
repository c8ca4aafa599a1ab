#include "document/string_table.h"

#include "document/command_ids.h"
#include "language/translation.h"

namespace {
struct StringEntry {
  int id;
  std::string_view text;
};

constexpr StringEntry windowStrings[] = {
    // Translators: seven lines; the third is a new game's file name, the
    // fourth the file dialogs' name of the type, the last its description.
    {cmd::documentStrings,
     translatable(
         "Kavanto\n\nPartie.sgf\nKavanto-Partien\n.sgf\nKavanto.Document\nKavanto-Partie")},
    {cmd::appTitle, "Kavanto"},
    {cmd::idleMessage, translatable("Bereit")},
};
}  // namespace

std::string_view stringResource(int id) {
  for (const StringEntry& entry : windowStrings)
    if (entry.id == id) return entry.text;
  return {};
}
