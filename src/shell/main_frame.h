#pragma once

#include <QHash>
#include <QLabel>
#include <QDockWidget>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QMenu>
#include <QStringList>
#include <QToolBar>
#include <functional>
#include <optional>
#include <string_view>

#include "document/command_entries.h"
#include "document/command_table.h"
#include "shell/resources.h"

// The main window: the menus, the toolbar, the status bar with the message
// pane and the game's state, and the board view in the middle.
// Every command it shows goes through one route (view, document, frame,
// application), so menu, button and key always agree.
class CMainFrame : public QMainWindow {
  Q_OBJECT
 public:
  // Wider by extra pixels, as far as the screen's free area allows; at its
  // right edge the window moves left to grow.
  void growWithinScreen(int extra);
  explicit CMainFrame(const CommandRoute& route, QWidget* parent = nullptr);
  ~CMainFrame() override;

  // Builds menu, toolbar and status bar; false when the toolbar cannot be made.
  bool OnCreate();

  // The frame's own commands (showing and hiding the bars).
  CommandTable& commands() { return commands_; }

  // Runs a command if its update rule allows; the toolbar is brought up to
  // date afterwards, as the menus are each time they open.
  bool executeCommand(int id);
  // Applies the update rules to one menu's items, or to the toolbar.
  void updateMenu(QMenu* menu);
  void updateToolbar();

  // Recent files, newest first, shown in place of "Letzte Datei".
  void setRecentFiles(const QStringList& files);
  const QStringList& recentFiles() const { return recent_; }
  // Asked before the window closes; false keeps it open.
  void setCloseQuery(std::function<bool()> query) { closeQuery_ = std::move(query); }
  // The document's name in the title: "<name> - Kavanto", with the
  // computer's level after it when there is one: "<name> - Kavanto (Schwer)";
  // the name marked "*" while the window is marked modified.
  void setDocumentName(const QString& name, const QString& level = {});

  QMenu* popup(const QString& title) const;  // a top-level menu by its text
  QAction* menuAction(int id) const;         // the first menu item with this id
  QAction* toolbarAction(int id) const;
  QToolBar* toolBar() const { return toolBar_; }
  QLabel* messagePane() const { return message_; }
  // The game's state, a permanent part of the status bar.
  QLabel* gameStatus() const { return gameStatus_; }
  // The dockable panels, hidden at first: "Begründung" and "Partieverlauf".
  QDockWidget* reasonsPanel() const { return reasonsPanel_; }
  QDockWidget* moveListPanel() const { return moveListPanel_; }
  void setReasons(const QString& text);
  // The lines of "Partieverlauf", the one of the move shown marked (-1: none).
  void setMoveList(const QStringList& lines, int marked = -1);

 signals:
  void closing();
  // A line of "Partieverlauf" chosen by the player: the move it names,
  // counted from 1.
  void moveChosen(int move);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Menus, keys and toolbar buttons, each from its command's row.
  bool buildCommands();
  // The menu at a path of titles ("&Level/&Bedenkzeit"), made where missing.
  QMenu* menuAt(std::string_view path);
  void addMenuItem(const CommandEntry& entry);
  void addShortcut(int id, std::string_view portableKey);
  void addButton(const CommandEntry& entry, const QIcon& icon);
  void buildStatusBar();
  void showPrompt(int id);
  void showIdle();
  void rebuildRecentFiles(QMenu* fileMenu);

  const CommandRoute& route_;
  CommandTable commands_;
  std::function<bool()> closeQuery_;
  QToolBar* toolBar_ = nullptr;
  QLabel* message_ = nullptr;
  QLabel* gameStatus_ = nullptr;
  QDockWidget* reasonsPanel_ = nullptr;
  QPlainTextEdit* reasons_ = nullptr;
  QDockWidget* moveListPanel_ = nullptr;
  QListWidget* moveList_ = nullptr;
  bool fillingMoveList_ = false;  // the list's changes are the window's, not the player's
  void buildPanels();
  // Shown, a panel takes its width from a grown window rather than from the
  // board; the window gives it back once no panel is left, unless the
  // player has sized it meanwhile.
  void showPanel(QDockWidget* panel);
  void panelClosed();
  // Panels narrower than they open get their opening width back.
  void widenNarrowPanels();
  std::optional<QSize> sizeBeforePanels_;
  QSize grownForPanels_;
  QHash<int, QAction*> toolbarActions_;
  QList<QAction*> recentActions_;
  QAction* recentPlaceholder_ = nullptr;
  QStringList recent_;
  QMetaObject::Connection idle_;
};
