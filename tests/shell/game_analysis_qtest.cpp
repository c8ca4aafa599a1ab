// "Partie analysieren" in the real window, headless: the move that lost is
// marked in the move list, a click on the graph shows its position with the
// analysis in "Begründung", and "Abbrechen" stops the reading at once.
#include <QElapsedTimer>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QtTest>

#include "document/command_ids.h"
#include "document/kavanto_doc.h"
#include "search/analyse_game.h"
#include "shell/analysis_graph.h"
#include "window_fixture.h"

class GameAnalysisTest : public QObject, WindowFixture {
  Q_OBJECT

 private:
  QString status() const { return app_->frame()->gameStatus()->text(); }
  QListWidget* moveList() { return frame()->moveListPanel()->findChild<QListWidget*>(); }
  QString reasons() { return frame()->reasonsPanel()->findChild<QPlainTextEdit*>()->toPlainText(); }

  void open(const char* name, const QByteArray& text) {
    const QString path = home_.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    QVERIFY(app_->OpenDocumentFile(path));
    QVERIFY(!doc().IsModified());
  }

  // The middle of the graph's column for that position.
  static QPoint columnOf(const AnalysisGraph& graph, int position) {
    int first = -1, last = -1;
    for (int x = 0; x < graph.width(); ++x)
      if (graph.positionAt(x) == position) {
        if (first < 0) first = x;
        last = x;
      }
    return {(first + last) / 2, graph.height() / 2};
  }

 private slots:
  void initTestCase() { useOwnFolders(); }

  void init() {
    forgetSettings();
    start();
  }

  void cleanup() { app_.reset(); }

  // Black's first move leaves its corner stone in atari, and white takes it
  // with its second: only the first move threw the game away.
  void theLostMoveIsMarkedAndTheGraphShowsItsPosition() {
    open("ecke.sgf", "(;GM[1]FF[4]SZ[5];B[aa];W[ba];B[ee];W[ab])");
    const std::vector<stone> moves = doc().currentGame->moves();
    menuCommand(cmd::viewMoveList);
    menuCommand(cmd::viewReasons);
    QTRY_COMPARE(moveList()->count(), 4);

    QVERIFY(app_->analyseGame(20000));
    QTRY_VERIFY_WITH_TIMEOUT(!app_->analysing(), slow);
    QCOMPARE(int(doc().analysis().positions.size()), 5);
    QTRY_VERIFY(moveList()->item(0)->text().startsWith("1. Schwarz A5 – Zug 1: verliert; besser "));
    for (int row = 1; row < 4; ++row)
      QVERIFY2(!moveList()->item(row)->text().contains("verliert"),
               qPrintable(moveList()->item(row)->text()));
    // The analysis goes into the file: it is a change to save.
    QVERIFY(doc().IsModified());

    AnalysisGraph* graph = app_->analysisGraph();
    QTRY_VERIFY(graph->isVisible());
    QTest::mouseClick(graph, Qt::LeftButton, {}, columnOf(*graph, 1));
    QCOMPARE(doc().shownMove(), 1);
    QTRY_COMPARE(status(), QString("Zug 1 von 4"));
    QTRY_COMPARE(moveList()->currentRow(), 0);
    QTRY_VERIFY2(reasons().startsWith("Analyse der Stellung nach Zug 1\n"), qPrintable(reasons()));
    QVERIFY2(reasons().contains("Weiß gewinnt"), qPrintable(reasons()));
    QTest::mouseClick(graph, Qt::LeftButton, {}, columnOf(*graph, 0));
    QCOMPARE(doc().shownMove(), 0);
    QCOMPARE(doc().currentGame->moves(), moves);
  }

  // "Abbrechen" in the progress box ends the reading of a budget that would
  // take minutes, and leaves the game as it was, without an analysis.
  void cancellingStopsAtOnceAndKeepsNothing() {
    open("kurz.sgf", "(;GM[1]FF[4]SZ[9];B[ee];W[dc];B[cd];W[gg])");
    QVERIFY(app_->analyseGame(largestAnalysisBudget));
    QProgressDialog* progress = nullptr;
    QTRY_VERIFY((progress = frame()->findChild<QProgressDialog*>("analysis progress")) &&
                progress->isVisible());
    QCOMPARE(progress->maximum(), 5);
    QPushButton* cancel = progress->findChild<QPushButton*>();
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), QString("Abbrechen"));
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(!app_->analysing());
    // A position alone would take longer than this at that budget.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QTRY_VERIFY(!frame()->findChild<QProgressDialog*>("analysis progress"));
    QVERIFY(doc().analysis().positions.empty());
    QVERIFY(!app_->analysisGraph()->isVisible());
    QVERIFY(!doc().IsModified());
    QCOMPARE(doc().playedMoves(), 4);
  }
};

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  GameAnalysisTest test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "game_analysis_qtest.moc"
