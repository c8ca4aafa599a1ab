/*
 * Builds the main window from the table of command rows and keeps what it shows in step with the
 * command route. OnCreate turns the rows into menu items, shortcuts and toolbar buttons, and a
 * trigger from each of them ends in executeCommand, which hands the id to the route. States are
 * pulled, not pushed: a menu asks the route as it opens, the toolbar after a command and whenever
 * the event loop is about to wait. Two dock panels take their width from a window that grows for
 * them and shrinks back. The constructor leaves the widget pointers null, so OnCreate has to run
 * before commands are executed.
 */
#include "shell/main_frame.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QDir>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <map>

#include "document/command_ids.h"
#include "document/command_entries.h"
#include "shell/resources.h"
#include "shell/translated.h"

namespace {

// A null action and an action without data both give 0, which showPrompt takes as "no command".
int commandId(const QAction* action) { return action ? action->data().toInt() : 0; }

// A recent-file entry as a menu shows it: its number as mnemonic, and a
// long path shortened in the middle.
QString recentText(int index, const QString& path) {
  QString shown = QDir::toNativeSeparators(path);
  // A path of 61 characters or more becomes 20 + 3 + 37 = 60, the length of the longest path left
  // whole. The larger share goes to the end, where the file name is.
  if (shown.size() > 60) shown = shown.left(20) + QStringLiteral("...") + shown.right(37);
  // Doubled after the cut, so that the cut cannot split a pair and leave a single "&" that would
  // act as a mnemonic.
  shown.replace(u'&', QStringLiteral("&&"));
  // The path goes in last, so a "%1" or "%2" inside it is left as it is. Index 0 gives "&1 ...".
  return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

// Narrow as a panel may get: the longest move line ("100. Schwarz passt")
// and the longest words of the reasons still fit, so that lines break
// between words only.
constexpr int panelColumns = 22;

// Adds the frame on both sides and the scroll bar to the 22 columns, so the text keeps its width
// when the bar appears. The font is measured here once; a later font change does not move the
// minimum.
void keepReadable(QAbstractScrollArea& text) {
  const QFontMetrics metrics(text.font());
  text.setMinimumWidth(panelColumns * metrics.averageCharWidth() + 2 * text.frameWidth() +
                       text.verticalScrollBar()->sizeHint().width());
}

}  // namespace

// Registers the frame's own commands, each with an action and an update rule. The route is kept by
// reference and must outlive the window.
CMainFrame::CMainFrame(const CommandRoute& route, QWidget* parent)
    : QMainWindow(parent), route_(route) {
  setObjectName(QStringLiteral("CMainFrame"));
  setWindowIcon(applicationIcon());
  // The rule tests the pointer because a state may be asked for before OnCreate has made the
  // toolbar; the action relies on it being there.
  commands_.add(
      cmd::viewToolbar, [this] { toolBar_->setVisible(!toolBar_->isVisible()); },
      [this](CommandState& s) { s.checked = toolBar_ && toolBar_->isVisible(); });
  // Opening goes through showPanel, so that the window grows for the panel; a plain show() would
  // take the width from the board.
  commands_.add(
      cmd::viewReasons,
      [this] {
        if (reasonsPanel_->isVisible())
          reasonsPanel_->close();
        else
          showPanel(reasonsPanel_);
      },
      [this](CommandState& s) { s.checked = reasonsPanel_ && reasonsPanel_->isVisible(); });
  commands_.add(
      cmd::viewMoveList,
      [this] {
        if (moveListPanel_->isVisible())
          moveListPanel_->close();
        else
          showPanel(moveListPanel_);
      },
      [this](CommandState& s) { s.checked = moveListPanel_ && moveListPanel_->isVisible(); });
  // statusBar() makes an empty bar when there is none yet, so this rule needs no null test.
  commands_.add(
      cmd::viewStatusBar, [this] { statusBar()->setVisible(!statusBar()->isVisible()); },
      [this](CommandState& s) { s.checked = statusBar()->isVisible(); });
}

// The dispatcher can outlive the window. Left to QObject's own destructor, the connection would be
// cut only after toolbarActions_ and the other members are gone.
CMainFrame::~CMainFrame() { disconnect(idle_); }

// The menus' handlers write to message_, so the status bar has to exist before a menu can open.
// When the toolbar fails, neither status bar nor panels are built.
bool CMainFrame::OnCreate() {
  if (!buildCommands()) return false;
  buildStatusBar();
  buildPanels();
  // The toolbar follows the state whenever the event loop runs dry, as
  // menus do each time they open.
  if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance())
    idle_ = connect(d, &QAbstractEventDispatcher::aboutToBlock, this, [this] { updateToolbar(); });
  updateToolbar();
  return true;
}

