/*
 * Fetches string table entries and translates each as a whole; the document strings are split only
 * afterwards, so translations must keep the line breaks.
 */
#include "shell/resources.h"

#include "document/string_table.h"
#include "shell/translated.h"

QString fromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString resourceString(int id) {
  const std::string_view text = stringResource(id);
  return text.empty() ? QString() : translated(text);
}

QStringList documentStrings() { return resourceString(cmd::documentStrings).split(u'\n'); }
