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
const QString nextTypeNotice = QStringLiteral("Spieltyp ab nächster Partie");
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

  // The human's move on the first point free for it.
  void playAnywhere() {
    const std::uint8_t mover = doc().HumanColor();
    for (int x = 1; x <= doc().boardSize; ++x)
      for (int y = 1; y <= doc().boardSize; ++y)
        if (doc().currentGame->current().at(x, y) == colour::empty &&
            doc().currentGame->outcome(stone(mover, x, y)) == MoveOutcome::none) {
          click(x, y);
          return;
        }
    QFAIL("no point to play");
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
  // between computers, a training game, a game without moves.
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
      menuCommand(cmd::computerVsComputer);
      key(Qt::Key_N);
      QTRY_VERIFY_WITH_TIMEOUT(doc().currentGame->nmoves() >= 6, slow);
    });
    QTest::newRow("training") << std::function<void()>([this] {
      playTwoMoves();
      menuCommand(cmd::autoTraining);
    });
    QTest::newRow("every move taken back") << std::function<void()>([this] {
      playTwoMoves();
      key(Qt::Key_Z);
      key(Qt::Key_Z);
      QCOMPARE(doc().currentGame->nmoves(), 4);
      QVERIFY(doc().IsModified());
    });
    QTest::newRow("resigned at move 0") << std::function<void()>([this] {
      menuCommand(cmd::humanVsComputer);
      key(Qt::Key_N);
      menuCommand(cmd::resign);
      QVERIFY(!doc().running);
      QVERIFY(doc().IsModified());
    });
  }
  void noQuestion() {
    QFETCH(std::function<void()>, prepare);
    BoxAnswerer answers;
    answers.answers = {"Aufgeben", "Verwerfen"};
    prepare();
    const int before = answers.boxes.size();
    frame()->close();
    QVERIFY(windowGone());
    QCOMPARE(answers.boxes.size(), before);
  }

  // A game a person has played in stays theirs when another game type is
  // chosen: the type waits for the next game, the status bar says so until
  // then, and the game is asked about before it goes.
  void aGameTypeChosenDuringAPersonsGameWaits_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("finished");
    QTest::newRow("Mensch gegen Computer, running") << int(cmd::humanVsComputer) << false;
    QTest::newRow("Computer gegen Mensch, finished") << int(cmd::computerVsHuman) << true;
  }
  void aGameTypeChosenDuringAPersonsGameWaits() {
    QFETCH(int, type);
    QFETCH(bool, finished);
    BoxAnswerer answers;
    answers.answers = {"Aufgeben", "Verwerfen"};
    menuCommand(type);
    key(Qt::Key_N);
    QTRY_VERIFY_WITH_TIMEOUT(doc().HumanColor() != colour::empty, slow);
    const int before = doc().currentGame->nmoves();
    playAnywhere();
    QTRY_COMPARE_WITH_TIMEOUT(doc().currentGame->nmoves(), before + 2, slow);
    QTRY_VERIFY_WITH_TIMEOUT(doc().HumanColor() != colour::empty, slow);
    if (finished) {
      menuCommand(cmd::resign);
      QVERIFY(!doc().running);
    }
    const int moves = doc().currentGame->nmoves();
    const int boxes = answers.boxes.size();
    const QString status = frame()->gameStatus()->text();

    menuCommand(cmd::computerVsComputer);
    QVERIFY(doc().commands().state(cmd::computerVsComputer).checked);
    QCOMPARE(frame()->gameStatus()->text(), status + " – " + nextTypeNotice);
    QTest::qWait(500);  // five ticks: the computer would have moved by now
    QCOMPARE(doc().currentGame->nmoves(), moves);
    QVERIFY(doc().HumanColor() != colour::empty || finished);
    // The game's own type chosen again: nothing waits.
    menuCommand(type);
    QCOMPARE(frame()->gameStatus()->text(), status);
    menuCommand(cmd::computerVsComputer);

    key(Qt::Key_N);
    QCOMPARE(answers.boxes.size(), boxes + 1);
    QCOMPARE(answers.boxes.last().text, question);
    QCOMPARE(answers.boxes.last().button, QString("Verwerfen"));
    QTRY_VERIFY_WITH_TIMEOUT(doc().currentGame->nmoves() >= 6, slow);  // the computers' game
    QVERIFY(!frame()->gameStatus()->text().contains(nextTypeNotice));
  }

  // Training plays on from the game in the window and then replaces it: a
  // person's game is asked about first, and training starts with a new game.
  void trainingAsksAboutAPersonsGame() {
    playTwoMoves();
    BoxAnswerer answers;
    answers.answers = {"Abbrechen"};
    menuCommand(cmd::autoTraining);
    QCOMPARE(answers.boxes.size(), 1);
    QCOMPARE(answers.boxes[0].text, question);
    QVERIFY(!doc().training);
    QCOMPARE(doc().currentGame->nmoves(), 6);
    QCOMPARE(doc().HumanColor(), colour::black);

    const std::uint64_t games = doc().games();
    answers.answers = {"Verwerfen"};
    menuCommand(cmd::autoTraining);
    QCOMPARE(answers.boxes.size(), 2);
    QVERIFY(doc().training);
    QCOMPARE(doc().games(), games + 1);
  }

  // Saving over the file a game was opened from drops the file's moves that
  // the game no longer holds; there Return keeps everything ("Abbrechen").
  void theDefaultAnswerKeepsTheFilesMoves_data() {
    QTest::addColumn<bool>("takeBack");
    QTest::addColumn<QPoint>("then");  // the point played after; (0, 0): none
    QTest::addColumn<QString>("defaultAnswer");
    QTest::newRow("one move more") << false << QPoint(10, 10) << "Speichern";
    QTest::newRow("one move fewer") << true << QPoint() << "Abbrechen";
    QTest::newRow("another last move") << true << QPoint(10, 1) << "Abbrechen";
  }
  void theDefaultAnswerKeepsTheFilesMoves() {
    QFETCH(bool, takeBack);
    QFETCH(QPoint, then);
    QFETCH(QString, defaultAnswer);
    const QString file = home_.filePath("partie.sgf");
    playTwoMoves();
    QVERIFY(app_->SaveDocumentFile(file));
    key(Qt::Key_N);
    BoxAnswerer answers;
    answers.fileName = file;
    key(Qt::Key_O);
    QCOMPARE(doc().currentGame->nmoves(), 6);
    if (takeBack) key(Qt::Key_Z);
    if (!then.isNull()) click(then.x(), then.y());
    const int moves = doc().currentGame->nmoves();

    answers.pressReturn = true;
    key(Qt::Key_N);
    QCOMPARE(answers.boxes.size(), 1);
    QCOMPARE(answers.boxes[0].defaultButton, defaultAnswer);
    QCOMPARE(
        answers.boxes[0].text,
        defaultAnswer == "Speichern"
            ? QString(
                  "Die Partie „partie.sgf“ wurde geändert.\nMöchten Sie die Änderungen speichern?")
            : QString(
                  "Die Partie „partie.sgf“ wurde geändert.\nBeim Speichern gehen Züge verloren, "
                  "die nur in der Datei stehen.\nMöchten Sie die Änderungen trotzdem speichern?"));
    // Return saved and went on, or kept the game as it was.
    QCOMPARE(doc().currentGame->nmoves(), defaultAnswer == "Speichern" ? 4 : moves);
    QCOMPARE(doc().IsModified(), defaultAnswer != "Speichern");
    answers.pressReturn = false;
    QVERIFY(app_->OpenDocumentFile(file));
    QCOMPARE(doc().currentGame->nmoves(), defaultAnswer == "Speichern" ? 7 : 6);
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