// Menu items and shortcuts are made in the order of the rows; buttons are collected first and made
// in the order of their places.
bool CMainFrame::buildCommands() {
  toolBar_ = new QToolBar(this);
  // QMainWindow saves and restores its layout by object name, so the name comes from the command
  // id and does not change with the language as the title does.
  toolBar_->setObjectName(QStringLiteral("toolbar %1").arg(int(cmd::viewToolbar)));
  toolBar_->setWindowTitle(translated("Symbolleiste"));
  toolBar_->setIconSize(QSize(16, 15));
  toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
  toolBar_->setMovable(true);
  toolBar_->setFloatable(true);
  // Sorted by key, so the rows may name their places in any order. Of two rows with the same place
  // the first stays. The pointers are used after the loop, so the rows must outlive it.
  std::map<int, const CommandEntry*> buttons;  // by place
  for (const CommandEntry& entry : commandEntries()) {
    if (!entry.menu.empty()) addMenuItem(entry);
    for (const std::string_view key : entry.keys)
      if (!key.empty()) addShortcut(entry.id, key);
    if (entry.toolbarPlace > 0) buttons.emplace(entry.toolbarPlace, &entry);
  }
  const QVector<QIcon> icons = toolbarIcons();
  // Places count from 1 and icons from 0: place 3 takes icon 2. Past the end value() gives a null
  // icon, not an invalid access.
  for (const auto& [place, entry] : buttons) addButton(*entry, icons.value(place - 1));
  setDockOptions(dockOptions() | QMainWindow::AnimatedDocks);
  addToolBar(Qt::TopToolBarArea, toolBar_);
  // The actions are keyed by id, so two placed rows sharing one id would leave fewer actions than
  // buttons and make this false.
  return toolbarActions_.size() == qsizetype(buttons.size());
}

// Walks down one level per part of the path and makes what is missing: for "&Level/&Bedenkzeit" it
// finds or adds "&Level" in the menu bar, then "&Bedenkzeit" inside it. Rows naming the same path
// thus share one menu.
QMenu* CMainFrame::menuAt(std::string_view path) {
  QMenu* menu = nullptr;
  // Menus are named by their German path, whatever the language shows.
  const QStringList names = fromUtf8(path).split(u'/');
  QStringList titles = QString::fromStdString(menuPath(path)).split(u'/');
  // A translation with another number of parts cannot be matched level by level, so the whole path
  // falls back to its German titles.
  if (titles.size() != names.size()) titles = names;
  for (qsizetype i = 0; i < names.size(); ++i) {
    const QString& title = titles[i];
    const QList<QAction*> siblings = menu ? menu->actions() : menuBar()->actions();
    // Menus are found by the title shown. An ordinary item with the same text does not count, as
    // it has no menu to descend into.
    const auto found = std::find_if(siblings.begin(), siblings.end(), [&title](const QAction* a) {
      return a->menu() && a->text() == title;
    });
    if (found != siblings.end()) {
      menu = (*found)->menu();
      continue;
    }
    QMenu* made = menu ? menu->addMenu(title) : menuBar()->addMenu(title);
    made->setObjectName(names[i]);
    connect(made, &QMenu::aboutToShow, this, [this, made] { updateMenu(made); });
    connect(made, &QMenu::aboutToHide, this, [this] { showIdle(); });
    connect(made, &QMenu::hovered, this, [this](QAction* a) { showPrompt(commandId(a)); });
    // The style never highlights greyed items, so hovered() misses them; their
    // prompts still belong in the pane.
    made->installEventFilter(this);
    menu = made;
  }
  return menu;
}

