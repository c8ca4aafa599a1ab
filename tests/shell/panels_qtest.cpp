// The "Begründung" and "Partieverlauf" panels beside the board: the window
// makes room for them, their text wraps between words, and a maximised
// window gives them a width worth reading.
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>
#include <QtTest>

#include "document/command_ids.h"
#include "offscreen_screen.h"
#include "turns/tiny_learning.h"
#include "view/kavanto_view.h"
#include "window_fixture.h"

namespace {
const QSize screenSize(1600, 1000);
}

class PanelsTest : public QObject, WindowFixture {
  Q_OBJECT

  QPlainTextEdit* reasons() { return frame()->reasonsPanel()->findChild<QPlainTextEdit*>(); }
  QListWidget* moveList() { return frame()->moveListPanel()->findChild<QListWidget*>(); }
  QRect screenArea() { return frame()->screen()->availableGeometry(); }
  QString status() { return frame()->gameStatus()->text(); }

  void toggle(const QList<int>& commands) {
    for (const int id : commands) menuCommand(id);
  }

  // The panels at the narrowest their dock area lets them be.
  void narrowPanels() {
    QList<QDockWidget*> panels;
    for (QDockWidget* p : {frame()->reasonsPanel(), frame()->moveListPanel()})
      if (p->isVisible()) panels << p;
    frame()->resizeDocks(panels, QList<int>(panels.size(), 1), Qt::Horizontal);
    QCoreApplication::processEvents();
  }

 private slots:
  void initTestCase() { useOwnFolders(); }
  void init() {
    forgetSettings();
    start();
  }
  void cleanup() { app_.reset(); }

  // The board keeps its size: the window grows by the panels' width, and
  // once they are off again it has its old size back. Two panels share one
  // column, so the second one costs no width.
  void panelsGrowTheWindowAndGiveTheWidthBack_data() {
    QTest::addColumn<QList<int>>("panels");
    QTest::newRow("Begründung") << QList<int>{cmd::viewReasons};
    QTest::newRow("Partieverlauf") << QList<int>{cmd::viewMoveList};
    QTest::newRow("both") << QList<int>{cmd::viewReasons, cmd::viewMoveList};
  }
  void panelsGrowTheWindowAndGiveTheWidthBack() {
    QFETCH(QList<int>, panels);
    const QSize window = frame()->size();
    const QSize board = view()->size();
    const int spacing = view()->spacing();
    toggle(panels);
    QTRY_COMPARE(view()->size(), board);
    QCOMPARE(view()->spacing(), spacing);
    QVERIFY(frame()->reasonsPanel()->isVisible() || frame()->moveListPanel()->isVisible());
    const int panelWidth =
        std::max(frame()->reasonsPanel()->isVisible() ? frame()->reasonsPanel()->width() : 0,
                 frame()->moveListPanel()->isVisible() ? frame()->moveListPanel()->width() : 0);
    QVERIFY2(frame()->width() >= window.width() + panelWidth,
             qPrintable(QString("%1 -> %2, panel %3")
                            .arg(window.width())
                            .arg(frame()->width())
                            .arg(panelWidth)));
    QCOMPARE(frame()->height(), window.height());
    toggle(panels);
    QTRY_COMPARE(frame()->size(), window);
    QCOMPARE(view()->size(), board);
  }

  // Closed by its own button, a panel gives the width back too.
  void aPanelClosedByItsButtonGivesTheWidthBack() {
    const QSize window = frame()->size();
    menuCommand(cmd::viewReasons);
    QTRY_VERIFY(frame()->width() > window.width());
    frame()->reasonsPanel()->close();
    QTRY_COMPARE(frame()->size(), window);
  }

  // A window the player sized meanwhile keeps that size.
  void aWindowSizedMeanwhileKeepsItsSize() {
    menuCommand(cmd::viewMoveList);
    QTRY_VERIFY(frame()->moveListPanel()->isVisible());
    const QSize chosen = frame()->size() + QSize(-30, 40);
    frame()->resize(chosen);
    QTRY_COMPARE(frame()->size(), chosen);
    menuCommand(cmd::viewMoveList);
    QTest::qWait(50);
    QCOMPARE(frame()->size(), chosen);
  }

