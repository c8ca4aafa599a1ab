// The real window, driven headless: menus, toolbar, keys, clicks, ticks and
// the boxes they open (answered here), and the program started as a child.
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QShortcut>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "shell/about_dlg.h"
#include "document/command_ids.h"
#include "document/command_entries.h"
#include "base/fatal_error.h"
#include "shell/kavanto_app.h"
#include "document/kavanto_doc.h"
#include "shell/resources.h"
#include "document/settings_file.h"
#include "record/file_size_limit.h"
#include "window_fixture.h"

namespace {

// Runs a real event loop, which goes idle between events as the toolbar's
// and the status bar's updates need (QTRY_'s waits never do), until done()
// holds or the time is up.
template <class Done>
bool idleUntil(Done done) {
  // The time limit is set once, before the first round, so it covers the whole wait and not a
  // single round.
  const QDeadlineTimer deadline(slow);
  // The condition is tried before the clock, so one that already holds returns without running a
  // loop.
  while (!done() && !deadline.hasExpired()) {
    // A fresh loop runs for about 20 ms a round. exec() sleeps when nothing is pending, and that
    // is the moment idle work gets its turn. Calling processEvents() in its place would not wait
    // there.
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
  }
  // Asked once more after the last round, so a condition that came true just as the time ran out
  // still counts as met.
  return done();
}

// The items of a menu as "text" lines, "-" for a separator.
QStringList itemTexts(QMenu* menu) {
  // Submenus are not entered: one shows up as its title alone, as "&Sprache" does in the list of
  // "&Ansicht". Hidden items leave no line, so an index into the result can differ from the index
  // in menu->actions() once something is hidden.
  QStringList lines;
  for (QAction* a : menu->actions())
    if (a->isSeparator())
      lines << QStringLiteral("-");
    else if (a->isVisible())
      lines << a->text();
  return lines;
}

}  // namespace

// Runs the window through its own commands, keys and mouse events and checks what the user would
// then see, together with the document behind it. QtTest calls init() and cleanup() around every
// test and every data row, so each starts with a new window and default settings; what a test
// leaves in home_ or in global state is its own to put back. A BoxAnswerer has to exist before the
// step that opens a box, and its list of boxes doubles as the proof that no others came up. Start
// position 1 counts its four stones as moves, so move counts begin at 4.
class MainWindowTest : public QObject, WindowFixture {
  Q_OBJECT

 private:
  // What the user sees of a command in its menu just after the menu opened.
  CommandState shownInMenu(int id) {
    // The item is looked up in the menu bar's menus, not in the toolbar, whose actions are
    // separate and can lag behind until the window is idle.
    QAction* item = frame()->menuAction(id);
    // An unknown id gives a default CommandState instead of a crash; the caller's comparison then
    // decides.
    if (!item) return {};
    // This relies on the item being a child of the menu that shows it; the cast result is used
    // directly.
    QMenu* menu = qobject_cast<QMenu*>(item->parent());
    // popup() announces the menu with aboutToShow() before it returns and does not block as exec()
    // would, so the state can be read in the next line while the menu is open.
    menu->popup(QPoint(0, 0));
    const CommandState shown{item->isEnabled(), item->isChecked()};
    menu->hide();
    return shown;
  }

  // Human against human from start position 1: black (4,6), white (1,1),
  // black (5,7) takes white's (5,6).
  void playToCapture() {
    // The game type has to be set before the new game: with the default type the computer would
    // answer as white and the three clicks would not all be the players' own.
    menuCommand(cmd::humanVsHuman);
    // The board now holds four stones. The three clicks bring the count to 7, and the last one
    // ends the game and opens a box, so callers need a BoxAnswerer in place before they call this.
    key(Qt::Key_N);
    click(4, 6);
    click(1, 1);
    click(5, 7);
  }

 private slots:
  // Runs once, before the first init(), so that no window is started while the settings still
  // point at the user's own folders.
  void initTestCase() { useOwnFolders(); }

  // Settings are cleared before the start, because the application reads them as it comes up. In
  // the other order a test would begin with the level, start position or window state the previous
  // one chose.
  void init() {
    forgetSettings();
    start();
  }

  // Also reached after a test that ended the application itself; a second reset() of an empty app_
  // does nothing.
  void cleanup() { app_.reset(); }

  // Compares the menus as whole lists, so an item added, renamed, moved or given another key fails
  // here. The part after the tab is the key as the menu shows it, with German key names.
  void menuTreeAndTexts() {
    QStringList titles;
    for (QAction* a : frame()->menuBar()->actions()) titles << a->text();
    QCOMPARE(titles, QStringList({"&Datei", "&Spiel", "&Level", "&Ansicht", "&?"}));

    QCOMPARE(
        itemTexts(frame()->popup("&Datei")),
        QStringList({"Ö&ffnen...\tStrg+O", "S&peichern\tStrg+S",
                     "Speichern &unter...\tStrg+Umschalt+S", "-", "&Drucken...\tStrg+Umschalt+P",
                     "Druck&vorschau", "Als PDF e&xportieren...", "Auf &Holz drucken", "-",
                     "Letzte Datei", "-", "&Beenden\tStrg+Q"}));
    QCOMPARE(itemTexts(frame()->popup("&Spiel")), QStringList({"Neues Spiel\tStrg+N",
                                                               "Neues Spiel …",
                                                               "Spielinformationen …",
                                                               "Aufgabe\tStrg+Umschalt+A",
                                                               "-",
                                                               "Passen\tStrg+P",
                                                               "Zugvorschlag\tStrg+H",
                                                               "Zug zurücknehmen\tStrg+Z",
                                                               "Wiederholen\tStrg+Y",
                                                               "-",
                                                               "Zum Anfang\tPos1",
                                                               "Einen Zug zurück\tLinks",
                                                               "Einen Zug vor\tRechts",
                                                               "Zum Ende\tEnde",
                                                               "Partie analysieren …",
                                                               "-",
                                                               "Computer gegen Computer",
                                                               "Computer gegen Mensch",
                                                               "Mensch gegen Computer",
                                                               "Mensch gegen Mensch",
                                                               "-",
                                                               "Manuelles Training",
                                                               "Automatisch Trainieren",
                                                               "Training zurücksetzen"}));
    QCOMPARE(
        itemTexts(frame()->popup("&Level")),
        QStringList({"Sehr einfach", "Einfach", "Mittel", "Schwer", "Meister", "&Bedenkzeit", "-",
                     "Aggressiv", "Defensiv", "-", "Startposition 1 – Kreuzschnitt auf 10 × 10",
                     "Startposition 2 – 9 × 9, Weiß beginnt",
                     "Startposition 3 – 9 × 9, Schwarz beginnt"}));
    QCOMPARE(itemTexts(frame()->popup("&Ansicht")),
             QStringList({"&Symbolleiste", "S&tatusleiste", "-", "Helles Holz", "Dunkles Holz", "-",
                          "Zug einblenden", "Koordinaten", "Zugnummern", "-", "&Begründung",
                          "&Partieverlauf", "&Sprache"}));
    QCOMPARE(itemTexts(frame()->popup("&?")),
             QStringList({"&Spielregeln\tF1", "-", "Inf&o über Kavanto..."}));
  }

