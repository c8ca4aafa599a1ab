#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <optional>

#include "language/language_choice.h"

class CMainFrame;

// What the window remembers between runs, in the framework's settings
// store (CKavantoApp::createFrameworkSettings): the recent files, the
// folder the file dialogs last used, the coordinates, the move numbers, the printed board's wood, and the window's
// size, position, bars and panels.

// Fills `store` with every key of the store of the same program under
// `oldOrganisation`, when `store` has no file yet and the old one has: the
// first run after the move. The old file is neither changed nor read again
// once the new one is there.
void adoptOldStore(QSettings& store, const QString& oldOrganisation);

// The recent files, newest first, without repeats, at most four.
QStringList readRecentFiles(QSettings& settings);
void writeRecentFiles(QSettings& settings, const QStringList& files);
// `files` with `path` in front, cut to four.
QStringList withRecentFile(QStringList files, const QString& path);

// The folder last used, if it is still a folder; empty otherwise.
QString lastFolder(const QSettings& settings);
void rememberFolder(QSettings& settings, const QString& folder);

bool coordinatesShown(const QSettings& settings);
void rememberCoordinates(QSettings& settings, bool shown);
bool moveNumbersShown(const QSettings& settings);
void rememberMoveNumbers(QSettings& settings, bool shown);
// The printed board on the wood; white paper until the player chooses it.
bool printOnWood(const QSettings& settings);
// The language the player chose in "Ansicht → Sprache"; none where the
// environment decides (also for a value no language has).
std::optional<Language> chosenLanguage(const QSettings& settings);
void rememberLanguage(QSettings& settings, std::optional<Language> language);
void rememberPrintOnWood(QSettings& settings, bool onWood);

// Without a remembered size the window keeps its own, made to fit the screen.
void restoreWindow(const QSettings& settings, CMainFrame& frame);
void rememberWindow(QSettings& settings, const CMainFrame& frame);
