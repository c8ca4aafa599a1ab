#include "document/string_table.h"

#include "document/command_ids.h"

namespace {
struct StringEntry {
  int id;
  std::string_view text;
};

constexpr StringEntry windowStrings[] = {
    {cmd::documentStrings,
     "Kavanto\n\nPartie.sgf\nKavanto-Partien\n.sgf\nKavanto.Document\nKavanto-Partie"},
    {cmd::appTitle, "Kavanto"},
    {cmd::idleMessage, "Bereit"},
};
}  // namespace

std::string_view stringResource(int id) {
  for (const StringEntry& entry : windowStrings)
    if (entry.id == id) return entry.text;
  return {};
}