  // Every key of a command's row reaches the window, and each command is
  // answered by the table its row names, and by no other.
  void keysAndOwnersFromTheCommandTable() {
    // Shortcuts are collected from the whole tree below the window. PortableText writes "Ctrl+N"
    // whatever the language, while the menu shows "Strg+N", so the strings can be compared with
    // the keys in the command table.
    QSet<QString> bound;
    for (const QShortcut* sc : frame()->findChildren<QShortcut*>())
      bound << sc->key().toString(QKeySequence::PortableText);
    // Each table must answer exactly when the row names it as owner. For a row owned by the view,
    // view()->commands() has to say yes and the other three have to say no, so both a missing
    // handler and a double one are caught.
    for (const CommandEntry& s : commandEntries()) {
      const QByteArray id = QByteArray::number(s.id);
      for (const std::string_view key : s.keys)
        if (!key.empty()) QVERIFY2(bound.contains(fromUtf8(key)), id + " " + key.data());
      QVERIFY2(view()->commands().handles(s.id) == (s.owner == CommandOwner::view), id);
      QVERIFY2(doc().commands().handles(s.id) == (s.owner == CommandOwner::document), id);
      QVERIFY2(frame()->commands().handles(s.id) == (s.owner == CommandOwner::frame), id);
      QVERIFY2(app_->commands().handles(s.id) == (s.owner == CommandOwner::application), id);
    }
    // The toolbar's buttons in the order of their places, with their tips.
    QStringList tips;
    for (QAction* a : frame()->toolBar()->actions()) tips << (a->isSeparator() ? QStringLiteral("-") : a->toolTip());
    QCOMPARE(tips,
             QStringList({"Neues Spiel", "Öffnen", "Speichern", "-",
                          "Startposition 1 – Kreuzschnitt auf 10 × 10",
                          "Startposition 2 – 9 × 9, Weiß beginnt",
                          "Startposition 3 – 9 × 9, Schwarz beginnt", "-", "Passen", "-", "Info",
                          "-", "Zum Anfang", "Einen Zug zurück", "Einen Zug vor", "Zum Ende"}));
  }

  // The state straight after the start: a document exists and the view has laid out its grid, but
  // no game has begun, so currentGame is still null. Several other tests build on this, such as
  // the one that presses keys before any game.
  void startsUntitledWithAnEmptyGrid() {
    QCOMPARE(shownTitle(), QString("Unbenannt - Kavanto"));
    QCOMPARE(frame()->messagePane()->text(), QString("Bereit"));
    QVERIFY(!doc().currentGame);
    QCOMPARE(view()->spacing() > 0, true);
    // Greyed for want of a handler or of a game: the recent-file
    // placeholder, what needs a human to move, "Manuelles Training".
    for (int id : {int(cmd::fileMru1), int(cmd::resign), int(cmd::suggestMove),
                   int(cmd::manualTraining), int(cmd::pass), int(cmd::undoMove)})
      QVERIFY2(!shownInMenu(id).enabled, qPrintable(QString::number(id)));
    for (int id : {int(cmd::newGame), int(cmd::fileOpen), int(cmd::fileSave),
                   int(cmd::fileSaveAs), int(cmd::appExit), int(cmd::appAbout)})
      QVERIFY2(shownInMenu(id).enabled, qPrintable(QString::number(id)));
    // The hook must be in place by now, since fatal errors are shown in a box only through it.
    QVERIFY(GetFatalErrorHook() != nullptr);
    QVERIFY(frame()->windowIcon().availableSizes().contains(QSize(32, 32)));
  }

  // Enabling and check marks in each state a game can be in.
  void menuStates_data() {
    // QtTest checks the type of each value in a row against its column, which is why the command
    // ids are converted to int before they go in.
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("pass");
    QTest::addColumn<int>("undo");  // 1 enabled, 0 greyed
    QTest::addColumn<int>("gameTypeItem");
    QTest::addColumn<bool>("training");
    // With no game, the marked type is the default one, human against computer.
    QTest::newRow("no game") << "none" << false << 0 << int(cmd::humanVsComputer) << false;
    // Undo stays greyed here although the game already counts four moves: the stones of the start
    // position cannot be taken back.
    QTest::newRow("running") << "running" << true << 0 << int(cmd::humanVsHuman) << false;
    QTest::newRow("after a move") << "moved" << true << 1 << int(cmd::humanVsHuman) << false;
    // A won or drawn game still allows undo, because taking back the last move reopens it, while
    // passing is closed.
    QTest::newRow("won") << "won" << false << 1 << int(cmd::humanVsHuman) << false;
    QTest::newRow("drawn") << "drawn" << false << 1 << int(cmd::humanVsHuman) << false;
    // The game type item expected here is never chosen by the test: automatic training itself
    // switches the mark to computer against computer.
    QTest::newRow("training") << "training" << false << 0 << int(cmd::computerVsComputer) << true;
  }

  // Brings the window into the state named by the row, then checks menu, toolbar and boxes against
  // it. Each state is reached through commands, keys and clicks, not by setting the document's
  // fields, so the way there is tested as well.
  void menuStates() {
    QFETCH(QString, state);
    QFETCH(bool, pass);
    QFETCH(int, undo);
    QFETCH(int, gameTypeItem);
    QFETCH(bool, training);
    // Must stand before the set-up, because "won" and "drawn" open the box that ends the game
    // while they are being set up.
    BoxAnswerer answers;
    if (state == "running" || state == "moved" || state == "drawn") {
      menuCommand(cmd::humanVsHuman);
      menuCommand(cmd::newGame);
    }
    // "won" is missing from the list above because playToCapture() chooses the type and starts the
    // game itself.
    if (state == "moved") click(4, 6);
    if (state == "won") playToCapture();
    // The first pass leaves the game running and the second one, directly after it, ends it
    // without a winner.
    if (state == "drawn") {
      key(Qt::Key_P);
      key(Qt::Key_P);
      QVERIFY(!doc().running);
    }
    if (state == "training") {
      menuCommand(cmd::autoTraining);
      // Training plays on in the event loop, so the test has to wait for it. The game may not
      // exist at first, hence the null check before nmoves(); more than 4 means that at least one
      // move was made beyond the stones of the start position.
      QTRY_VERIFY_WITH_TIMEOUT(doc().currentGame && doc().currentGame->nmoves() > 4, slow);
    }

    QCOMPARE(shownInMenu(cmd::pass).enabled, pass);
    QCOMPARE(shownInMenu(cmd::undoMove).enabled, undo == 1);
    QVERIFY(shownInMenu(cmd::newGame).enabled);
    // Comparing with id == gameTypeItem checks the four items as a group: the expected one is
    // ticked and the other three are not.
    for (int id : {int(cmd::computerVsComputer), int(cmd::computerVsHuman),
                   int(cmd::humanVsComputer), int(cmd::humanVsHuman)})
      QCOMPARE(shownInMenu(id).checked, id == gameTypeItem);
    QCOMPARE(shownInMenu(cmd::autoTraining).checked, training);
    // The settings' defaults, whatever the game does.
    QVERIFY(shownInMenu(cmd::levelVeryEasy).checked);
    QVERIFY(!shownInMenu(cmd::levelHard).checked);
    QVERIFY(shownInMenu(cmd::defensive).checked);
    QVERIFY(!shownInMenu(cmd::aggressive).checked);
    QVERIFY(shownInMenu(cmd::startPosition1).checked);
    QVERIFY(shownInMenu(cmd::lightWood).checked);
    QVERIFY(!shownInMenu(cmd::darkWood).checked);
    QVERIFY(shownInMenu(cmd::showPreview).checked);
    QVERIFY(shownInMenu(cmd::viewToolbar).checked);
    QVERIFY(shownInMenu(cmd::viewStatusBar).checked);
    // The toolbar shows the same at idle.
    QVERIFY(idleUntil([&] { return frame()->toolbarAction(cmd::pass)->isEnabled() == pass; }));
    // These two can be read at once, since the wait above has already let the toolbar catch up.
    QVERIFY(frame()->toolbarAction(cmd::startPosition1)->isChecked());
    QVERIFY(!frame()->toolbarAction(cmd::startPosition2)->isChecked());
    if (state == "won") {
      QCOMPARE(answers.boxes.size(), 1);
    } else if (state == "drawn") {
      QCOMPARE(answers.boxes.size(), 1);
      QCOMPARE(answers.boxes[0].text,
               QString("Zweimal aufeinander folgendes Passen.\nDas Spiel endet unentschieden."));
    } else {
      QCOMPARE(answers.boxes.size(), 0);
    }
  }