void CMainFrame::addMenuItem(const CommandEntry& entry) {
  QMenu* menu = menuAt(entry.menu);
  if (entry.menuGapBefore) menu->addSeparator();
  QAction* a = menu->addAction(QString::fromStdString(menuItemText(entry)));
  a->setData(entry.id);
  // On macOS Qt moves items with certain texts into the application menu; without a role the item
  // stays where its row puts it.
  a->setMenuRole(QAction::NoRole);
  // This item marks the spot where rebuildRecentFiles inserts the recent files.
  if (entry.id == cmd::fileMru1) recentPlaceholder_ = a;
  const int id = entry.id;
  connect(a, &QAction::triggered, this, [this, id] { executeCommand(id); });
}

void CMainFrame::addShortcut(int id, std::string_view key) {
  // Keys act through the route on their own, not through the menu items:
  // the rule is asked at the moment of the key, whatever the menu last showed.
  auto* sc = new QShortcut(QKeySequence(fromUtf8(key), QKeySequence::PortableText), this);
  sc->setContext(Qt::WindowShortcut);
  connect(sc, &QShortcut::activated, this, [this, id] { executeCommand(id); });
}

// The button's action carries the id as data, and the button itself carries it as a property,
// since eventFilter sees only the widget.
void CMainFrame::addButton(const CommandEntry& entry, const QIcon& icon) {
  // A gap asked for before the very first button is dropped, so the bar does not begin with a
  // separator.
  if (entry.toolbarGapBefore && !toolbarActions_.isEmpty()) toolBar_->addSeparator();
  const int id = entry.id;
  auto* a = new QAction(icon, QString(), toolBar_);
  a->setData(id);
  a->setToolTip(QString::fromStdString(buttonToolTip(entry)));
  connect(a, &QAction::triggered, this, [this, id] { executeCommand(id); });
  toolBar_->addAction(a);
  toolbarActions_.insert(id, a);
  // The toolbar makes the button in addAction, so it can be fetched only from here on.
  if (QWidget* button = toolBar_->widgetForAction(a)) {
    if (auto* tool = qobject_cast<QToolButton*>(button); tool && entry.toolbarShowsText) {
      a->setText(QString::fromStdString(commandText(entry)));
      tool->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    button->setProperty("commandId", id);
    button->installEventFilter(this);
  }
}

void CMainFrame::buildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("statusbar %1").arg(int(cmd::viewStatusBar)));
  message_ = new QLabel(resourceString(cmd::idleMessage), bar);
  message_->setObjectName(QStringLiteral("message"));
  // A long prompt gives way to the game's state beside it, so that the
  // state is never cut off.
  message_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  // The stretch of 1 gives the pane all width that the game's state leaves free.
  bar->addWidget(message_, 1);
  gameStatus_ = new QLabel(bar);
  gameStatus_->setObjectName(QStringLiteral("game status"));
  bar->addPermanentWidget(gameStatus_);
}

