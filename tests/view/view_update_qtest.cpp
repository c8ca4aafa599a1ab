/*
 * Puts a document through moves, passes, undos and new games and checks what a shown view paints
 * and how it lays itself out. Qt Test calls init before and cleanup after each test and each data
 * row, so every case starts from a fresh board. Some tests attach a PaintRecorder, change the
 * document and compare the recorded regions with expected ones; others compare whole pictures with
 * render.
 */
#include <QApplication>
#include <QTest>
#include <memory>

#include "view_fixture.h"

// Which cells a document change repaints, on a real window.
class ViewUpdate : public QObject {
  Q_OBJECT
  std::unique_ptr<ViewWorld> world;
  std::unique_ptr<BoxRecorder> boxes;
  std::unique_ptr<CKavantoDoc> doc;
  std::unique_ptr<CKavantoView> view;

  void play(const QList<QPoint>& moves) {
    for (const QPoint& m : moves)
      doc->ApplyMove(m.x() == 0 ? stone(colour::empty) : stone(doc->HumanColor(), m.x(), m.y()));
  }
  QRegion cells(const QList<QPoint>& points) const {
    QRegion r;
    for (const QPoint& p : points) r += view->cellRect(p.x(), p.y());
    return r;
  }

 private slots:
  void init() {
    world = std::make_unique<ViewWorld>();
    boxes = std::make_unique<BoxRecorder>();
    doc = std::make_unique<CKavantoDoc>();
    doc->gameType = GameType::humanHuman;
    doc->startPos = 1;
    doc->NewGame();
    view = std::make_unique<CKavantoView>(*doc);
    view->resize(640, 480);
    view->show();
    // A window that is not exposed gets no paint, so wait for it and let its first paints pass
    // before a test starts recording.
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    QCoreApplication::processEvents();
    QCOMPARE(view->spacing(), 44);
  }
  // Takes things down in the reverse order of init: the view was built on the document, so it goes
  // first.
  void cleanup() {
    view.reset();
    doc.reset();
    boxes.reset();
    world.reset();
  }

  void repaintsExactlyTheChangedCells_data() {
    QTest::addColumn<QList<QPoint>>("before");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<QList<QPoint>>("expected");
    QTest::newRow("first move") << QList<QPoint>{} << "move" << QPoint(3, 3) << QList<QPoint>{{3, 3}};
    QTest::newRow("second move: the old ring goes")
        << QList<QPoint>{{3, 3}} << "move" << QPoint(4, 4) << QList<QPoint>{{4, 4}, {3, 3}};
    QTest::newRow("pass") << QList<QPoint>{{3, 3}, {4, 4}} << "pass" << QPoint() << QList<QPoint>{{4, 4}};
    // (5, 6) is in no move list, so its stone comes from the starting position. Its cell is
    // repainted for the capture, (1, 1) because it was the last move before.
    QTest::newRow("capture") << QList<QPoint>{{4, 6}, {1, 1}} << "move" << QPoint(5, 7)
                             << QList<QPoint>{{5, 7}, {5, 6}, {1, 1}};
    QTest::newRow("undo") << QList<QPoint>{{3, 3}, {4, 4}} << "undo" << QPoint() << QList<QPoint>{{4, 4}, {3, 3}};
    QTest::newRow("undo to the setup") << QList<QPoint>{{3, 3}} << "undo" << QPoint() << QList<QPoint>{{3, 3}};
  }
  void repaintsExactlyTheChangedCells() {
    QFETCH(QList<QPoint>, before);
    QFETCH(QString, action);
    QFETCH(QPoint, move);
    QFETCH(QList<QPoint>, expected);
    play(before);
    // The earlier moves are painted before the recorder is attached, so that only the action
    // counts.
    QCoreApplication::processEvents();
    PaintRecorder painted(view.get());
    if (action == "move")
      play({move});
    else if (action == "pass")
      doc->ApplyMove(stone(colour::empty));
    else
      doc->Undo();
    // Painted at once, before any event is processed.
    QCOMPARE(painted.regions.size(), std::size_t{1});
    QCOMPARE(painted.painted(), cells(expected));
    QCoreApplication::processEvents();
    // Compared again after the events, so that a wider repaint still in the queue would show.
    QCOMPARE(painted.painted(), cells(expected));
  }

  // What the window shows after painting only the repainted cells is what
  // a whole drawing shows.
  void partialRepaintsAddUpToAWholeDrawing() {
    QImage screen(view->size(), QImage::Format_RGB32);
    screen.fill(0xFF123456);
    {
      QPainter p(&screen);
      view->OnDraw(p);
    }
    PaintRecorder painted(view.get());
    play({{3, 3}, {4, 4}, {4, 6}, {1, 1}, {0, 0}});  // (0, 0): a pass
    play({{5, 7}});  // a capture: ring, cross and the new stone
    // Each region is drawn with the final position, so a changed cell that no region covers keeps
    // its old picture and fails the comparison.
    for (const QRegion& region : painted.regions) {
      QPainter p(&screen);
      p.setClipRegion(region);
      view->OnDraw(p);
    }
    QCOMPARE(screen, render(*view));
  }

  // The window's own paint handler draws what OnDraw draws.
  void windowShowsTheDrawing() {
    play({{3, 3}, {4, 4}});
    const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(640, 480));
    QCOMPARE(shown, render(*view));
  }

  // The mouse and the repaint of single points need the layout before the
  // next drawing: a resize or a new game with another size works it out.
  void layoutFollowsTheWindowAndTheBoardAtOnce() {
    view->resize(300, 500);
    QCOMPARE(view->spacing(), 26);
    // The board is centred: 33 + 9 * 26 + 33 = 300 across and 133 + 9 * 26 + 133 = 500 down.
    QCOMPARE(QPoint(view->originX(), view->originY()), QPoint(33, 133));
    doc->startPos = 2;
    doc->NewGame();  // 9 lines
    QCOMPARE(view->spacing(), 28);
    QCOMPARE(QPoint(view->originX(), view->originY()), QPoint(38, 138));
    int x = 0;
    int y = 0;
    // Eight spacings to the right of the origin is the ninth line, since points count from 1.
    QCOMPARE(view->PointFromPixel(38 + 8 * 28, 138, x, y), 1);
    QCOMPARE(QPoint(x, y), QPoint(9, 1));
    QTRY_COMPARE(view->grab().toImage().convertToFormat(QImage::Format_RGB32), render(*view));
  }

  void otherHintsRepaintEverythingLater() {
    PaintRecorder painted(view.get());
    doc->NewGame();  // hint 0
    // Nothing is painted inside NewGame; the whole window follows once QTRY_COMPARE lets events
    // run.
    QVERIFY(painted.regions.empty());
    QTRY_COMPARE(painted.painted(), QRegion(view->rect()));
  }
};

QTEST_MAIN(ViewUpdate)
#include "view_update_qtest.moc"