  // Never beyond the screen: a window at its right edge moves left to grow,
  // one as wide as the screen stays so and gives the board's room; the
  // training's coefficient panels too, and the window they moved returns.
  void theWindowGrowsWithinTheScreen_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("boardKept");
    QTest::addColumn<int>("command");
    QTest::newRow("at the right edge") << 640 << true << int(cmd::viewReasons);
    QTest::newRow("as wide as the screen") << 0 << false << int(cmd::viewReasons);
    QTest::newRow("training at the right edge") << 640 << true << int(cmd::autoTraining);
    // A window as wide as the screen has room for the coefficients already.
    QTest::newRow("training as wide as the screen") << 0 << true << int(cmd::autoTraining);
  }
  void theWindowGrowsWithinTheScreen() {
    QFETCH(int, width);
    QFETCH(bool, boardKept);
    QFETCH(int, command);
    const bool training = command == cmd::autoTraining;
    const QRect area = screenArea();
    const QMargins frameMargins(frame()->geometry().left() - frame()->frameGeometry().left(),
                                frame()->geometry().top() - frame()->frameGeometry().top(),
                                frame()->frameGeometry().right() - frame()->geometry().right(),
                                frame()->frameGeometry().bottom() - frame()->geometry().bottom());
    const int outer = width ? width : area.width() - frameMargins.left() - frameMargins.right();
    frame()->resize(outer, 560);
    frame()->move(area.right() - outer - frameMargins.left() - frameMargins.right() + 1,
                  area.top());
    QTRY_COMPARE(frame()->frameGeometry().right(), area.right());
    const int board = view()->width();
    const QRect placed = frame()->frameGeometry();
    menuCommand(command);
    if (training)
      QTRY_VERIFY(doc().training);
    else
      QTRY_VERIFY(frame()->reasonsPanel()->isVisible());
    QCoreApplication::processEvents();
    QVERIFY2(area.contains(frame()->frameGeometry()),
             qPrintable(QString("%1,%2 %3x%4")
                            .arg(frame()->frameGeometry().x())
                            .arg(frame()->frameGeometry().y())
                            .arg(frame()->frameGeometry().width())
                            .arg(frame()->frameGeometry().height())));
    if (training) {
      QCOMPARE(view()->width() >= view()->widthForPanels(), boardKept);
      // Stopped, it goes back to its place as well as to its size.
      menuCommand(command);
      QTRY_COMPARE(frame()->frameGeometry(), placed);
    } else if (boardKept)
      QTRY_COMPARE(view()->width(), board);
    else
      QVERIFY(view()->width() < board);
  }

  // Training at the default size: the window grows until both coefficient
  // panels fit (this screen has the room), the status bar counts the games
  // and the wins, and the window shrinks back after.
  void trainingPanelsFitAndCount() {
    QVERIFY(view()->width() < 700);
    const QSize untrained = frame()->size();
    menuCommand(cmd::autoTraining);
    QTRY_VERIFY_WITH_TIMEOUT(doc().currentGame != nullptr, slow);
    QTRY_VERIFY_WITH_TIMEOUT(view()->width() >= view()->widthForPanels(), slow);
    // White's panel starts inside the view, black's ends inside it, both
    // beyond the coordinates.
    const int apart = 24;
    QVERIFY(view()->originX() - view()->spacing() / 2 - 150 - apart >= 0);
    QVERIFY(view()->originX() + 9 * view()->spacing() - 20 + apart + 160 <= view()->width());
    QVERIFY2(status().startsWith("Training, "), qPrintable(status()));
    QVERIFY(doc().trainingTally.changed >= 0);
    const int before = doc().trainingTally.games;
    QTRY_VERIFY_WITH_TIMEOUT(doc().trainingTally.games > before, slow);
    // "1 Partie", "2 Partien".
    QVERIFY(status().contains(QString("Training, %1 Partie").arg(doc().trainingTally.games)));
    QVERIFY(frame()->width() > untrained.width());
    // Stopped, training gives the window back its size.
    menuCommand(cmd::autoTraining);
    QTRY_COMPARE(frame()->size(), untrained);
  }

  // At Meister the training learns on threads of its own: the status bar
  // follows its rounds, the board's game stands still, and switching the
  // training off ends the run within a second.
  void meisterTrainingLearnsAndStopsAtOnce() {
    view()->setLearningSettings(tinyLearningRounds());
    menuCommand(cmd::levelMaster);
    menuCommand(cmd::autoTraining);
    QTRY_VERIFY_WITH_TIMEOUT(view()->learningRuns(), slow);
    const auto boardMoves = [this] { return doc().currentGame ? doc().currentGame->nmoves() : -1; };
    const int moves = boardMoves();
    QTRY_VERIFY_WITH_TIMEOUT(doc().meisterLearning.round >= 1, 60000);
    QTRY_VERIFY2(status().startsWith("Meister lernt, Runde "), qPrintable(status()));
    QVERIFY2(status().contains(": spielt gegen sich selbst, Partie ") ||
                 status().contains(": bewertet die Stellungen") || status().contains(": prüft ") ||
                 status().contains(": misst "),
             qPrintable(status()));
    QVERIFY(doc().meisterLearning.positions > 0);
    QCOMPARE(boardMoves(), moves);

    // Left of the board the curve's graph, where white's set stood; right of
    // it Meister's set with its safe points' weight, which has a tooltip.
    const int s = view()->spacing();
    const QRect graph(view()->originX() - s / 2 - 150 - 24, view()->originY() + 30 + 24, 140, 150);
    QVERIFY(view()->rect().contains(graph));
    const QImage unmeasured = view()->grab(graph).toImage();
    // Between the panel and the board nothing is drawn, however long the
    // latest round's line.
    const QRect between(graph.left() + 150, graph.top(), 24, 220);
    const QImage clear = view()->grab(between).toImage();
    doc().meisterLearning.curve = {{1, 30, 10, 50}, {12, -114, -236, 108}};
    view()->update();
    QTRY_VERIFY(view()->grab(graph).toImage() != unmeasured);
    QCOMPARE(view()->grab(between).toImage(), clear);
    const QPoint safeRow(view()->originX() + doc().boardSize * s - 20 + 24 + 20,
                         view()->originY() + 30 + 20 * 13 + 10);
    QHelpEvent help(QEvent::ToolTip, safeRow, view()->mapToGlobal(safeRow));
    QApplication::sendEvent(view(), &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().startsWith("safePoints – freie Punkte"),
             qPrintable(QToolTip::text()));
    QToolTip::hideText();

    QElapsedTimer stopping;
    stopping.start();
    menuCommand(cmd::autoTraining);
    // At once; seconds at most on a loaded machine.
    QTRY_VERIFY_WITH_TIMEOUT(!view()->learningRuns(), 5000);
    QVERIFY(stopping.elapsed() < 5000);
    QVERIFY2(!status().startsWith("Meister lernt"), qPrintable(status()));
  }

  // A window the player sized while training keeps that size.
  void aWindowSizedDuringTrainingKeepsItsSize() {
    menuCommand(cmd::autoTraining);
    QTRY_VERIFY_WITH_TIMEOUT(view()->width() >= view()->widthForPanels(), slow);
    const QSize chosen = frame()->size() + QSize(40, 30);
    frame()->resize(chosen);
    QTRY_COMPARE(frame()->size(), chosen);
    menuCommand(cmd::autoTraining);
    QTest::qWait(50);
    QCOMPARE(frame()->size(), chosen);
  }

  // At their narrowest the panels still break lines between words only,
  // and show a move of a long game on one line.
  void panelTextWrapsBetweenWords() {
    toggle({cmd::viewReasons, cmd::viewMoveList});
    QTRY_VERIFY(frame()->moveListPanel()->isVisible());
    const QString text = QStringLiteral(
        "Computerzug von Weiß: D5\nSchlägt sofort: Beweglichkeitsgewinn der Gruppe, Freiheiten "
        "danach 3, Gegner hat dann keine Antwort mehr");
    frame()->setReasons(text);
    frame()->setMoveList({QStringLiteral("100. Schwarz passt")});
    narrowPanels();
    QTRY_VERIFY(reasons()->viewport()->width() < 400);
    int lines = 0;
    for (QTextBlock block = reasons()->document()->firstBlock(); block.isValid();
         block = block.next()) {
      const QTextLayout* layout = block.layout();
      const QString words = block.text();
      for (int i = 0; i < layout->lineCount(); ++i, ++lines) {
        const QTextLine line = layout->lineAt(i);
        const int start = line.textStart();
        QVERIFY2(start == 0 || words[start - 1].isSpace(),
                 qPrintable(QString("line %1 starts inside a word: %2")
                                .arg(i)
                                .arg(words.mid(start, line.textLength()))));
        QVERIFY2(line.naturalTextWidth() <= reasons()->viewport()->width(),
                 qPrintable(words.mid(start, line.textLength())));
      }
    }
    QVERIFY2(lines > 3, "the panel is too wide to show any wrapping");
    const QListWidgetItem* move = moveList()->item(0);
    const int textWidth = moveList()->fontMetrics().horizontalAdvance(move->text());
    QVERIFY2(textWidth < moveList()->visualItemRect(move).width() &&
                 moveList()->visualItemRect(move).right() <= moveList()->viewport()->width(),
             qPrintable(QString("%1 in %2").arg(textWidth).arg(moveList()->viewport()->width())));
  }

  // A panel narrowed in a small window does not stay narrow once the window
  // is maximised, neither at once nor when it comes back maximised.
  void aMaximisedWindowWidensANarrowedPanel() {
    menuCommand(cmd::viewReasons);
    QTRY_VERIFY(frame()->reasonsPanel()->isVisible());
    const int opened = frame()->reasonsPanel()->width();
    narrowPanels();
    const int narrowest = frame()->reasonsPanel()->width();
    QVERIFY2(narrowest >= 120, qPrintable(QString::number(narrowest)));
    QVERIFY(narrowest < opened);
    frame()->showMaximized();
    QTRY_VERIFY(frame()->isMaximized());
    QTRY_VERIFY2(
        frame()->reasonsPanel()->width() >= opened,
        qPrintable(QString("%1, opened at %2").arg(frame()->reasonsPanel()->width()).arg(opened)));
    narrowPanels();
    app_.reset();
    start();
    QTRY_VERIFY(frame()->isMaximized());
    QVERIFY(frame()->reasonsPanel()->isVisible());
    QTRY_VERIFY2(
        frame()->reasonsPanel()->width() >= opened,
        qPrintable(QString("%1, opened at %2").arg(frame()->reasonsPanel()->width()).arg(opened)));
  }
};

int main(int argc, char* argv[]) {
  useOffscreenScreen(screenSize);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  PanelsTest test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "panels_qtest.moc"