void CMainFrame::buildPanels() {
  reasonsPanel_ = new QDockWidget(translated("Begründung"), this);
  reasonsPanel_->setObjectName(QStringLiteral("reasons"));
  reasons_ = new QPlainTextEdit(reasonsPanel_);
  reasons_->setReadOnly(true);
  reasons_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Words are not broken, so one wider than the panel would be cut; the minimum width from
  // keepReadable guards against that.
  reasons_->setWordWrapMode(QTextOption::WordWrap);
  keepReadable(*reasons_);
  reasonsPanel_->setWidget(reasons_);
  addDockWidget(Qt::RightDockWidgetArea, reasonsPanel_);
  reasonsPanel_->hide();

  moveListPanel_ = new QDockWidget(translated("Partieverlauf"), this);
  moveListPanel_->setObjectName(QStringLiteral("move list"));
  moveList_ = new QListWidget(moveListPanel_);
  moveList_->setWordWrap(true);
  keepReadable(*moveList_);
  moveListPanel_->setWidget(moveList_);
  // The signal also comes when setMoveList fills or marks the list, and with row -1 when nothing
  // is current; neither is a choice. Row 0 is move 1.
  connect(moveList_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!fillingMoveList_ && row >= 0) emit moveChosen(row + 1);
  });
  addDockWidget(Qt::RightDockWidgetArea, moveListPanel_);
  moveListPanel_->hide();

  for (QDockWidget* panel : {reasonsPanel_, moveListPanel_})
    connect(panel, &QDockWidget::visibilityChanged, this, [this, panel](bool visible) {
      // Not when it merely goes behind another tab, or with the window.
      if (!visible && panel->isHidden()) panelClosed();
    });
}

// Measures what the board loses and widens the window by that much: if the board drops from 600 to
// 400 pixels, the window grows by 200. A hidden, maximised or full-screen window is not resized.
void CMainFrame::showPanel(QDockWidget* panel) {
  QWidget* board = centralWidget();
  const bool resizable = isVisible() && !isMaximized() && !isFullScreen();
  const int before = board ? board->width() : 0;
  panel->show();
  if (!board || !resizable) return;
  // Where the board's minimum leaves too little room, the first layout
  // squeezes the panel too and shows only part of the loss: grow again.
  for (int tries = 0; tries < 3; ++tries) {
    // Lays out at once; otherwise board->width() would still be the old value and no loss would
    // show.
    layout()->activate();
    const int lost = before - board->width();
    if (lost <= 0) return;
    // Kept from the first growth on, so a second panel does not overwrite the size to go back to.
    if (!sizeBeforePanels_) sizeBeforePanels_ = size();
    const int was = width();
    growWithinScreen(lost);
    grownForPanels_ = size();
    // The screen has no more room, so further tries would change nothing.
    if (width() == was) return;
  }
}

// Goes back only if the size is exactly what the last growth left: a window taken from 800 to 1000
// returns to 800, but one since dragged to 1100 stays. The stored size is dropped in either case,
// and the next panel starts afresh.
void CMainFrame::panelClosed() {
  if (!sizeBeforePanels_ || !reasonsPanel_->isHidden() || !moveListPanel_->isHidden()) return;
  if (!isMaximized() && !isFullScreen() && size() == grownForPanels_) resize(*sizeBeforePanels_);
  sizeBeforePanels_.reset();
}

void CMainFrame::growWithinScreen(int extra) {
  const QRect area = screen()->availableGeometry();
  const QRect outer = frameGeometry();
  // width() leaves out the window frame, but the frame must fit the screen too: with 1920 pixels
  // free and a frame of 16, the window may reach 1904.
  const int frameWidth = outer.width() - width();
  const int grown = std::min(width() + extra, area.width() - frameWidth);
  if (grown <= width()) return;
  resize(grown, height());
  // Past the screen's right edge it grows to the left instead.
  const int beyond = outer.left() + grown + frameWidth - 1 - area.right();
  // With the left edge at 1000, a width of 1000 and a frame of 16, the right edge falls on 2015;
  // on a screen ending at 1919 that is 96 too far, and the window moves to 904. It stops at the
  // left edge of the free area.
  if (beyond > 0) move(std::max(area.left(), x() - beyond), y());
}

// The null tests matter because a resize can arrive before buildPanels. Floating panels have a
// size of their own and are left out; the rest go to resizeDocks together, so that they share the
// room in one step.
void CMainFrame::widenNarrowPanels() {
  QList<QDockWidget*> narrow;
  QList<int> widths;
  for (QDockWidget* panel : {reasonsPanel_, moveListPanel_}) {
    const int opening = panel ? panel->sizeHint().width() : 0;
    if (panel && panel->isVisible() && !panel->isFloating() && panel->width() < opening) {
      narrow << panel;
      widths << opening;
    }
  }
  if (!narrow.isEmpty()) resizeDocks(narrow, widths, Qt::Horizontal);
}