  // The first four commands pick one item of a group, so the mark has to leave the old item as
  // well as reach the new one. The preview, toolbar and status bar commands are switches: they are
  // on by default, so running each once turns it off.
  void settingCommandsMoveTheirMarks() {
    menuCommand(cmd::levelHard);
    menuCommand(cmd::aggressive);
    menuCommand(cmd::startPosition3);
    menuCommand(cmd::darkWood);
    menuCommand(cmd::showPreview);
    menuCommand(cmd::viewToolbar);
    QVERIFY(shownInMenu(cmd::levelHard).checked && !shownInMenu(cmd::levelVeryEasy).checked);
    QVERIFY(shownInMenu(cmd::aggressive).checked && !shownInMenu(cmd::defensive).checked);
    QVERIFY(shownInMenu(cmd::startPosition3).checked && !shownInMenu(cmd::startPosition1).checked);
    QVERIFY(shownInMenu(cmd::darkWood).checked && !shownInMenu(cmd::lightWood).checked);
    QVERIFY(!shownInMenu(cmd::showPreview).checked);
    QVERIFY(!frame()->toolBar()->isVisible() && !shownInMenu(cmd::viewToolbar).checked);
    menuCommand(cmd::viewStatusBar);
    QVERIFY(!frame()->statusBar()->isVisible());
    // The document's own values change along with the marks: "Schwer" is the fourth of the five
    // levels and is held as 3.
    QCOMPARE(doc().difLevel, 3);
    QCOMPARE(doc().playAgressive, 1);
    // The toolbar is brought up to date only when the window is idle, so the check waits here,
    // whereas the menu items above were refreshed as their menu opened.
    QVERIFY(idleUntil([&] { return frame()->toolbarAction(cmd::startPosition3)->isChecked(); }));
    QVERIFY(!frame()->toolbarAction(cmd::startPosition1)->isChecked());
  }

  // Follows the keys for passing and taking back through three phases: before any game, after a
  // capture has ended one, and after undo has reopened it.
  void acceleratorsActOnlyWhenEnabled() {
    BoxAnswerer answers;
    // Without a game both commands are greyed, so their keys must neither start a game nor touch
    // the missing one.
    key(Qt::Key_P);
    key(Qt::Key_Z);
    QVERIFY(!doc().currentGame);

    playToCapture();
    QCOMPARE(answers.boxes.size(), 1);
    QCOMPARE(answers.boxes[0].caption, QString("Spielende"));
    // The move number leaves out the stones of the start position: seven moves are counted in the
    // game, four of them set up, so black won with the third.
    QCOMPARE(answers.boxes[0].text, QString("Schwarz hat im 3. Zug gewonnen."));
    QCOMPARE(answers.boxes[0].buttons, 1);
    QCOMPARE(answers.boxes[0].owner, frame());
    QVERIFY(!doc().running);
    // Passing is over once a capture has ended the game, from every source,
    // even when the toolbar has not caught up yet.
    frame()->toolbarAction(cmd::pass)->setEnabled(true);
    // trigger() does nothing on a disabled action. Only because the button was enabled by hand
    // does this call reach the command, which then has to refuse by itself.
    frame()->toolbarAction(cmd::pass)->trigger();
    key(Qt::Key_P);
    // Still 4 stones and 3 moves: neither the button nor the key added a pass.
    QCOMPARE(doc().currentGame->nmoves(), 7);
    // Taking back reopens the game.
    key(Qt::Key_Z);
    // The capturing move is gone, so it is black's turn again and the same key that was refused a
    // moment ago is accepted below.
    QCOMPARE(doc().currentGame->nmoves(), 6);
    QVERIFY(doc().running);
    key(Qt::Key_P);
    QCOMPARE(doc().currentGame->nmoves(), 7);
    // A pass is stored as a move whose x is 0, so it raises the count like a stone does. One pass
    // alone ends nothing, which is why no second box follows.
    QCOMPARE(doc().currentGame->moves().back().x, 0);
    QCOMPARE(answers.boxes.size(), 1);
  }

