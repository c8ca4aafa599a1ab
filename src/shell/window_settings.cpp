/*
 * Reads and writes the window's remembered state as keys in a QSettings store that the caller
 * supplies. Readers and writers come in pairs that share a key constant, and each reader carries
 * the default for a key not yet written. The recent file list is kept in numbered keys, while
 * window geometry and bar layout are stored as Qt's own byte arrays. adoptOldStore has to run
 * before anything is written to the new store, because an existing file makes it return at once.
 */
#include "shell/window_settings.h"

#include <QFileInfo>
#include <QScreen>
#include <QStyle>
#include <QStatusBar>

#include "document/command_ids.h"
#include "shell/main_frame.h"

namespace {
const char* const recentGroup = "Recent File List";
const char* const lastFolderKey = "Settings/LastFolder";
const char* const coordinatesKey = "Settings/Coordinates";
const char* const moveNumbersKey = "Settings/MoveNumbers";
const char* const printOnWoodKey = "Settings/PrintOnWood";
const char* const languageKey = "Settings/Language";
const char* const geometryKey = "Window/Geometry";
const char* const stateKey = "Window/State";  // toolbar and panels
const char* const statusBarKey = "Window/StatusBar";

// Numbers start at 1: the first key is "Recent File List/File1".
QString recentKey(int i) {
  return QStringLiteral("%1/File%2").arg(QLatin1String(recentGroup)).arg(i);
}
}  // namespace

void adoptOldStore(QSettings& store, const QString& oldOrganisation) {
  if (QFileInfo::exists(store.fileName())) return;
  const QSettings old(store.format(), store.scope(), oldOrganisation, store.applicationName());
  if (!QFileInfo::exists(old.fileName())) return;
  for (const QString& key : old.allKeys()) store.setValue(key, old.value(key));
  // Writes the file now, so that the next run finds it and skips the copying.
  store.sync();
}

QStringList readRecentFiles(QSettings& settings) {
  QStringList files;
  for (int i = 1; i <= cmd::recentFileCount; ++i) {
    const QString f = settings.value(recentKey(i)).toString();
    // Gaps and repeats are dropped and the rest moves up: stored entries a, empty, a, b are read
    // as a, b.
    if (!f.isEmpty() && !files.contains(f)) files.push_back(f);
  }
  return files;
}

void writeRecentFiles(QSettings& settings, const QStringList& files) {
  for (int i = 1; i <= cmd::recentFileCount; ++i) {
    // Slots beyond the list's end are removed; otherwise a list that became shorter would leave
    // old entries to be read back. Paths past the last slot are not stored.
    if (i <= files.size())
      settings.setValue(recentKey(i), files[i - 1]);
    else
      settings.remove(recentKey(i));
  }
  settings.sync();
}

QStringList withRecentFile(QStringList files, const QString& path) {
  // Removing the path first moves a reopened file to the front instead of listing it twice: a, b,
  // c with c becomes c, a, b. Paths count as equal only when their text is the same.
  files.removeAll(path);
  files.prepend(path);
  while (files.size() > cmd::recentFileCount) files.removeLast();
  return files;
}

QString lastFolder(const QSettings& settings) {
  const QString last = settings.value(QLatin1String(lastFolderKey)).toString();
  // The folder may have been deleted or its drive detached since it was stored, so it is checked
  // at each reading.
  return !last.isEmpty() && QFileInfo(last).isDir() ? last : QString();
}

void rememberFolder(QSettings& settings, const QString& folder) {
  settings.setValue(QLatin1String(lastFolderKey), folder);
  settings.sync();
}

bool coordinatesShown(const QSettings& settings) {
  return settings.value(QLatin1String(coordinatesKey), true).toBool();
}

void rememberCoordinates(QSettings& settings, bool shown) {
  settings.setValue(QLatin1String(coordinatesKey), shown);
}

bool moveNumbersShown(const QSettings& settings) {
  return settings.value(QLatin1String(moveNumbersKey), false).toBool();
}

void rememberMoveNumbers(QSettings& settings, bool shown) {
  settings.setValue(QLatin1String(moveNumbersKey), shown);
}

namespace {
// The first window on a small screen, or one of many pixels per point: no
// larger than the screen's free area. Its frame is not known before it is
// shown, so room for a title bar and borders stays free.
void fitIntoScreen(CMainFrame& frame) {
  const QScreen* screen = frame.screen();
  if (!screen) return;
  const int border = frame.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
  const int titleBar = frame.style()->pixelMetric(QStyle::PM_TitleBarHeight);
  const QRect area = screen->availableGeometry();
  // Limits width and height separately and never enlarges. With a free area of 1280 x 720, a
  // border of 2 and a title bar of 30, the limit is 1276 x 686.
  frame.resize(frame.size().boundedTo(area.size() - QSize(2 * border, titleBar + 2 * border)));
}
}  // namespace

std::optional<Language> chosenLanguage(const QSettings& settings) {
  return languageFromCode(settings.value(QLatin1String(languageKey)).toString().toStdString());
}

void rememberLanguage(QSettings& settings, std::optional<Language> language) {
  // No choice is stored as a missing key, which chosenLanguage reads back as an empty code and
  // thus as no language.
  if (language)
    settings.setValue(QLatin1String(languageKey), QString::fromUtf8(languageCode(*language)));
  else
    settings.remove(QLatin1String(languageKey));
}

bool printOnWood(const QSettings& settings) {
  return settings.value(QLatin1String(printOnWoodKey), false).toBool();
}

void rememberPrintOnWood(QSettings& settings, bool onWood) {
  settings.setValue(QLatin1String(printOnWoodKey), onWood);
}

void restoreWindow(const QSettings& settings, CMainFrame& frame) {
  // restoreGeometry fails on an empty byte array, so a first run without a stored value takes the
  // fitting path.
  if (!frame.restoreGeometry(settings.value(QLatin1String(geometryKey)).toByteArray()))
    fitIntoScreen(frame);
  frame.restoreState(settings.value(QLatin1String(stateKey)).toByteArray());
  // The status bar needs a key of its own, as Qt's saved state covers only toolbars and dock
  // widgets.
  frame.statusBar()->setVisible(settings.value(QLatin1String(statusBarKey), true).toBool());
}

void rememberWindow(QSettings& settings, const CMainFrame& frame) {
  settings.setValue(QLatin1String(geometryKey), frame.saveGeometry());
  settings.setValue(QLatin1String(stateKey), frame.saveState());
  // Closed, the window is hidden by now and with it every bar: what counts
  // is whether the bar itself was hidden.
  settings.setValue(QLatin1String(statusBarKey), !frame.statusBar()->isHidden());
}
