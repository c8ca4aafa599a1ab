#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <string_view>

#include "document/command_ids.h"

// A UTF-8 text of the tables as the toolkit takes it.
QString fromUtf8(std::string_view text);

// The string table entry with this id; empty when there is none.
QString resourceString(int id);
// Document string 128, split at its line breaks (seven parts).
QStringList documentStrings();

// The 16 x 15 button pictures of the toolbar, in button order, each also
// at twice the pixels for screens that have them: the first eight taken from
// "toolbar.png" in the data folder when it is there, blank otherwise; then
// the four that step through the game, drawn here.
QVector<QIcon> toolbarIcons();
// The program's icon, at 32 and 16 pixels.
QIcon applicationIcon();
