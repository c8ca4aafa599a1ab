// What the window says about the game: the status bar, the hint, the
// refused suicide, resigning, the coordinates and the rules.
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QtTest>

#include "document/command_ids.h"
#include "search/hint.h"
#include "shell/resources.h"
#include "turns/background_turns.h"
#include "turns/turn_driver.h"
#include "view/kavanto_view.h"
#include "window_fixture.h"

class GameStatusTest : public QObject, WindowFixture {
  Q_OBJECT

  QString status() { return frame()->gameStatus()->text(); }

  void newHumanGame(int type = cmd::humanVsHuman) {
    menuCommand(cmd::startPosition1);
    menuCommand(type);
    key(Qt::Key_N);
  }

  QImage cell(int x, int y) {
    view()->grab();
    return view()->grab(view()->cellRect(x, y)).toImage();
  }

 private slots:
  void initTestCase() { useOwnFolders(); }
  void init() {
    forgetSettings();
    start();
  }
  void cleanup() { app_.reset(); }

  void theStatusBarFollowsTheGame() {
    BoxAnswerer answers;
    QCOMPARE(status(), QString("Neues Spiel: Strg+N"));
    QVERIFY(frame()->gameStatus()->isVisible());
    newHumanGame();
    QCOMPARE(status(), QString("Schwarz am Zug, Zug 1"));
    click(4, 6);
    QCOMPARE(status(), QString("Weiß am Zug, Zug 2"));
    key(Qt::Key_P);
    QCOMPARE(status(), QString("Weiß passt. Schwarz am Zug, Zug 3"));
    key(Qt::Key_Z);
    click(1, 1);
    click(5, 7);  // takes white's (5,6)
    QCOMPARE(status(), QString("Schwarz hat gewonnen: 1 Stein geschlagen (Zug 3)"));
  }

  // The title names the computer's level while it plays, a change of level
  // within the game included.
  void theTitleNamesTheComputersLevel() {
    BoxAnswerer answers;
    menuCommand(cmd::levelHard);
    newHumanGame(cmd::humanVsComputer);
    QCOMPARE(shownTitle(), QString("Unbenannt - Kavanto (Schwer)"));
    menuCommand(cmd::levelMedium);
    QTRY_COMPARE_WITH_TIMEOUT(shownTitle(), QString("Unbenannt - Kavanto (Mittel)"), slow);
    newHumanGame();
    QCOMPARE(shownTitle(), QString("Unbenannt - Kavanto"));
  }

  // At the default size the game's state is never cut off, a long prompt
  // in the message pane beside it (a button under the pointer) included,
  // and its tip holds it whole as well.
  void theStatusIsWholeAtTheDefaultSize_data() {
    QTest::addColumn<std::function<void()>>("play");
    QTest::addColumn<QString>("text");
    QTest::newRow("a resignation") << std::function<void()>([this] {
      newHumanGame(cmd::humanVsComputer);
      menuCommand(cmd::resign);
    }) << QString("Schwarz gibt auf. Weiß hat gewonnen (Zug 0)");
    QTest::newRow("a refused suicide in a long game")
        << std::function<void()>([this] {
             newHumanGame();
             for (int x = 7; x <= 10; ++x)
               for (int y = 7; y <= 10; ++y) click(x, y);
             click(2, 1);
             click(4, 10);
             click(1, 2);
             click(1, 1);
           })
        << QString(
               "Weiß am Zug, Zug 20 – A10 ist Selbstmord eines einzelnen Steins und nicht erlaubt");
  }

  void theStatusIsWholeAtTheDefaultSize() {
    QFETCH(std::function<void()>, play);
    QFETCH(QString, text);
    BoxAnswerer answers;
    answers.answers = {"Aufgeben"};
    QCOMPARE(frame()->size(), QSize(640, 560));
    play();
    QCOMPARE(status(), text);
    QWidget* info = frame()->toolBar()->widgetForAction(frame()->toolbarAction(cmd::appAbout));
    QVERIFY(info);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(info, &enter);
    QCOMPARE(frame()->messagePane()->text(), QString("Zeigt Name und Version des Programms an."));
    // The status bar lays itself out again once its request is delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QLabel* shown = frame()->gameStatus();
    QVERIFY2(shown->contentsRect().width() >= shown->fontMetrics().horizontalAdvance(text),
             qPrintable(QString("%1 of %2 pixels")
                            .arg(shown->contentsRect().width())
                            .arg(shown->fontMetrics().horizontalAdvance(text))));
    QCOMPARE(shown->toolTip(), text);
  }

