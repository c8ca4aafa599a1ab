// Nothing a player did is lost: the save question before a game is
// replaced or the window closes, and a game file on the command line that
// cannot be opened.
#include <QtTest>
#include <functional>

#include "document/command_ids.h"
#include "shell/resources.h"
#include "window_fixture.h"

Q_DECLARE_METATYPE(std::function<void()>)

namespace {
const QString question = QStringLiteral("Die Partie „Unbenannt“ wurde geändert.\nMöchten Sie die Änderungen speichern?");
}

class SavingTest : public QObject, WindowFixture {
  Q_OBJECT

  // Two humans, two moves: a game worth a question.
  void playTwoMoves() {
    menuCommand(cmd::humanVsHuman);
    key(Qt::Key_N);
    click(4, 6);
    click(1, 1);
    QCOMPARE(doc().currentGame->nmoves(), 6);
  }

  bool windowGone() {
    QTest::qWait(1);  // the window goes on the next turn of the event loop
    return !app_->frame();
  }

 private slots:
  void initTestCase() { useOwnFolders(); }
  void init() {
    forgetSettings();
    start();
  }
  void cleanup() { app_.reset(); }

  // Each way of throwing the game away, with each answer: "Speichern" writes
  // the game under the name given and goes on, "Verwerfen" goes on without
  // a file, "Abbrechen" keeps game and window as they were.
  void eachWayOfLeavingAGameAsks_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("command");  // 0: the window's close button
    for (const char* answer : {"Speichern", "Verwerfen", "Abbrechen"}) {
      QTest::addRow("close, %s", answer) << QString(answer) << 0;
      QTest::addRow("Beenden, %s", answer) << QString(answer) << int(cmd::appExit);
      QTest::addRow("Neues Spiel, %s", answer) << QString(answer) << int(cmd::newGame);
      QTest::addRow("Öffnen, %s", answer) << QString(answer) << int(cmd::fileOpen);
    }
  }
  void eachWayOfLeavingAGameAsks() {
    QFETCH(QString, answer);
    QFETCH(int, command);
    // A game of one move to open, saved beforehand.
    const QString other = home_.filePath("andere.sgf");
    menuCommand(cmd::humanVsHuman);
    key(Qt::Key_N);
    click(2, 2);
    QVERIFY(app_->SaveDocumentFile(other));
    key(Qt::Key_N);  // saved: no question
    playTwoMoves();

    BoxAnswerer answers;
    answers.answers = {answer};
    const QString saved = home_.filePath("gerettet.sgf");
    QFile::remove(saved);  // an earlier row's: the dialog would ask to replace it
    // When saving, the save dialog comes first and the open dialog gets the
    // same name, so the game opened is the one just saved.
    answers.fileName = answer == "Speichern" ? saved : other;
    if (command == 0)
      frame()->close();
    else if (command == cmd::fileOpen)
      key(Qt::Key_O);
    else
      menuCommand(command);
    QCOMPARE(answers.boxes.size(), 1);
    QCOMPARE(answers.boxes[0].caption, QString("Kavanto"));
    QCOMPARE(answers.boxes[0].text, question);
    QCOMPARE(answers.boxes[0].buttons, 3);
    QCOMPARE(answers.boxes[0].owner, static_cast<QWidget*>(frame()));

    QCOMPARE(QFileInfo::exists(saved), answer == "Speichern");
    const bool leaves = command == 0 || command == cmd::appExit;
    if (answer == "Abbrechen") {
      QVERIFY(!windowGone());
      QCOMPARE(doc().currentGame->nmoves(), 6);
      QVERIFY(doc().IsModified());
      QVERIFY(answers.fileDialogs.isEmpty());
      return;
    }
    if (leaves) {
      QVERIFY(windowGone());
      return;
    }
    QVERIFY(!windowGone());
    QVERIFY(!doc().IsModified());
    if (command == cmd::newGame) QCOMPARE(doc().currentGame->nmoves(), 4);
    if (command == cmd::fileOpen && answer == "Verwerfen") QCOMPARE(doc().currentGame->nmoves(), 5);
    if (command == cmd::fileOpen && answer == "Speichern") QCOMPARE(doc().currentGame->nmoves(), 6);
  }

  // A save that does not happen (the dialog cancelled) throws nothing away.
  void aCancelledSaveDialogKeepsTheGame() {
    playTwoMoves();
    BoxAnswerer answers;
    answers.answers = {"Speichern"};
    // No file name: the answerer leaves the dialog to us.
    QTimer cancel;
    connect(&cancel, &QTimer::timeout, [] {
      if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    cancel.start(10);
    key(Qt::Key_N);
    QCOMPARE(answers.boxes.size(), 1);
    QCOMPARE(doc().currentGame->nmoves(), 6);
    QVERIFY(doc().IsModified());
  }

  // Nothing to lose, no question: a fresh game, a saved one, a game
  // between computers, a training game.
  void noQuestion_data() {
    QTest::addColumn<std::function<void()>>("prepare");
    QTest::newRow("a new game") << std::function<void()>([this] {
      menuCommand(cmd::humanVsHuman);
      key(Qt::Key_N);
    });
    QTest::newRow("saved") << std::function<void()>([this] {
      playTwoMoves();
      QVERIFY(app_->SaveDocumentFile(home_.filePath("s.sgf")));
    });
    QTest::newRow("computer against computer") << std::function<void()>([this] {
      playTwoMoves();
      menuCommand(cmd::computerVsComputer);
    });
    QTest::newRow("training") << std::function<void()>([this] {
      playTwoMoves();
      menuCommand(cmd::autoTraining);
    });
  }
  void noQuestion() {
    QFETCH(std::function<void()>, prepare);
    BoxAnswerer answers;
    prepare();
    const int before = answers.boxes.size();
    frame()->close();
    QVERIFY(windowGone());
    QCOMPARE(answers.boxes.size(), before);
  }

  // The window opens, the box explains in front of it, and the player
  // carries on with a new game.
  void aGameFileOnTheCommandLineThatCannotBeOpened() {
    app_.reset();
    BoxAnswerer answers;
    app_ = std::make_unique<CKavantoApp>();
    QVERIFY(app_->InitInstance({home_.filePath("fehlt.sgf")}));
    QCOMPARE(answers.boxes.size(), 1);
    QCOMPARE(answers.boxes[0].text,
             QString("Die Datei „fehlt.sgf“ kann nicht geöffnet werden: sie ist nicht vorhanden."));
    QCOMPARE(answers.boxes[0].owner, static_cast<QWidget*>(frame()));
    QVERIFY(frame()->isVisible());
    QVERIFY(!doc().currentGame);
    menuCommand(cmd::humanVsHuman);
    key(Qt::Key_N);
    click(4, 6);
    QCOMPARE(doc().currentGame->nmoves(), 5);
  }
};

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  SavingTest test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}
#include "saving_qtest.moc"
