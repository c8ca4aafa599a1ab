#include "shell/resources.h"

#include "document/string_table.h"

QString fromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString resourceString(int id) { return fromUtf8(stringResource(id)); }

QStringList documentStrings() { return resourceString(cmd::documentStrings).split(u'\n'); }