  // A lone stone without liberties: the click is refused, and the status
  // bar says why and where.
  void aRefusedSuicideSaysSo() {
    newHumanGame();
    click(8, 8);
    click(2, 1);
    click(8, 9);
    click(1, 2);
    click(1, 1);
    QCOMPARE(doc().currentGame->nmoves(), 8);
    QCOMPARE(status(),
             QString("Schwarz am Zug, Zug 5 – A10 ist Selbstmord eines einzelnen Steins und nicht erlaubt"));
    click(9, 9);  // the next move clears it
    QCOMPARE(status(), QString("Weiß am Zug, Zug 6"));
  }

  // The strongest player's point for the human, marked and named, not played.
  void zugvorschlagMarksAndNamesThePoint() {
    newHumanGame(cmd::humanVsComputer);
    menuCommand(cmd::levelVeryEasy);
    const stone expected = hintMove(*doc().currentGame, colour::black, doc().playAgressive != 0,
                                    doc().trainingSets.masterWeights());
    QVERIFY(expected.x >= 1);
    const QImage before = cell(expected.x, expected.y);
    menuCommand(cmd::suggestMove);
    QTRY_COMPARE_WITH_TIMEOUT(view()->hintPoint(), QPoint(expected.x, expected.y), slow);
    QCOMPARE(doc().currentGame->nmoves(), 4);
    QVERIFY(cell(expected.x, expected.y) != before);
    const QString letters = "ABCDEFGHJK";
    QVERIFY2(status().endsWith(QString(" – Zugvorschlag: %1%2")
                                   .arg(letters[expected.x - 1])
                                   .arg(11 - expected.y)),
             qPrintable(status()));
    // The hint goes with the next move; the computer's turn greys the command.
    click(expected.x, expected.y);
    QCOMPARE(view()->hintPoint(), QPoint());
    QCOMPARE(app_->route().state(cmd::suggestMove).enabled,
             doc().HumanColor() != colour::empty && !view()->turns().thinking());
  }

  // The hint is worked out off the window's thread: the window's timers go
  // on firing until the answer is there, and it is the point hintMove gives.
  void zugvorschlagKeepsTheWindowAnswering() {
    newHumanGame(cmd::humanVsComputer);
    click(4, 6);
    QTRY_VERIFY_WITH_TIMEOUT(doc().HumanColor() == colour::black, slow);
    const stone expected = hintMove(*doc().currentGame, colour::black, doc().playAgressive != 0,
                                    doc().trainingSets.masterWeights());
    int ticks = 0, ticksBeforeTheAnswer = -1;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    const auto answered = connect(view(), &CKavantoView::noticeChanged, [&] {
      if (!view()->notice().isEmpty() && ticksBeforeTheAnswer < 0) ticksBeforeTheAnswer = ticks;
    });
    ticker.start(0);
    menuCommand(cmd::suggestMove);
    QVERIFY(view()->turns().hinting());
    QCOMPARE(view()->hintPoint(), QPoint());
    QTRY_VERIFY_WITH_TIMEOUT(!view()->turns().hinting(), slow);
    disconnect(answered);
    QVERIFY2(ticksBeforeTheAnswer > 0, qPrintable(QString::number(ticksBeforeTheAnswer)));
    if (expected.x >= 1) {
      QCOMPARE(view()->hintPoint(), QPoint(expected.x, expected.y));
    } else {
      QCOMPARE(view()->hintPoint(), QPoint());
      QVERIFY2(status().endsWith(" – Zugvorschlag: passen"), qPrintable(status()));
    }
  }

  // A hint asked for one position is not shown in another: a new game or
  // an undo before the answer drops it.
  void zugvorschlagGoesWithTheGameItWasAskedFor_data() {
    QTest::addColumn<int>("command");
    QTest::newRow("Neues Spiel") << int(cmd::newGame);
    QTest::newRow("Zug zurück") << int(cmd::undoMove);
  }
  void zugvorschlagGoesWithTheGameItWasAskedFor() {
    QFETCH(int, command);
    BoxAnswerer answers;  // "Verwerfen" when the new game asks
    newHumanGame();
    click(4, 6);
    menuCommand(cmd::suggestMove);
    QVERIFY(view()->turns().hinting());
    menuCommand(command);
    QTRY_VERIFY_WITH_TIMEOUT(!view()->turns().hinting(), slow);
    QTest::qWait(50);  // anything queued by the answer is through
    QCOMPARE(view()->hintPoint(), QPoint());
    QVERIFY(view()->notice().isEmpty());
    QVERIFY2(!status().contains("Zugvorschlag"), qPrintable(status()));
    QCOMPARE(status(), QString("Schwarz am Zug, Zug 1"));
  }

