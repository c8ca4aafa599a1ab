// A game that is over stays as it ended, from every way in: the menu, the
// keys, the toolbar and the board; switching training off ends its game.
#include <QFile>
#include <QMenu>
#include <QtTest>
#include <functional>

#include "document/command_ids.h"
#include "window_fixture.h"

Q_DECLARE_METATYPE(std::function<void()>)

class FinishedGameTest : public QObject, WindowFixture {
  Q_OBJECT

  QString status() { return frame()->gameStatus()->text(); }
  int nmoves() { return doc().currentGame->nmoves(); }

  // What the user sees of a command in its menu just after the menu opened.
  bool enabledInMenu(int id) {
    QAction* item = frame()->menuAction(id);
    auto* menu = qobject_cast<QMenu*>(item->parent());
    menu->popup(QPoint(0, 0));
    const bool enabled = item->isEnabled();
    menu->hide();
    return enabled;
  }

  QByteArray saved(const QString& name) {
    const QString path = home_.filePath(name);
    if (!app_->SaveDocumentFile(path)) return {};
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

 private slots:
  void initTestCase() { useOwnFolders(); }
  void init() {
    forgetSettings();
    start();
    menuCommand(cmd::startPosition1);
    menuCommand(cmd::humanVsHuman);
    key(Qt::Key_N);
  }
  void cleanup() { app_.reset(); }

  void nothingChangesTheGameAfterItsEnd_data() {
    QTest::addColumn<std::function<void()>>("end");
    QTest::addColumn<int>("boxes");  // opened by the end
    QTest::newRow("a capture") << std::function<void()>([this] {
      click(4, 6);
      click(1, 1);
      click(5, 7);  // takes white's (5,6)
    }) << 1;
    QTest::newRow("two passes") << std::function<void()>([this] {
      key(Qt::Key_P);
      key(Qt::Key_P);
    }) << 1;
    QTest::newRow("Aufgabe") << std::function<void()>([this] {
      click(4, 6);
      menuCommand(cmd::resign);  // white gives up, asked first
    }) << 2;
  }
  void nothingChangesTheGameAfterItsEnd() {
    QFETCH(std::function<void()>, end);
    QFETCH(int, boxes);
    BoxAnswerer answers;
    answers.answers = {"Aufgeben"};
    end();
    QVERIFY(!doc().running);
    QTRY_COMPARE(answers.boxes.size(), boxes);
    const QString result = status();
    const QByteArray file = saved("ende.sgf");
    QVERIFY(file.contains("RE["));
    const int moves = nmoves();

    for (int id : {int(cmd::pass), int(cmd::resign), int(cmd::suggestMove)})
      QVERIFY2(!enabledInMenu(id), qPrintable(QString::number(id)));
    QVERIFY(enabledInMenu(cmd::undoMove));
    key(Qt::Key_P);
    // Even a button the toolbar has not greyed yet passes no more.
    frame()->toolbarAction(cmd::pass)->setEnabled(true);
    frame()->toolbarAction(cmd::pass)->trigger();
    menuCommand(cmd::resign);
    click(10, 10);
    QTest::qWait(250);  // ticks of the turn timer

    QCOMPARE(nmoves(), moves);
    QVERIFY(!doc().running);
    QCOMPARE(answers.boxes.size(), boxes);
    QCOMPARE(status(), result);
    QCOMPARE(saved("ende.sgf"), file);
    // Taking back reopens the game, as before.
    key(Qt::Key_Z);
    QVERIFY(doc().running);
  }

  // Return at the resignation question is the answer that loses nothing.
  void returnAtTheResignationQuestionPlaysOn() {
    BoxAnswerer answers;
    answers.pressReturn = true;
    click(4, 6);
    const int moves = nmoves();
    menuCommand(cmd::resign);
    QCOMPARE(answers.boxes.size(), 1);
    QCOMPARE(answers.boxes[0].defaultButton, QString("Weiterspielen"));
    QVERIFY(doc().running);
    QCOMPARE(nmoves(), moves);
  }

  // The training's game is the computer's: no undo while it runs. Switched
  // off, training stops its game without a result; the next game is again
  // between computers.
  void stoppingTrainingStopsItsGame() {
    BoxAnswerer answers;
    menuCommand(cmd::autoTraining);
    QTRY_VERIFY_WITH_TIMEOUT(nmoves() > 5, slow);
    QVERIFY(!enabledInMenu(cmd::undoMove));
    menuCommand(cmd::autoTraining);
    QVERIFY(!doc().running);
    const int moves = nmoves();
    QTest::qWait(500);  // ticks of the turn timer
    QCOMPARE(nmoves(), moves);
    QTRY_COMPARE(status(), QString("Ohne Ergebnis: Training beendet (Zug %1)").arg(moves - 4));
    QVERIFY(app_->route().state(cmd::computerVsComputer).checked);
    QVERIFY(!app_->route().state(cmd::autoTraining).checked);
    QCOMPARE(answers.boxes.size(), 0);
    key(Qt::Key_N);
    QTRY_VERIFY_WITH_TIMEOUT(nmoves() > 5 || !doc().running, slow);
  }
};

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  FinishedGameTest test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "finished_game_qtest.moc"