void CMainFrame::setReasons(const QString& text) {
  // Setting the same text again would throw away the reader's scroll position and selection.
  if (reasons_ && reasons_->toPlainText() != text) reasons_->setPlainText(text);
}

void CMainFrame::setMoveList(const QStringList& lines, int marked) {
  if (!moveList_) return;
  // Set before clear(), which already changes the current row, and held until the mark is in
  // place, so none of this is reported as moveChosen.
  fillingMoveList_ = true;
  QStringList shown;
  for (int i = 0; i < moveList_->count(); ++i) shown << moveList_->item(i)->text();
  // An unchanged list is not refilled and keeps its scroll position.
  if (shown != lines) {
    moveList_->clear();
    moveList_->addItems(lines);
    moveList_->scrollToBottom();
  }
  // Compared after the refill, which loses the current row. With -1 the mark is removed, and
  // item() gives null, so nothing scrolls.
  if (moveList_->currentRow() != marked) {
    moveList_->setCurrentRow(marked);
    if (QListWidgetItem* item = moveList_->item(marked)) moveList_->scrollToItem(item);
  }
  fillingMoveList_ = false;
}

void CMainFrame::updateMenu(QMenu* menu) {
  // Comes before the loop, so that the newly made items get their states in the same pass.
  if (menu->actions().contains(recentPlaceholder_)) rebuildRecentFiles(menu);
  for (QAction* a : menu->actions()) {
    // A submenu is always open to look into; its own items are updated when it opens.
    if (a->isSeparator() || !a->isVisible() || a->menu()) continue;
    const CommandState s = route_.state(unsigned(commandId(a)));
    // Only a checked item is checkable, so unchecked ones show no box.
    if (a->isCheckable() != s.checked) a->setCheckable(s.checked);
    // Follows setCheckable, since only a checkable item can show the mark. setChecked emits
    // toggled(), not triggered(), so it does not run the command.
    if (a->isChecked() != s.checked) a->setChecked(s.checked);
    if (a->isEnabled() != s.enabled) a->setEnabled(s.enabled);
  }
}

// Runs each time the event loop is about to wait, so it touches only what differs.
void CMainFrame::updateToolbar() {
  for (auto it = toolbarActions_.cbegin(); it != toolbarActions_.cend(); ++it) {
    const CommandState s = route_.state(unsigned(it.key()));
    QAction* a = it.value();
    if (a->isEnabled() != s.enabled) a->setEnabled(s.enabled);
    // Once checkable, a button stays so; unlike a menu item it shows no empty box when unchecked.
    if (s.checked && !a->isCheckable()) a->setCheckable(true);
    if (a->isChecked() != s.checked) a->setChecked(s.checked);
  }
}

bool CMainFrame::executeCommand(int id) {
  const bool ran = route_.execute(unsigned(id));
  // Needed even when the command was refused: a click on a checkable button flips its mark by
  // itself, and this sets it back to the route's state.
  updateToolbar();
  return ran;
}

void CMainFrame::setRecentFiles(const QStringList& files) {
  recent_ = files.mid(0, cmd::recentFileCount);
  if (recentPlaceholder_)
    for (QMenu* m : menuBar()->findChildren<QMenu*>())
      if (m->actions().contains(recentPlaceholder_)) rebuildRecentFiles(m);
}