  void aufgabeAsksAndIsKeptInTheFile() {
    BoxAnswerer answers;
    newHumanGame(cmd::humanVsComputer);
    answers.answers = {"Weiterspielen"};
    menuCommand(cmd::resign);
    QCOMPARE(answers.boxes.size(), 1);
    QCOMPARE(answers.boxes[0].caption, QString("Aufgabe"));
    QVERIFY(doc().running);
    answers.answers = {"Aufgeben"};
    menuCommand(cmd::resign);
    QCOMPARE(answers.boxes.size(), 3);
    QCOMPARE(answers.boxes[2].caption, QString("Spielende"));
    QCOMPARE(answers.boxes[2].text, QString("Schwarz gibt auf. Weiß hat gewonnen."));
    QCOMPARE(status(), QString("Schwarz gibt auf. Weiß hat gewonnen (Zug 0)"));
    const QString path = home_.filePath("aufgegeben.sgf");
    QVERIFY(app_->SaveDocumentFile(path));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().contains("RE[W+R]"));
    newHumanGame();
    QVERIFY(app_->OpenDocumentFile(path));
    QCOMPARE(status(), QString("Schwarz gibt auf. Weiß hat gewonnen (Zug 0)"));
  }

  // On by default, switched from the Ansicht menu, kept between runs; the
  // letters and numbers are drawn beside the board.
  void koordinaten() {
    QVERIFY(view()->showCoordinates());
    newHumanGame();
    const QRect beside(0, view()->originY() - 10, view()->originX() - view()->spacing() / 2 - 1, 20);
    const QImage with = view()->grab(beside).toImage();
    menuCommand(cmd::showCoordinates);
    QVERIFY(!view()->showCoordinates());
    QVERIFY(view()->grab(QRect(0, view()->originY() - 10,
                               view()->originX() - view()->spacing() / 2 - 1, 20))
                .toImage() != with);
    app_.reset();
    start();
    QVERIFY(!view()->showCoordinates());
    QVERIFY(frame()->executeCommand(cmd::showCoordinates));
    QVERIFY(view()->showCoordinates());
  }

  // Off by default, switched from the Ansicht menu, kept between runs: the
  // stone played shows its number, the setup stones none.
  void zugnummern() {
    // As the menu shows it once opened.
    const auto ticked = [this] {
      QAction* item = frame()->menuAction(cmd::showMoveNumbers);
      auto* menu = qobject_cast<QMenu*>(item->parent());
      menu->popup(QPoint(0, 0));
      const bool checked = item->isChecked();
      menu->hide();
      return checked;
    };
    QVERIFY(!view()->showMoveNumbers());
    QVERIFY(!ticked());
    newHumanGame();
    click(3, 3);
    const QImage played = cell(3, 3);
    const QImage setup = cell(5, 5);
    menuCommand(cmd::showMoveNumbers);
    QVERIFY(view()->showMoveNumbers());
    QVERIFY(ticked());
    QVERIFY(cell(3, 3) != played);
    QCOMPARE(cell(5, 5), setup);
    app_.reset();
    start();
    QVERIFY(view()->showMoveNumbers());
    QVERIFY(frame()->executeCommand(cmd::showMoveNumbers));
    QVERIFY(!view()->showMoveNumbers());
    app_.reset();
    start();
    QVERIFY(!view()->showMoveNumbers());
  }

  // Both panels hidden at first, shown from the Ansicht menu, following the
  // game: the computer's reasons name the point it played and the stage
  // that chose it, the list every move, and an undo takes the list back. The
  // searching level explains itself too.
  void begruendungAndPartieverlauf_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("stage");  // the second line, or its start
    QTest::newRow("Sehr einfach") << int(cmd::levelVeryEasy) << "";
    QTest::newRow("Meister") << int(cmd::levelMaster) << "Vorausberechnung: ";
  }
  void begruendungAndPartieverlauf() {
    QFETCH(int, level);
    QFETCH(QString, stage);
    menuCommand(level);
    QVERIFY(frame()->executeCommand(cmd::thinkTime100));  // in a submenu
    QVERIFY(!frame()->reasonsPanel()->isVisible());
    QVERIFY(!frame()->moveListPanel()->isVisible());
    menuCommand(cmd::viewReasons);
    menuCommand(cmd::viewMoveList);
    QVERIFY(frame()->reasonsPanel()->isVisible());
    QVERIFY(frame()->moveListPanel()->isVisible());
    auto* reasons = frame()->reasonsPanel()->findChild<QPlainTextEdit*>();
    auto* list = frame()->moveListPanel()->findChild<QListWidget*>();
    QCOMPARE(reasons->toPlainText(), QString("Noch kein Computerzug."));
    newHumanGame(cmd::humanVsComputer);
    click(4, 6);
    QTRY_COMPARE_WITH_TIMEOUT(doc().currentGame->nmoves(), 6, slow);
    const stone reply = doc().lastMove;
    const QString letters = "ABCDEFGHJK";
    const QString name = QString("%1%2").arg(letters[reply.x - 1]).arg(11 - reply.y);
    QVERIFY2(reasons->toPlainText().startsWith("Computerzug von Weiß: " + name + "\n" + stage),
             qPrintable(reasons->toPlainText()));
    QVERIFY2(!reasons->toPlainText().contains("Passen"), qPrintable(reasons->toPlainText()));
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(), QString("1. Schwarz D5"));
    QCOMPARE(list->item(1)->text(), "2. Weiß " + name);
    key(Qt::Key_Z);
    QCOMPARE(list->count(), 0);
  }

  // The reasons belong to a computer move still on the board: a new game,
  // a file opened or an undo of that move takes them away.
  void begruendungGoesWithItsMove_data() {
    QTest::addColumn<int>("command");
    QTest::newRow("Neues Spiel") << int(cmd::newGame);
    QTest::newRow("Zug zurücknehmen") << int(cmd::undoMove);
    QTest::newRow("Öffnen") << int(cmd::fileOpen);
  }
  void begruendungGoesWithItsMove() {
    QFETCH(int, command);
    BoxAnswerer answers;
    const QString other = home_.filePath("andere.sgf");
    menuCommand(cmd::humanVsHuman);
    key(Qt::Key_N);
    click(2, 2);
    QVERIFY(app_->SaveDocumentFile(other));
    answers.fileName = other;
    newHumanGame(cmd::humanVsComputer);
    auto* reasons = frame()->reasonsPanel()->findChild<QPlainTextEdit*>();
    click(4, 6);
    QTRY_COMPARE_WITH_TIMEOUT(doc().currentGame->nmoves(), 6, slow);
    QVERIFY2(reasons->toPlainText().startsWith("Computerzug von Weiß: "),
             qPrintable(reasons->toPlainText()));
    if (command == cmd::fileOpen)
      key(Qt::Key_O);
    else
      menuCommand(command);
    QVERIFY(doc().currentGame->nmoves() < 6);
    QCOMPARE(reasons->toPlainText(), QString("Noch kein Computerzug."));
  }

  // Taking back the computer's second move shows the reasons of its first
  // again, which is still on the board.
  void begruendungAfterAnUndoIsOfTheMoveBefore() {
    newHumanGame(cmd::humanVsComputer);
    auto* reasons = frame()->reasonsPanel()->findChild<QPlainTextEdit*>();
    click(4, 6);
    QTRY_COMPARE_WITH_TIMEOUT(doc().currentGame->nmoves(), 6, slow);
    const QString first = reasons->toPlainText();
    QVERIFY2(first.startsWith("Computerzug von Weiß: "), qPrintable(first));
    click(doc().currentGame->current().at(1, 10) == colour::empty ? 1 : 2, 10);
    QTRY_COMPARE_WITH_TIMEOUT(doc().currentGame->nmoves(), 8, slow);
    QVERIFY(reasons->toPlainText() != first);
    key(Qt::Key_Z);
    QCOMPARE(doc().currentGame->nmoves(), 6);
    QCOMPARE(reasons->toPlainText(), first);
  }

  // A pass has no colour in the game; the list names the side that passed,
  // whichever side each start position lets begin.
  void partieverlaufNamesWhoPassed_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("1, black begins")
        << int(cmd::startPosition1)
        << QStringList({"1. Schwarz passt", "2. Weiß A1", "3. Schwarz passt"});
    QTest::newRow("2, white begins")
        << int(cmd::startPosition2)
        << QStringList({"1. Weiß passt", "2. Schwarz A1", "3. Weiß passt"});
    QTest::newRow("3, black begins")
        << int(cmd::startPosition3)
        << QStringList({"1. Schwarz passt", "2. Weiß A1", "3. Schwarz passt"});
  }
  void partieverlaufNamesWhoPassed() {
    QFETCH(int, position);
    QFETCH(QStringList, lines);
    menuCommand(position);
    menuCommand(cmd::humanVsHuman);
    key(Qt::Key_N);
    key(Qt::Key_P);
    click(1, doc().boardSize);
    key(Qt::Key_P);
    auto* list = frame()->moveListPanel()->findChild<QListWidget*>();
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
    QCOMPARE(shown, lines);
  }

  // A computer pass opens no box: the status bar and the list say it, and a
  // game between computers plays on by itself to its end.
  void aComputerPassShowsInTheStatusBarAndTheList() {
    BoxAnswerer answers;
    view()->turns().setChooser(
        [](board&, std::uint8_t, const PlayerSettings&) { return stone(colour::empty); });
    newHumanGame(cmd::humanVsComputer);
    click(4, 6);
    QTRY_COMPARE_WITH_TIMEOUT(doc().currentGame->nmoves(), 6, slow);
    QTRY_COMPARE(status(), QString("Weiß passt. Schwarz am Zug, Zug 3"));
    auto* list = frame()->moveListPanel()->findChild<QListWidget*>();
    QCOMPARE(list->item(list->count() - 1)->text(), QString("2. Weiß passt"));
    QCOMPARE(answers.boxes.size(), 0);
    // The human's pass after the computer's ends the game; only then a box.
    menuCommand(cmd::pass);
    QTRY_VERIFY_WITH_TIMEOUT(!doc().running, slow);
    QTRY_COMPARE(status(), QString("Unentschieden: zweimal gepasst (Zug 3)"));
    QCOMPARE(list->item(list->count() - 1)->text(), QString("3. Schwarz passt"));
    QTRY_COMPARE(answers.boxes.size(), 1);
    QCOMPARE(answers.boxes[0].caption, QString("Spielende"));
  }

  // Size, position, bars and panels as the player left them. (The panel
  // first: showing it grows the window.)
  void theWindowComesBackAsItWasLeft() {
    menuCommand(cmd::viewMoveList);
    frame()->resize(720, 600);
    menuCommand(cmd::viewToolbar);
    menuCommand(cmd::viewStatusBar);
    QVERIFY(!frame()->toolBar()->isVisible());
    app_.reset();
    start();
    QCOMPARE(frame()->size(), QSize(720, 600));
    QVERIFY(!frame()->toolBar()->isVisible());
    QVERIFY(!frame()->statusBar()->isVisible());
    QVERIFY(frame()->moveListPanel()->isVisible());
    QVERIFY(!frame()->reasonsPanel()->isVisible());
    QVERIFY(view()->minimumSize().width() >= 300);
  }

  // Closed as a player closes it, the window is hidden before it goes: the
  // bars and panels it showed still come back shown, the hidden ones hidden.
  void theBarsComeBackAfterTheWindowWasClosed() {
    menuCommand(cmd::viewReasons);
    frame()->close();
    QTRY_VERIFY_WITH_TIMEOUT(!app_->frame(), slow);
    app_.reset();
    start();
    QVERIFY(frame()->statusBar()->isVisible());
    QVERIFY(frame()->gameStatus()->isVisible());
    QVERIFY(frame()->toolBar()->isVisible());
    QVERIFY(frame()->reasonsPanel()->isVisible());
    QVERIFY(!frame()->moveListPanel()->isVisible());
  }

  void spielregeln() {
    BoxAnswerer answers;
    menuCommand(cmd::helpRules);
    QCOMPARE(answers.boxes.size(), 1);
    QCOMPARE(answers.boxes[0].caption, QString("Spielregeln"));
    for (const char* rule : {"Wer zuerst schlägt, gewinnt", "nur eigene Steine", "unentschieden",
                             "wiederholen", "Startpositionen"})
      QVERIFY2(answers.boxes[0].text.contains(QString::fromUtf8(rule)), rule);
  }
};

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  GameStatusTest test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "game_status_qtest.moc"
