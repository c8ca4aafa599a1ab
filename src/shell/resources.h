#pragma once

#include <QIcon>
#include <QKeySequence>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVector>

// Command and string ids of the window's own commands. They share one
// number space with the game commands: menu, toolbar, accelerators and the
// string table all speak these numbers.
namespace cmd {
enum : int {
  appTitle = 57344,
  idleMessage = 57345,
  fileNew = 57600,
  fileOpen = 57601,
  fileClose = 57602,
  fileSave = 57603,
  fileSaveAs = 57604,
  filePageSetup = 57605,
  filePrintSetup = 57606,
  filePrint = 57607,
  filePrintDirect = 57608,
  filePrintPreview = 57609,
  fileMru1 = 57616,  // 57616..57631 are recent-file slots; four are used
  editClear = 57632,
  editClearAll = 57633,
  editCopy = 57634,
  editCut = 57635,
  editFind = 57636,
  editPaste = 57637,
  editRepeat = 57640,
  editReplace = 57641,
  editSelectAll = 57642,
  editUndo = 57643,
  editRedo = 57644,
  windowSplit = 57653,
  appAbout = 57664,
  appExit = 57665,
  helpRules = 57666,
  nextPane = 57680,
  prevPane = 57681,
  indicatorExt = 59136,
  indicatorCaps = 59137,
  indicatorNum = 59138,
  indicatorScroll = 59139,
  indicatorOvr = 59140,
  indicatorRec = 59141,
  viewToolbar = 59392,
  viewStatusBar = 59393,
  viewReasons = 59420,   // the "Begründung" panel
  viewMoveList = 59421,  // the "Partieverlauf" panel
};
constexpr int recentFileCount = 4;
}  // namespace cmd

// The string table entry with this id; empty when there is none.
QString resourceString(int id);
// The status-bar prompt: the part before the line break.
QString commandPrompt(int id);
// The tool tip: the part after the line break; empty when there is none.
QString commandToolTip(int id);

// Document string 128, split at its line breaks (seven parts).
QStringList documentStrings();

// One entry of menu 128: a command, a separator, or a submenu.
struct MenuEntry {
  enum Kind { item, separator, popup } kind;
  int id = 0;
  QString text;                 // with '&' mnemonic and "\t" accelerator text
  QVector<MenuEntry> children;  // popup only
};
const QVector<MenuEntry>& menuResource();

// Toolbar 128: command ids in order, 0 for a separator.
const QVector<int>& toolbarResource();

// Accelerators 128, as key sequences and the command each one sends.
struct Accelerator {
  QKeyCombination key;
  int id;
};
const QVector<Accelerator>& acceleratorResource();

// The eight 16 x 15 button images of toolbar 128, in button order. Taken
// from "toolbar.bmp" in the data folder when it is there, drawn otherwise.
QVector<QPixmap> toolbarImages();
// Icon 128, the program's, at 32 and 16 pixels.
QIcon applicationIcon();