void CMainFrame::rebuildRecentFiles(QMenu* fileMenu) {
  for (QAction* a : recentActions_) {
    fileMenu->removeAction(a);
    // Deleted only once control is back in the event loop, so an action whose own triggered() led
    // here is not destroyed under its handler.
    a->deleteLater();
  }
  recentActions_.clear();
  // Hidden rather than removed, as it remains the anchor the entries are inserted before.
  // Inserting each one there keeps the list's order.
  recentPlaceholder_->setVisible(recent_.isEmpty());
  for (int i = 0; i < recent_.size(); ++i) {
    auto* a = new QAction(recentText(i, recent_[i]), fileMenu);
    // Entry i has the id fileMru1 + i, so these ids must be consecutive. The first shares its id
    // with the placeholder.
    const int id = cmd::fileMru1 + i;
    a->setData(id);
    connect(a, &QAction::triggered, this, [this, id] { executeCommand(id); });
    fileMenu->insertAction(recentPlaceholder_, a);
    recentActions_.push_back(a);
  }
}

// The texts go in by a single arg() call, so a "%2" in a file name is not taken for a place to
// fill.
void CMainFrame::setDocumentName(const QString& name, const QString& level) {
  const QString title = resourceString(cmd::appTitle);
  // "[*]" is where the toolkit marks an unsaved change.
  setWindowTitle(level.isEmpty() ? QStringLiteral("%1[*] - %2").arg(name, title)
                                 : QStringLiteral("%1[*] - %2 (%3)").arg(name, title, level));
}

// Matches the text as shown, in the current language and with its "&".
QMenu* CMainFrame::popup(const QString& title) const {
  for (QAction* a : menuBar()->actions())
    if (a->menu() && a->text() == title) return a->menu();
  return nullptr;
}

namespace {
QAction* itemIn(const QMenu& menu, int id) {
  for (QAction* a : menu.actions()) {
    // Skipping hidden items matters for fileMru1: with recent files listed, the hidden placeholder
    // has the same id as the first of them.
    if (a->isSeparator() || !a->isVisible()) continue;
    if (a->menu()) {
      // Searches a submenu where it stands, so the first match in reading order wins.
      if (QAction* inner = itemIn(*a->menu(), id)) return inner;
    } else if (commandId(a) == id) {
      return a;
    }
  }
  return nullptr;
}
}  // namespace

QAction* CMainFrame::menuAction(int id) const {
  for (QAction* top : menuBar()->actions())
    if (top->menu())
      if (QAction* a = itemIn(*top->menu(), id)) return a;
  return nullptr;
}

QAction* CMainFrame::toolbarAction(int id) const { return toolbarActions_.value(id); }

void CMainFrame::showPrompt(int id) {
  // A command without a string shows an empty pane, not "Bereit".
  message_->setText(id ? QString::fromStdString(commandPrompt(id)) : QString());
}

void CMainFrame::showIdle() { message_->setText(resourceString(cmd::idleMessage)); }

void CMainFrame::closeEvent(QCloseEvent* event) {
  // Without a query the window simply closes. closing() is emitted after the event is accepted, so
  // a refused close is not announced.
  if (closeQuery_ && !closeQuery_()) {
    event->ignore();
    return;
  }
  event->accept();
  emit closing();
}

bool CMainFrame::event(QEvent* event) {
  // The message pane is ours: Qt's own status tips would blank it.
  if (event->type() == QEvent::StatusTip) return true;
  return QMainWindow::event(event);
}

void CMainFrame::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // A panel the player narrowed in a small window would be a sliver in a
  // maximised one, whether maximised now or coming back so. After the
  // layout has taken the new size.
  if (isMaximized() || isFullScreen()) QTimer::singleShot(0, this, [this] { widenNarrowPanels(); });
}

// Watches menus for mouse moves and toolbar buttons for entering and leaving. The result comes
// from the base class, so these events still reach their widgets.
bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
  if (auto* menu = qobject_cast<QMenu*>(watched)) {
    if (event->type() == QEvent::MouseMove) {
      const QAction* a = menu->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint());
      // Over a separator or an empty spot the id is 0, which clears the pane.
      showPrompt(a && !a->isSeparator() ? commandId(a) : 0);
    }
  } else if (event->type() == QEvent::Enter) {
    showPrompt(watched->property("commandId").toInt());
  } else if (event->type() == QEvent::Leave) {
    showIdle();
  }
  return QMainWindow::eventFilter(watched, event);
}