  // The keys of the file, game and help commands, pressed in a game with a
  // move played; each does what its menu item does.
  void keysRunTheirCommands_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("command");
    QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << int(Qt::ControlModifier) << int(cmd::appExit);
    QTest::newRow("Ctrl+Shift+S") << int(Qt::Key_S) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                  << int(cmd::fileSaveAs);
    QTest::newRow("F1") << int(Qt::Key_F1) << int(Qt::NoModifier) << int(cmd::helpRules);
    QTest::newRow("Ctrl+H") << int(Qt::Key_H) << int(Qt::ControlModifier) << int(cmd::suggestMove);
    QTest::newRow("Ctrl+Shift+A") << int(Qt::Key_A) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                  << int(cmd::resign);
  }

  // The local variable key hides the fixture's key() here, so the press is sent through QTest
  // directly, after activate(), as shortcuts act only in the active window.
  void keysRunTheirCommands() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, command);
    BoxAnswerer answers;
    // One list serves all the rows: "Aufgeben" answers the question before resigning, and
    // "Verwerfen" the question whether to save a game that has been played.
    answers.answers = {"Aufgeben", "Verwerfen"};
    answers.fileName = home_.filePath("taste.sgf");
    // A file of this name left in home_ would make the later check pass without anything having
    // been saved.
    QFile::remove(answers.fileName);
    menuCommand(cmd::humanVsHuman);
    menuCommand(cmd::newGame);
    click(4, 6);
    activate();
    QTest::keyClick(frame(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QStringList captions;
    switch (command) {
      // The application closes in the event loop, so the test waits until the document is gone.
      // The window is not looked at after this, which is why the last line leaves this command
      // out.
      case cmd::appExit: QTRY_VERIFY_WITH_TIMEOUT(!app_->document(), slow); break;
      case cmd::fileSaveAs:
        QCOMPARE(answers.fileDialogs, QStringList({"Speichern unter"}));
        QVERIFY(QFileInfo::exists(answers.fileName));
        QCOMPARE(shownTitle(), QString("taste.sgf - Kavanto"));
        break;
      case cmd::helpRules:
        for (const BoxAnswerer::Box& box : answers.boxes) captions << box.caption;
        QCOMPARE(captions, QStringList({"Spielregeln"}));
        break;
      case cmd::suggestMove:
        // The suggestion is worked out after the key press has returned, so the point appears
        // later; it comes as a mark on the board and not as a box.
        QTRY_VERIFY_WITH_TIMEOUT(!view()->hintPoint().isNull(), slow);
        QCOMPARE(answers.boxes.size(), 0);
        break;
      case cmd::resign:
        // The question still asks before the game ends.
        for (const BoxAnswerer::Box& box : answers.boxes) captions << box.caption;
        QCOMPARE(captions, QStringList({"Aufgabe", "Spielende"}));
        // resigned holds the side that gave up. Black has just played (4,6), so white is to move
        // and it is white that resigns.
        QCOMPARE(doc().resigned, std::uint8_t(colour::white));
        QVERIFY(!doc().running);
        break;
    }
    if (command != cmd::appExit) QVERIFY(frame()->isVisible());
  }

  void keysWithoutHandlerDoNothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+Insert") << int(Qt::Key_Insert) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier);
    QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << int(Qt::ControlModifier);
    QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << int(Qt::ShiftModifier);
    QTest::newRow("Alt+Backspace") << int(Qt::Key_Backspace) << int(Qt::AltModifier);
    QTest::newRow("F6") << int(Qt::Key_F6) << int(Qt::NoModifier);
    QTest::newRow("Shift+F6") << int(Qt::Key_F6) << int(Qt::ShiftModifier);
  }

  // Presses each key in a running game and checks that game, window and boxes are untouched.
  void keysWithoutHandlerDoNothing() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    BoxAnswerer answers;
    menuCommand(cmd::humanVsHuman);
    menuCommand(cmd::newGame);
    click(4, 6);
    // Kept as a copy, since the comparison below needs the stones as they were and not the game's
    // live position.
    const board before = doc().currentGame->current();
    activate();
    QTest::keyClick(frame(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Gives an effect that would come through the event loop time to show before the checks.
    QTest::qWait(20);
    // The four stones of the start position and the one move clicked above.
    QCOMPARE(doc().currentGame->nmoves(), 5);
    QVERIFY(doc().currentGame->current() == before);
    QVERIFY(doc().running);
    QVERIFY(frame()->isVisible());
    QCOMPARE(answers.boxes.size(), 0);
  }

  void humanClickThenComputerReplyOnALaterTick() {
    BoxAnswerer answers;
    // The test depends on this default: the person plays black and the computer answers as white.
    QCOMPARE(doc().gameType, GameType::humanComputer);
    // Through the toolbar's own button.
    QTest::mouseClick(frame()->toolBar()->widgetForAction(frame()->toolbarAction(cmd::newGame)),
                      Qt::LeftButton);
    QVERIFY(doc().currentGame);
    QCOMPARE(doc().currentGame->nmoves(), 4);
    // A click between two points, and one on a stone, play nothing.
    QTest::mouseClick(view(), Qt::LeftButton, {}, pixelOf(4, 6) + QPoint(view()->spacing() / 2, 0));
    // (5,5) already carries a stone of the start position. The click before it lands half a
    // spacing to the right of (4,6), midway between two points. Both leave the count at 4.
    click(5, 5);
    QCOMPARE(doc().currentGame->nmoves(), 4);
    click(4, 6);
    QCOMPARE(doc().currentGame->nmoves(), 5);
    QCOMPARE(doc().currentGame->moves().back(), stone(colour::black, 4, 6));
    // The computer answers on a tick of its own, not inside the click.
    QCOMPARE(doc().currentGame->toMove(), std::uint8_t(colour::white));
    // The event loop gets to run only here. The check above came straight after the click, when
    // five moves were made and white was still to move; the sixth has to arrive during this wait.
    QTRY_COMPARE_WITH_TIMEOUT(doc().currentGame->nmoves(), 6, slow);
    // The computer may also pass, and a pass is recognised by x being 0, so either a white stone
    // or a pass is accepted.
    QCOMPARE(doc().currentGame->moves().back().colour == colour::white ||
                 doc().currentGame->moves().back().x == 0,
             true);
    // No busy cursor may be left over once the computer has moved.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
  }

  // A legal point, (2,2), shows a stone in the colour of the side to move, and black begins. The
  // occupied point (5,5) shows none, which previewColour() reports as 0, and the pointer says that
  // a click is not allowed there.
  void previewAndCursorFollowLegality() {
    menuCommand(cmd::humanVsHuman);
    menuCommand(cmd::newGame);
    QTest::mouseMove(view(), pixelOf(2, 2));
    QTRY_COMPARE_WITH_TIMEOUT(view()->previewColour(), std::uint8_t(colour::black), slow);
    QCOMPARE(view()->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(view(), pixelOf(5, 5));
    QTRY_COMPARE_WITH_TIMEOUT(view()->previewColour(), std::uint8_t(0), slow);
    QCOMPARE(view()->cursor().shape(), Qt::ForbiddenCursor);
  }

  // Follows the message pane as the pointer passes over menu items and toolbar buttons, and back
  // to "Bereit" when it leaves either of them. The toolbar's tips and pictures are checked on the
  // way.
  void promptsAndToolTips() {
    const QList<QAction*> bar = frame()->toolBar()->actions();
    // Twelve buttons and the four separators between their groups.
    QCOMPARE(bar.size(), 16);
    QStringList tips;
    for (QAction* a : bar)
      tips << (a->isSeparator() ? QStringLiteral("-") : a->toolTip());
    QCOMPARE(tips,
             QStringList({"Neues Spiel", "Öffnen", "Speichern", "-",
                          "Startposition 1 – Kreuzschnitt auf 10 × 10",
                          "Startposition 2 – 9 × 9, Weiß beginnt",
                          "Startposition 3 – 9 × 9, Schwarz beginnt", "-", "Passen", "-", "Info",
                          "-", "Zum Anfang", "Einen Zug zurück", "Einen Zug vor", "Zum Ende"}));
    auto* pass = qobject_cast<QToolButton*>(
        frame()->toolBar()->widgetForAction(frame()->toolbarAction(cmd::pass)));
    QVERIFY(pass);
    QCOMPARE(pass->text(), QString("Passen"));
    QCOMPARE(pass->toolButtonStyle(), Qt::ToolButtonTextOnly);
    // Eight pictures from the data folder, each with something drawn on it.
    for (QAction* a : bar) {
      // Separators are skipped because they have no picture to check.
      if (a->isSeparator()) continue;
      const QImage image = a->icon().pixmap(QSize(16, 15)).toImage();
      QCOMPARE(image.size(), QSize(16, 15));
      int opaque = 0;
      // Counts the pixels that are not fully transparent. The size alone would also fit a blank
      // picture, so more than ten of them are asked for.
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) opaque += qAlpha(image.pixel(x, y)) > 0;
      QVERIFY(opaque > 10);
    }

    QMenu* game = frame()->popup("&Spiel");
    game->popup(QPoint(0, 0));
    // The mouse moves below need a menu that is really on the screen; before that its items would
    // not get them.
    QVERIFY(QTest::qWaitForWindowExposed(game, slow));
    // The signal is sent by hand first, which tests the link from an item to the pane without
    // depending on the pointer. The real mouse follows further down.
    emit game->hovered(frame()->menuAction(cmd::newGame));
    QCOMPARE(frame()->messagePane()->text(), QString("Neue Partie starten"));
    emit game->hovered(frame()->menuAction(cmd::pass));
    // The pane is emptied for "Passen" instead of keeping the text of the item before it.
    QCOMPARE(frame()->messagePane()->text(), QString());
    // Under the mouse, greyed items too; a separator has no prompt.
    const struct {
      QAction* item;
      QString prompt;
    } pointedAt[] = {{frame()->menuAction(cmd::newGame), "Neue Partie starten"},
                     {frame()->menuAction(cmd::resign), "Partie aufgeben"},
                     {game->actions().at(4), ""},
                     {frame()->menuAction(cmd::manualTraining), "Programm manuell trainieren"}};
    // Each move goes to the middle of an item. Position 4 is the separator behind "Aufgabe", so
    // the pane has to go from a prompt to empty and back to a prompt.
    for (const auto& p : pointedAt) {
      QTest::mouseMove(game, game->actionGeometry(p.item).center());
      QTRY_COMPARE_WITH_TIMEOUT(frame()->messagePane()->text(), p.prompt, slow);
    }
    game->hide();
    QCOMPARE(frame()->messagePane()->text(), QString("Bereit"));

    QWidget* open = frame()->toolBar()->widgetForAction(frame()->toolbarAction(cmd::fileOpen));
    // Enter and leave are sent straight to the button, so the result does not hang on where the
    // pointer happens to be.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(open, &enter);
    QCOMPARE(frame()->messagePane()->text(), QString("Öffnet eine gespeicherte Partie."));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(open, &leave);
    QCOMPARE(frame()->messagePane()->text(), QString("Bereit"));
  }

  // addToolBar() with a toolbar the window already has moves it to the new side instead of adding
  // a second one.
  void toolbarDocksOnEverySide() {
    QCOMPARE(frame()->toolBarArea(frame()->toolBar()), Qt::TopToolBarArea);
    QCOMPARE(frame()->toolBar()->allowedAreas(), Qt::AllToolBarAreas);
    frame()->addToolBar(Qt::LeftToolBarArea, frame()->toolBar());
    QCOMPARE(frame()->toolBarArea(frame()->toolBar()), Qt::LeftToolBarArea);
  }

  // The status bar holds the message pane and then the game's state, and
  // no empty boxes beside them.
  void statusBarPanes() {
    // Only labels that sit directly in the status bar are taken, so one nested in another widget
    // would not be counted. The list is compared in order, the message pane first.
    const QList<QLabel*> panes =
        frame()->statusBar()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(panes, QList<QLabel*>({frame()->messagePane(), frame()->gameStatus()}));
    QVERIFY(frame()->messagePane()->geometry().right() < frame()->gameStatus()->geometry().left());
  }

  // The owner is checked too, because a box without one would not stay in front of the window.
  void aboutBox() {
    BoxAnswerer answers;
    menuCommand(cmd::appAbout);
    QCOMPARE(answers.boxes.size(), 1);
    QCOMPARE(answers.boxes[0].caption, QString("Info über Kavanto"));
    QCOMPARE(answers.boxes[0].text, QString("Kavanto, Version 1.0"));
    QCOMPARE(answers.boxes[0].buttons, 1);
    QCOMPARE(answers.boxes[0].button, QString("OK"));
    QVERIFY(answers.boxes[0].pictured);
    QCOMPARE(answers.boxes[0].owner, frame());
  }

  void fatalErrorBoxIsShownByTheHook_data() {
    QTest::addColumn<bool>("window");
    QTest::newRow("with the main window") << true;
    QTest::newRow("before the main window exists") << false;
  }

  // Calls the hook as a fatal error would, once with the window and once without any application
  // object. The message has to come through unchanged in both cases, with the window as the box's
  // owner only if there is one.
  void fatalErrorBoxIsShownByTheHook() {
    QFETCH(bool, window);
    // As at start-up, when the document is made before the window.
    QtMessageBoxService earlyBoxes;
    // Both services are declared outside the block below because the installed pointers are still
    // used when the hook runs.
    QtCursorService earlyCursors;
    if (!window) {
      // The running application goes first, and only then do the test's own services take its
      // place, so that it cannot remove them on its way out.
      app_.reset();
      installQtServices(&earlyBoxes, &earlyCursors, true);
    }
    BoxAnswerer answers;
    GetFatalErrorHook()("memory allocation error (newmoves)");
    // Taken out again before any check: a failed check leaves the function, and the services must
    // not stay installed once these local objects are gone.
    if (!window) uninstallQtServices();
    QCOMPARE(answers.boxes.size(), 1);
    QCOMPARE(answers.boxes[0].caption, QString("Error!"));
    QCOMPARE(answers.boxes[0].buttons, 1);
    QCOMPARE(answers.boxes[0].owner, window ? static_cast<QWidget*>(frame()) : nullptr);
    QCOMPARE(answers.boxes[0].text, QString("memory allocation error (newmoves)"));
  }

  // Follows one save from the dialog to the title, the menu and the stored list, then restarts the
  // application to see what is kept.
  void saveAsNamesTheWindowAndTheRecentList() {
    BoxAnswerer answers;
    const QString path = home_.filePath("partie.sgf");
    // "Speichern" of an untitled document asks for a name; the test gives it.
    answers.fileName = path;
    key(Qt::Key_S);
    QCOMPARE(answers.fileDialogs, QStringList({"Speichern unter"}));
    // The toolkit's own texts in the dialog are German as well.
    QVERIFY2(answers.fileDialogButtons.contains("Abbrechen"),
             qPrintable(answers.fileDialogButtons.join(", ")));
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(shownTitle(), QString("partie.sgf - Kavanto"));
    QCOMPARE(app_->recentFiles(), QStringList({path}));
    // The ninth index is the place of the "Letzte Datei" placeholder in the file menu, which the
    // first recent file now fills. "&1" makes the digit its access key.
    QCOMPARE(itemTexts(frame()->popup("&Datei")).at(9), QString("&1 " + path));
    std::unique_ptr<QSettings> s(CKavantoApp::createFrameworkSettings());
    QCOMPARE(s->value("Recent File List/File1").toString(), path);
    QCOMPARE(answers.boxes.size(), 0);

    // Kept across runs, at most four, newest first.
    app_.reset();
    // Stands for the next run of the program. The settings are not cleared in between, as init()
    // would do, so the list can only come from the store.
    start();
    QCOMPARE(app_->recentFiles(), QStringList({path}));
    // With the first file this makes six saves for four places: p1 and partie.sgf drop out and p5
    // stands first. Saved directly and not through the dialog, the names get no suffix.
    for (int i = 1; i <= 5; ++i) QVERIFY(app_->SaveDocumentFile(home_.filePath(QString("p%1").arg(i))));
    QCOMPARE(app_->recentFiles(),
             QStringList({home_.filePath("p5"), home_.filePath("p4"), home_.filePath("p3"),
                          home_.filePath("p2")}));
    // Counting from fileMru1 to the fourth entry needs the ids of the recent files to follow one
    // another.
    QVERIFY(shownInMenu(cmd::fileMru1 + 3).enabled);
  }

  // Game files first in the filter; a name without a suffix gets ".sgf";
  // the next dialog starts in the folder the last one used.
  void fileDialogsOfferGameFilesAndKeepTheFolder() {
    BoxAnswerer answers;
    QDir(home_.path()).mkdir("partien");
    answers.fileName = home_.filePath("partien/ohne");
    // The first dialog. The name it is given has no suffix, and the folder it saves into is the
    // one the next dialog has to offer.
    frame()->executeCommand(cmd::fileSaveAs);
    QCOMPARE(answers.fileDialogFilters,
             QStringList({"Kavanto-Partien (*.sgf)", "Alle Dateien (*)"}));
    QVERIFY(QFileInfo::exists(home_.filePath("partien/ohne.sgf")));
    QCOMPARE(shownTitle(), QString("ohne.sgf - Kavanto"));
    answers.fileName = home_.filePath("partien/ohne.sgf");
    key(Qt::Key_O);
    QCOMPARE(answers.fileDialogs, QStringList({"Speichern unter", "Öffnen"}));
    // Index 1 is the second dialog, the one for opening; the folder is taken over from saving to
    // opening.
    QCOMPARE(answers.fileDialogFolders.value(1), home_.filePath("partien"));
    QCOMPARE(answers.fileDialogFilters,
             QStringList({"Kavanto-Partien (*.sgf)", "Alle Dateien (*)"}));
    // A folder the save could not write into, or a file that would not
    // open, is not where the next dialog starts: such a folder may be one
    // the dialog cannot even list without blocking, as /proc.
    answers.fileName = home_.filePath("fehlt/partie.sgf");
    // The third dialog: the folder "fehlt" does not exist, so the save fails with the first box.
    frame()->executeCommand(cmd::fileSaveAs);
    QCOMPARE(answers.boxes.size(), 1);
    QVERIFY(QDir(home_.path()).mkdir("leer"));
    QFile broken(home_.filePath("leer/kaputt.sgf"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // A well-formed record of a game other than Go, whose number in SGF is GM[1]. It can be read
    // but not opened, so the fourth dialog ends in the second box.
    broken.write("(;FF[4]GM[7])");
    broken.close();
    answers.fileName = broken.fileName();
    key(Qt::Key_O);
    QCOMPARE(answers.boxes.size(), 2);
    answers.fileName = home_.filePath("partien/ohne.sgf");
    key(Qt::Key_O);
    // Index 4 is the fifth dialog, opened after the two failures. It still starts in "partien" and
    // not in "fehlt" or "leer".
    QCOMPARE(answers.fileDialogFolders.value(4), home_.filePath("partien"));
  }

  // The item stays enabled after the file has been deleted, since the loss is noticed only when
  // the file is opened. That attempt reports it and removes the entry, while the document and its
  // title stay.
  void aRecentFileThatIsGoneIsReportedAndDropped() {
    BoxAnswerer answers;
    const QString path = home_.filePath("weg.sgf");
    QVERIFY(app_->SaveDocumentFile(path));
    QVERIFY(QFile::remove(path));
    QVERIFY(shownInMenu(cmd::fileMru1).enabled);
    QVERIFY(frame()->executeCommand(cmd::fileMru1));
    QCOMPARE(answers.boxes.size(), 1);
    QVERIFY(answers.boxes[0].text.contains("weg.sgf"));
    QVERIFY(answers.boxes[0].text.contains("kann nicht geöffnet werden"));
    QVERIFY(app_->recentFiles().isEmpty());
    QCOMPARE(shownTitle(), QString("weg.sgf - Kavanto"));
    QVERIFY(!shownInMenu(cmd::fileMru1).enabled);
  }

  // Saves a game in progress, moves the program to another board and reads the game back.
  void aSavedGameOpensAgain() {
    BoxAnswerer answers;
    menuCommand(cmd::humanVsHuman);
    menuCommand(cmd::newGame);
    click(4, 6);
    click(1, 1);
    // Copied, because the new game below replaces the moves of the current one.
    const std::vector<stone> played = doc().currentGame->moves();
    const QString path = home_.filePath("offen.sgf");
    QVERIFY(app_->SaveDocumentFile(path));
    menuCommand(cmd::startPosition2);
    menuCommand(cmd::newGame);
    // The board is 9 wide now, so the 10 found after opening can only come from the file and not
    // from the chosen start position.
    QCOMPARE(doc().boardSize, 9);

    QVERIFY(app_->OpenDocumentFile(path));
    QCOMPARE(doc().currentGame->moves(), played);
    QCOMPARE(doc().boardSize, 10);
    QVERIFY(doc().running);
    QCOMPARE(doc().lastMove, stone(colour::white, 1, 1));
    QCOMPARE(shownTitle(), QString("offen.sgf - Kavanto"));
    // Play goes on from the position read.
    click(5, 7);
    // (5,7) captures only if both the stones and the side to move were read back correctly. The
    // box counts it as the third move, so the two moves before saving are still counted.
    QCOMPARE(answers.boxes.size(), 1);
    QCOMPARE(answers.boxes[0].text, QString("Schwarz hat im 3. Zug gewonnen."));
  }

  void aBrokenFileIsReportedAndChangesNothing_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no SGF") << QByteArray("kein Spiel") << "keine SGF-Datei";
    QTest::newRow("not square") << QByteArray("(;FF[4]GM[1]SZ[9:7])") << "nicht quadratisch";
    QTest::newRow("empty") << QByteArray() << "keine SGF-Datei";
    // One byte more than 1 MiB: 1,048,577 spaces. The reason has to be the size and not that the
    // contents are no game record.
    QTest::newRow("too large") << QByteArray((1 << 20) + 1, ' ') << "die Datei ist zu groß.";
  }

  // Opens an unusable file while a game is being played. The file has to be judged before the
  // document is touched, so that moves, title and recent list are the same afterwards.
  void aBrokenFileIsReportedAndChangesNothing() {
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);
    BoxAnswerer answers;
    menuCommand(cmd::humanVsHuman);
    menuCommand(cmd::newGame);
    click(4, 6);
    const std::vector<stone> played = doc().currentGame->moves();
    const QString path = home_.filePath("kaputt.sgf");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contents);
    f.close();
    QVERIFY(!app_->OpenDocumentFile(path));
    QCOMPARE(answers.boxes.size(), 1);
    // The start of the text is the same for each row and names the file; the reason from the row
    // follows it.
    QVERIFY2(answers.boxes[0].text.startsWith("Die Datei „kaputt.sgf“ kann nicht geöffnet werden: "),
             qPrintable(answers.boxes[0].text));
    QVERIFY2(answers.boxes[0].text.contains(reason), qPrintable(answers.boxes[0].text));
    QCOMPARE(doc().currentGame->moves(), played);
    QVERIFY(doc().running);
    // The game played stays unsaved, and the title still says so.
    QCOMPARE(shownTitle(), QString("Unbenannt* - Kavanto"));
    QVERIFY(app_->recentFiles().isEmpty());
  }

  // The new name must be taken over only after the save has worked: title and recent list stay as
  // they were before.
  void aFailedSaveIsReportedAndKeepsTheName() {
    BoxAnswerer answers;
    QVERIFY(!app_->SaveDocumentFile(home_.filePath("kein/ordner/x.sgf")));
    QCOMPARE(answers.boxes.size(), 1);
    QVERIFY(answers.boxes[0].text.contains("kann nicht gespeichert werden"));
    QCOMPARE(shownTitle(), QString("Unbenannt - Kavanto"));
    QVERIFY(app_->recentFiles().isEmpty());
  }

  // Saving onto a named pipe would replace it by a file; it is refused
  // with the reason, and the pipe stays a pipe.
  void aSaveOntoSomethingNotARegularFileIsRefused() {
    const QString path = home_.filePath("rohr.sgf");
    QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    BoxAnswerer answers;
    QVERIFY(!app_->SaveDocumentFile(path));
    QCOMPARE(answers.boxes.size(), 1);
    QCOMPARE(answers.boxes[0].text,
             QString("Die Datei „rohr.sgf“ kann nicht gespeichert werden: das ist keine "
                     "gewöhnliche Datei."));
    // isFile() is true for regular files only, so this tells the pipe from a file that has
    // replaced it.
    QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
    QVERIFY(app_->recentFiles().isEmpty());
    // Another test creates a pipe of the same name, and mkfifo() fails if something is already
    // there.
    QFile::remove(path);
  }

  // As on a full disk: the write itself fails (here past a size limit, as a
  // full disk would fail it), the game saved before stays whole byte
  // for byte, the box names the file and the reason, and the game still
  // counts as unsaved.
  void aSaveThatFailsWhileWritingKeepsTheOldFile() {
    BoxAnswerer answers;
    menuCommand(cmd::humanVsHuman);
    menuCommand(cmd::newGame);
    click(4, 6);
    const QString path = home_.filePath("alt.sgf");
    QVERIFY(app_->SaveDocumentFile(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    const QStringList recentBefore = app_->recentFiles();
    // A second move makes the new contents differ from the saved ones, so the comparison at the
    // end can tell a kept file from a rewritten one.
    click(1, 1);
    doc().SetModifiedFlag(true);
    {
      // Strg+S, as the user saves; the box is answered before the key returns.
      const FileSizeLimit limit(16);
      // The limit lives only as long as this block. The save is the one step meant to fail, and
      // the checks after it run without the limit.
      key(Qt::Key_S);
    }
    QCOMPARE(answers.boxes.size(), 1);
    QCOMPARE(answers.boxes[0].text,
             QString("Die Datei „alt.sgf“ kann nicht gespeichert werden: die Datei wird zu groß."));
    QVERIFY(doc().IsModified());
    QCOMPARE(app_->recentFiles(), recentBefore);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    // The pattern and the Hidden filter also find a temporary file named after the game, so a
    // failed save may not leave one behind.
    QCOMPARE(QDir(home_.path()).entryList({"*alt.sgf*"}, QDir::Files | QDir::Hidden | QDir::System),
             QStringList{"alt.sgf"});
  }

  // A named pipe would block a reader until something writes into it: it is
  // refused at once, as any file that cannot be read.
  void aNamedPipeIsRefusedWithoutWaiting() {
    const QString path = home_.filePath("rohr.sgf");
    QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    // Should the open block after all, a writer comes after a while and
    // ends the wait, so that the test fails instead of hanging. It gets in
    // only while a reader has the pipe open.
    std::atomic<bool> readerWaited{false};
    // Set by the second thread and read only after join(), when its final value is certain.
    std::thread unblock([&] {
      std::this_thread::sleep_for(std::chrono::seconds(5));
      // Opening a pipe for writing with O_NONBLOCK fails at once when nobody is reading. A valid
      // descriptor therefore proves that the program was still waiting, and closing it gives that
      // reader the end of the file.
      const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
      readerWaited = fd >= 0;
      if (fd >= 0) ::close(fd);
    });
    BoxAnswerer answers;
    const bool opened = app_->OpenDocumentFile(path);
    // Joined before the first check: a failed QVERIFY returns from the function, and destroying a
    // thread that is still joinable ends the whole process. For the same reason the result of
    // opening is only stored above. The test therefore takes at least the five seconds of the
    // thread's wait.
    unblock.join();
    QVERIFY(!opened);
    QVERIFY(!readerWaited);
    QTRY_COMPARE_WITH_TIMEOUT(answers.boxes.size(), 1, slow);
    QCOMPARE(
        answers.boxes[0].text,
        QString("Die Datei „rohr.sgf“ kann nicht geöffnet werden: sie kann nicht gelesen werden."));
    QFile::remove(path);
  }

  // An unreadable settings file is said to be so once, when the window
  // comes up, and is still as it was when the program ends.
  void anUnreadableSettingsFileIsReportedOnceAndKept() {
    // The application from init() ends first, since it could otherwise write its settings after
    // the pipe has been put in their place.
    app_.reset();
    const QString file = home_.filePath("kavanto.ini");
    QFile::remove(file);
    QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
    BoxAnswerer answers;
    start();
    QTRY_COMPARE_WITH_TIMEOUT(answers.boxes.size(), 1, slow);
    QCOMPARE(answers.boxes[0].text,
             "Die Einstellungen in „" + file +
                 "“ können nicht gelesen werden: das ist keine gewöhnliche Datei. Es "
                 "gelten die Voreinstellungen; Änderungen werden nicht gespeichert.");
    QCOMPARE(answers.boxes[0].owner, frame());
    // Changes a setting so that there is something to save at the end. The changed value must
    // neither replace the pipe nor bring up a second box.
    menuCommand(cmd::startPosition2);
    // Called here and not left to cleanup(), so that the box list and the pipe can be checked
    // after the program has ended.
    app_->ExitInstance();
    QCOMPARE(answers.boxes.size(), 1);
    QVERIFY(QFileInfo(file).exists() && !QFileInfo(file).isFile());
    // Makes room again for a regular settings file in the tests that follow.
    QFile::remove(file);
  }

  // A settings file that cannot be written is said to be so as the program ends.
  void settingsThatCannotBeWrittenAreReportedAtTheEnd() {
    // A regular file stands where the path needs a folder, so the settings file below it cannot be
    // created, whatever rights the user has.
    const QString blocked = home_.filePath("blockiert");
    QFile plain(blocked);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    setSettingsLocation(std::filesystem::path(blocked.toStdString()) / "kavanto.ini");
    BoxAnswerer answers;
    menuCommand(cmd::startPosition2);
    app_->ExitInstance();
    // The location is global and outlives this test. It is put back before the checks, because a
    // failed one leaves the function and the tests after it would then write to the blocked path.
    setSettingsLocation(std::filesystem::path(home_.filePath("kavanto.ini").toStdString()));
    QFile::remove(blocked);
    QCOMPARE(answers.boxes.size(), 1);
    QCOMPARE(answers.boxes[0].text,
             "Die Einstellungen können nicht in „" + blocked +
                 "/kavanto.ini“ gespeichert werden: ein Teil des Pfades ist kein "
                 "Ordner. Die Änderungen dieses Laufs gehen verloren.");
  }

  void exitDestroysTheDocumentSoTheSettingsAreWritten_data() {
    QTest::addColumn<bool>("viaMenu");
    QTest::newRow("Beenden") << true;
    QTest::newRow("closing the window") << false;
  }

  // Both ways out of the program have to end in the same state: document and view destroyed and
  // the settings on disk.
  void exitDestroysTheDocumentSoTheSettingsAreWritten() {
    QFETCH(bool, viaMenu);
    menuCommand(cmd::startPosition2);
    menuCommand(cmd::newGame);
    // A QPointer becomes null when its object is deleted, so it can still be asked about the view
    // after the window is gone.
    QPointer<CKavantoView> v = view();
    if (viaMenu)
      menuCommand(cmd::appExit);
    else
      frame()->close();
    // Closing finishes in the event loop, so the document is still there for a moment after the
    // command returns.
    QTRY_VERIFY_WITH_TIMEOUT(!app_->document(), slow);
    QVERIFY(!v);
    const KavantoSettings s = readSettings(settingsPath());
    // Read from the file and not from the program. Start position 2 brings its 9 x 9 board with
    // it, so both values have to be there.
    QCOMPARE(s.startPos, 2);
    QCOMPARE(s.boardSize, 9);
  }

  // The program itself, as a child in an empty folder.
  void programStartAndEnd_data() {
    // In these rows the exit status is 0 for success, 1 when the work could not be done and 2 when
    // the command line itself is wrong.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("pictures");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing pictures")
        << QStringList() << false << 1 << "holz2.bmp: Cannot load Bitmap file";
    QTest::newRow("unknown option")
        << QStringList({"--bunt"}) << true << 2 << "unbekannte Option --bunt";
    QTest::newRow("printing a missing game file")
        << QStringList({"--print-pdf", "brett.pdf", "fehlt.sgf"}) << true << 1
        << "kann nicht geöffnet werden";
    QTest::newRow("print to PDF") << QStringList({"--print-pdf", "brett.pdf"}) << true << 0 << "";
    QTest::newRow("print without pictures")
        << QStringList({"--print-pdf", "brett.pdf"}) << false << 1
        << "bmtrans.bmp: Cannot load Bitmap file";
    QTest::newRow("print to an unwritable place")
        << QStringList({"--print-pdf", "kein/ordner/brett.pdf"}) << true << 1
        << "kann nicht geschrieben werden";
    // A named pipe would block the PDF writer until something reads it.
    QTest::newRow("print to a named pipe")
        << QStringList({"--print-pdf", "rohr.pdf"}) << true << 1
        << "rohr.pdf kann nicht geschrieben werden: das ist keine gewöhnliche Datei";
    QTest::newRow("print without a printer")
        << QStringList({"--print"}) << true << 1 << "kein Drucker eingerichtet";
    QTest::newRow("print to both")
        << QStringList({"--print", "--print-pdf", "brett.pdf"}) << true << 2
        << "schließen einander aus";
  }

  // Each row gets a temporary folder of its own, which is the child's working directory, so
  // relative names such as "brett.pdf" end up there and vanish with it.
  void programStartAndEnd() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, pictures);
    QFETCH(int, status);
    QFETCH(QString, message);
    QTemporaryDir folder;
    QProcess child;
    child.setWorkingDirectory(folder.path());
    QProcessEnvironment env = childEnvironment(folder.path());
    // A print server that is not there: no printer, whatever this machine has.
    env.insert("CUPS_SERVER", folder.filePath("cups.sock"));
    // The path is relative to the child's working directory, the empty folder, so no picture can
    // be found there.
    if (!pictures) env.insert("KAVANTO_PICTURE_PATH", ".");
    // The pipe has to be there before the child starts, as it stands for a target that already
    // exists.
    if (arguments.contains("rohr.pdf"))
      QVERIFY(::mkfifo(QFile::encodeName(folder.filePath("rohr.pdf")).constData(), 0600) == 0);
    child.setProcessEnvironment(env);
    child.start(KAVANTO_BINARY, arguments);
    // The wait is limited, so a child that blocks, for instance on the pipe, fails the test
    // instead of holding it up.
    QVERIFY(child.waitForFinished(slow));
    const QString err = QString::fromUtf8(child.readAllStandardError());
    // Checked before the exit code, which has no meaning after a crash.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == status, qPrintable(err));
    QVERIFY2(err.contains(message), qPrintable(err));
    if (!pictures && arguments.isEmpty()) {
      // Every picture is tried in order, each reported on its own.
      QVERIFY(err.indexOf("holz2.bmp:") < err.indexOf("white.bmp:"));
      // With the order checked above, this shows that loading goes on after the first missing
      // picture instead of stopping there.
      QVERIFY(err.contains("bmtrans.bmp: Cannot load Bitmap file"));
    }
    // Holds in both directions: a successful print leaves the file, and a failed one leaves
    // nothing under that name.
    QCOMPARE(QFileInfo::exists(folder.filePath("brett.pdf")), arguments.contains("brett.pdf") && status == 0);
    if (arguments.value(0) == "--print-pdf" && status == 0) {
      QFile pdf(folder.filePath("brett.pdf"));
      QVERIFY(pdf.open(QIODevice::ReadOnly));
      // A PDF file begins with these five bytes, so an empty file or one of another kind is not
      // accepted.
      QVERIFY(pdf.read(5) == "%PDF-");
    }
  }

  // Printing a 10 x 10 game while start position 2 (9 x 9) is chosen: the
  // settings file and the recent-file list stay byte for byte as they were.
  void printingFromTheCommandLineChangesNoSetting() {
    QTemporaryDir folder;
    // The line ends are written out as CR LF and the file is opened without text mode, so even a
    // rewrite with the same values but other line ends would be noticed.
    const QByteArray ini = "[Setup]\r\nboardSize=9\r\nstartPos=2\r\ngameType=1\r\n";
    QFile settings(folder.filePath("kavanto.ini"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(ini);
    settings.close();
    QFile game(folder.filePath("zehn.sgf"));
    QVERIFY(game.open(QIODevice::WriteOnly));
    // The record's board is 10 wide and the setting says 9. If opening the game changed the
    // settings and they were saved, the comparison below would fail.
    game.write("(;GM[1]FF[4]SZ[10])");
    game.close();
    QProcess child;
    child.setWorkingDirectory(folder.path());
    child.setProcessEnvironment(childEnvironment(folder.path()));
    child.start(KAVANTO_BINARY, {"--print-pdf", "brett.pdf", "zehn.sgf"});
    QVERIFY(child.waitForFinished(slow));
    QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(settings.readAll(), ini);
    // Lists files only, sorted by name, so any extra file the child leaves in the folder shows up.
    const QStringList written = QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot);
    QCOMPARE(written, QStringList({"brett.pdf", "kavanto.ini", "zehn.sgf"}));
    // Checked separately, because a folder of this name would not appear in a list of files.
    QVERIFY(!QFileInfo::exists(folder.filePath("kavanto")));
  }
};

// The application object has to exist before any widget, and it outlives the test object, which is
// declared after it and so destroyed before it.
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // Tests close the window and start a new one within the same process. Without this, closing the
  // last window would tell the application to quit in the middle of the run.
  QApplication::setQuitOnLastWindowClosed(false);
  MainWindowTest test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "main_window_qtest.moc"
