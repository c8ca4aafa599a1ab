/*
 * Drives a shown view with synthetic moves, clicks, leave and tooltip events and menu commands,
 * then checks the cursor, the preview, the repainted regions and the moves that reach the
 * document. init() supplies fresh pictures, settings and a box recorder; open() then builds a
 * document, starts a game and shows the view over it. The literal pixels in the data tables hold
 * only for the 640 x 480 layout that open() produces. Timer ticks are kept from the view by
 * default, so the position changes only through what a test does itself.
 */
#include <QApplication>
#include <QTest>
#include <QToolTip>
#include <memory>

#include "document/command_ids.h"
#include "player/trace.h"
#include "turns/turn_driver.h"
#include "view_fixture.h"

namespace {

// Keeps the turn timer's ticks from the view, so that the computer cannot
// move while a test looks at the human's turn.
class TickBlocker : public QObject {
 public:
  // The widget is not owned, and the destructor still calls it, so it must outlive this object.
  explicit TickBlocker(QWidget* w) : w_(w) { w->installEventFilter(this); }
  ~TickBlocker() override { w_->removeEventFilter(this); }
  // Returning true ends the event here: the view's timer stays active, but its handler never sees
  // a tick.
  bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Timer; }

 private:
  QWidget* w_;
};

}  // namespace

// Qt Test runs the private slots as tests, once per row of the matching _data slot, with init()
// before and cleanup() after each row. The _data slots run before init(), when no view exists.
class ViewMouse : public QObject {
  Q_OBJECT
  std::unique_ptr<ViewWorld> world;
  std::unique_ptr<BoxRecorder> boxes;
  std::unique_ptr<CKavantoDoc> doc;
  std::unique_ptr<CKavantoView> view;
  // Null in a test that opens with blockTicks false or does not call open().
  std::unique_ptr<TickBlocker> ticks;

  // A shown 640 x 480 view of a new game; s = 44, origin (122, 42).
  void open(GameType gameType, int startPos, bool blockTicks = true) {
    doc = std::make_unique<CKavantoDoc>();
    doc->gameType = gameType;
    // Must be set before NewGame(), which sets up the position: 1 leaves black to move, 2 white.
    doc->startPos = startPos;
    doc->showTransparent = true;
    doc->NewGame();
    view = std::make_unique<CKavantoView>(*doc);
    // Installed before the waits below run the event loop, so that not one tick gets through.
    if (blockTicks) ticks = std::make_unique<TickBlocker>(view.get());
    view->resize(640, 480);
    view->show();
    // Pixels are read against the layout of a drawing, so the view must have been painted before a
    // pointer position means anything.
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    // Qt drops a move to where the mouse already is; start every test from
    // a corner that no test aims at.
    QTest::mouseMove(view.get(), QPoint(630, 470));
    QCoreApplication::processEvents();
  }
  // The intersection of column x and row y, counted from 1: centre(5, 5) is (122 + 4 * 44, 42 + 4
  // * 44) = (298, 218). It uses fixed numbers because the _data slots call it without a view.
  QPoint centre(int x, int y) const { return QPoint(122 + (x - 1) * 44, 42 + (y - 1) * 44); }
  Qt::CursorShape cursor() const { return view->cursor().shape(); }

 private slots:
  void init() {
    world = std::make_unique<ViewWorld>();
    boxes = std::make_unique<BoxRecorder>();
  }
  // The order matters: the filter refers to the view and the view to the document, while the
  // pictures and settings go last. Resetting an empty pointer does nothing.
  void cleanup() {
    ticks.reset();
    view.reset();
    doc.reset();
    boxes.reset();
    world.reset();
  }

  // A cell is 44 pixels wide and starts 22 before its intersection, so the first column begins at
  // x = 100 and the first row at y = 20. Offsets 2 to 42 hit the point; 0, 1 and 43 form the dead
  // strip between neighbours. So 143 is offset 43, 144 and 145 are offsets 0 and 1 of the next
  // cell, and 146 hits point 2.
  void pointFromPixel_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QPoint>("point");  // (0, 0): none
    QTest::newRow("top-left intersection") << QPoint(122, 42) << QPoint(1, 1);
    QTest::newRow("offset 2") << QPoint(102, 42) << QPoint(1, 1);
    QTest::newRow("offset 0") << QPoint(100, 42) << QPoint();
    QTest::newRow("offset 1") << QPoint(101, 42) << QPoint();
    QTest::newRow("offset s-1") << QPoint(143, 42) << QPoint();
    QTest::newRow("strip 144") << QPoint(144, 42) << QPoint();
    QTest::newRow("strip 145") << QPoint(145, 42) << QPoint();
    QTest::newRow("next point") << QPoint(146, 42) << QPoint(2, 1);
    QTest::newRow("offset -1") << QPoint(99, 42) << QPoint();
    QTest::newRow("far left") << QPoint(50, 42) << QPoint();
    // The tenth column starts at 100 + 9 * 44 = 496, so 538 is its offset 42 and 540 would begin
    // an eleventh.
    QTest::newRow("column 11") << QPoint(540, 42) << QPoint();
    QTest::newRow("last column, offset s-2") << QPoint(538, 42) << QPoint(10, 1);
    QTest::newRow("last column, offset s-1") << QPoint(539, 42) << QPoint();
    QTest::newRow("row offset 1") << QPoint(122, 21) << QPoint();
    QTest::newRow("row offset 2") << QPoint(122, 22) << QPoint(1, 1);
    QTest::newRow("row offset s-2") << QPoint(122, 62) << QPoint(1, 1);
    QTest::newRow("row offset s-1") << QPoint(122, 63) << QPoint();
    QTest::newRow("bottom-right") << QPoint(518, 438) << QPoint(10, 10);
    QTest::newRow("below the board") << QPoint(518, 460) << QPoint();
  }
  void pointFromPixel() {
    QFETCH(QPoint, pixel);
    QFETCH(QPoint, point);
    open(GameType::humanHuman, 1);
    int x = 0;
    int y = 0;
    const int found = view->PointFromPixel(pixel.x(), pixel.y(), x, y);
    // A null QPoint is (0, 0), which is free to mean no point because intersections count from 1.
    QCOMPARE(found, point.isNull() ? 0 : 1);
    if (found) QCOMPARE(QPoint(x, y), point);
  }

  void noPointBeforeTheFirstDrawing() {
    doc = std::make_unique<CKavantoDoc>();
    view = std::make_unique<CKavantoView>(*doc);
    int x = 0;
    int y = 0;
    // In an opened view this pixel is point (1, 1); here there is no layout yet to read it
    // against.
    QCOMPARE(view->PointFromPixel(122, 42, x, y), 0);
  }

  void cursorAndPreviewFollowLegality_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("legal");
    QTest::newRow("empty point") << centre(2, 2) << true;
    QTest::newRow("edge of the active area") << QPoint(102, 22) << true;
    QTest::newRow("occupied point") << centre(5, 5) << false;
    QTest::newRow("strip between points") << QPoint(144, 42) << false;
    QTest::newRow("off the board") << QPoint(600, 300) << false;
  }
  void cursorAndPreviewFollowLegality() {
    QFETCH(QPoint, pixel);
    QFETCH(bool, legal);
    open(GameType::humanHuman, 1);
    QTest::mouseMove(view.get(), pixel);
    QCOMPARE(cursor(), legal ? Qt::ArrowCursor : Qt::ForbiddenCursor);
    QCOMPARE(int(view->previewColour()), legal ? int(colour::black) : 0);
    if (legal) {
      int x = 0;
      int y = 0;
      QVERIFY(view->PointFromPixel(pixel.x(), pixel.y(), x, y));
      QCOMPARE(QPoint(view->previewX(), view->previewY()), QPoint(x, y));
    } else {
      QCOMPARE(QPoint(view->previewX(), view->previewY()), QPoint(-1, -1));
    }
  }

  void previewMoveRepaintsTheTwoCells() {
    open(GameType::humanHuman, 1);
    QTest::mouseMove(view.get(), centre(1, 1));
    QCoreApplication::processEvents();
    // Made after the first preview has been painted, so it records only the change: the cell that
    // loses the stone and the one that gains it.
    PaintRecorder painted(view.get());
    QTest::mouseMove(view.get(), centre(2, 1));
    QCOMPARE(painted.painted(), QRegion(view->cellRect(1, 1)) + view->cellRect(2, 1));
    painted.regions.clear();
    // Five pixels off the centre is offset 27 both ways, still within 2 to 42.
    QTest::mouseMove(view.get(), centre(2, 1) + QPoint(5, 5));  // same point
    QTest::mouseMove(view.get(), centre(5, 5));                 // occupied: the preview goes
    QCOMPARE(painted.painted(), QRegion(view->cellRect(2, 1)));
    QCOMPARE(cursor(), Qt::ForbiddenCursor);
  }

  void noPreviewRepaintWhenPreviewIsOff() {
    open(GameType::humanHuman, 1);
    doc->showTransparent = false;
    QTest::mouseMove(view.get(), centre(1, 1));
    QCoreApplication::processEvents();
    PaintRecorder painted(view.get());
    QTest::mouseMove(view.get(), centre(2, 1));
    // The cursor has to follow legality even with the preview off; only the repaints drop out.
    QCOMPARE(cursor(), Qt::ArrowCursor);
    QTest::mouseMove(view.get(), centre(5, 5));
    QCOMPARE(cursor(), Qt::ForbiddenCursor);
    QVERIFY(painted.regions.empty());
  }

  // "Zug einblenden" repaints the previewed cell at once, both ways, with
  // no tick of the timer; what the cell shows then is the drawing's.
  void zugEinblendenRepaintsThePreviewAtOnce() {
    open(GameType::humanHuman, 1);
    QTest::mouseMove(view.get(), centre(3, 3));
    QCoreApplication::processEvents();
    const QRect cell = view->cellRect(3, 3);
    const QImage withPreview = view->grab(cell).toImage();
    // open() turned the preview on, so the first command switches it off and the second on again.
    for (const bool on : {false, true}) {
      // New on each pass and checked before grab(), which draws the widget itself and could add
      // regions.
      PaintRecorder painted(view.get());
      QVERIFY(doc->commands().execute(cmd::showPreview));
      QCOMPARE(doc->showTransparent, on);
      QCOMPARE(painted.regions.size(), std::size_t{1});  // painted before any event
      QCOMPARE(painted.painted(), QRegion(cell));
      QCOMPARE(view->grab(cell).toImage() == withPreview, on);
    }
  }

  // The pointer jumping off the window in one move sends no move off the
  // board, only a leave: the preview goes with it, and the cell shows the
  // bare board again at once.
  void leavingTheViewClearsThePreview() {
    open(GameType::humanHuman, 1);
    const QRect cell = view->cellRect(3, 3);
    const QImage bare = view->grab(cell).toImage();
    QTest::mouseMove(view.get(), centre(3, 3));
    QCoreApplication::processEvents();
    QCOMPARE(view->previewX(), 3);
    QVERIFY(view->grab(cell).toImage() != bare);
    PaintRecorder painted(view.get());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view.get(), &leave);
    QCOMPARE(view->previewColour(), std::uint8_t(0));
    QCOMPARE(view->previewX(), -1);
    QCOMPARE(painted.painted(), QRegion(cell));
    QCOMPARE(view->grab(cell).toImage(), bare);
  }

  // Ending training from the menu takes the panel away without the timer.
  void aHumanSideEndingTrainingRepaintsEverything() {
    open(GameType::computerComputer, 1);
    doc->training = true;
    QCoreApplication::processEvents();
    PaintRecorder painted(view.get());
    QVERIFY(doc->commands().execute(cmd::humanVsHuman));
    // The repaint may come through the event loop and in pieces; the joined regions must end up
    // covering the whole widget.
    QTRY_COMPARE(painted.painted(), QRegion(view->rect()));
  }

  void clickPlaysForTheHuman_data() {
    QTest::addColumn<GameType>("gameType");
    QTest::addColumn<int>("startPos");
    QTest::addColumn<int>("colour");
    QTest::newRow("two humans, black to move") << GameType::humanHuman << 1 << int(colour::black);
    QTest::newRow("two humans, white to move") << GameType::humanHuman << 2 << int(colour::white);
    QTest::newRow("human black") << GameType::humanComputer << 1 << int(colour::black);
    QTest::newRow("human white") << GameType::computerHuman << 2 << int(colour::white);
  }
  void clickPlaysForTheHuman() {
    QFETCH(GameType, gameType);
    QFETCH(int, startPos);
    QFETCH(int, colour);
    open(gameType, startPos);
    QTest::mouseMove(view.get(), centre(2, 2));
    QCOMPARE(int(view->previewColour()), colour);
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, centre(2, 2));
    // The four setup stones count as moves, so the click's stone is the fifth, at index 4. With
    // the ticks blocked, a computer opponent cannot add a sixth.
    QCOMPARE(doc->currentGame->nmoves(), 5);
    QCOMPARE(doc->currentGame->moves()[4], stone(static_cast<std::uint8_t>(colour), 2, 2));
    QCOMPARE(int(doc->currentGame->current()[2][2]), colour);
    // The pointer still rests on the point, which is now occupied.
    QCOMPARE(int(view->previewColour()), 0);
  }

  void clicksThatDoNothing_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<int>("button");
    QTest::newRow("occupied point") << centre(5, 5) << int(Qt::LeftButton);
    QTest::newRow("strip") << QPoint(144, 42) << int(Qt::LeftButton);
    QTest::newRow("off the board") << QPoint(5, 5) << int(Qt::LeftButton);
    QTest::newRow("right button") << centre(2, 2) << int(Qt::RightButton);
  }
  void clicksThatDoNothing() {
    QFETCH(QPoint, pixel);
    QFETCH(int, button);
    open(GameType::humanHuman, 1);
    QTest::mouseClick(view.get(), Qt::MouseButton(button), Qt::NoModifier, pixel);
    QCOMPARE(doc->currentGame->nmoves(), 4);
    QVERIFY(boxes->shown.empty());
  }

  void computersTurnRefusesEverything() {
    open(GameType::humanComputer, 2);  // the computer plays white, and white is to move
    QCOMPARE(int(doc->HumanColor()), 0);
    for (const QPoint p : {centre(2, 2), centre(10, 10), centre(5, 5), QPoint(144, 42)}) {
      QTest::mouseMove(view.get(), p);
      QCOMPARE(cursor(), Qt::ForbiddenCursor);
      QCOMPARE(int(view->previewColour()), 0);
      QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, p);
    }
    QCOMPARE(doc->currentGame->nmoves(), 4);
  }

  void finishedGameTakesNoClicks() {
    open(GameType::humanHuman, 1);
    // Black's (4, 6) and (5, 7) take the last two liberties of the white setup stone at (5, 6),
    // with white's (1, 1) in between. The capture ends the game.
    for (const QPoint m : {QPoint(4, 6), QPoint(1, 1), QPoint(5, 7)})
      QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, centre(m.x(), m.y()));
    QVERIFY(!doc->running);
    QCOMPARE(boxes->shown.size(), std::size_t{1});
    QCOMPARE(boxes->shown[0].caption, std::string("Spielende"));
    const int moves = doc->currentGame->nmoves();
    QTest::mouseMove(view.get(), centre(9, 9));
    QCOMPARE(cursor(), Qt::ForbiddenCursor);
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, centre(9, 9));
    QCOMPARE(doc->currentGame->nmoves(), moves);
  }

  // Over a row of a training panel, name or value, the tooltip says what
  // that coefficient weighs, until the pointer leaves the row; elsewhere,
  // and without training, there is none.
  void coefficientTooltip_data() {
    QTest::addColumn<bool>("training");
    QTest::addColumn<bool>("black");     // black's panel, right of the board, else white's
    QTest::addColumn<int>("row");        // 1 to 12 the coefficients, 0 the heading
    QTest::addColumn<int>("across");     // pixels right of the panel's left edge
    QTest::addColumn<QString>("first");  // the tooltip's first line; empty: no tooltip
    QTest::newRow("collibsmin, black's name")
        << true << true << 1 << 20
        << "collibsmin – wenigste Freiheiten einer eigenen Gruppe (bis 4 gezählt)";
    QTest::newRow("oppweak, white's name")
        << true << false << 12 << 10
        << "oppweak – gegnerische Gruppen mit nur zwei Freiheiten (ein Zug vor dem Atari)";
    QTest::newRow("colDist, black's value")
        << true << true << 9 << 100
        << "colDist – mittlerer Abstand der eigenen Steine von der Brettmitte";
    QTest::newRow("oppctrl, white's value")
        << true << false << 6 << 95
        << "oppctrl – freie Punkte nur neben gegnerischen Steinen, je 10 Punkte des Bretts";
    QTest::newRow("heading") << true << true << 0 << 20 << QString();
    QTest::newRow("below the last row") << true << false << 13 << 20 << QString();
    QTest::newRow("no training") << false << true << 1 << 20 << QString();
  }
  void coefficientTooltip() {
    QFETCH(bool, training);
    QFETCH(bool, black);
    QFETCH(int, row);
    QFETCH(int, across);
    QFETCH(QString, first);
    open(GameType::humanHuman, 1);
    // Training is on for the resize whatever the row says, so that every row is tested on the same
    // layout; the row's own value follows.
    doc->training = true;
    view->resize(view->widthForPanels(), 480);  // both panels on the widget
    QCoreApplication::processEvents();
    doc->training = training;
    view->update();
    QToolTip::hideText();
    const int s = view->spacing();
    // The panels' left edges. At 640 x 480 black's would be 122 + 10 * 44 - 20 = 542 and white's
    // 122 - 22 - 150 = -50, outside the window, hence the wider view.
    const int left =
        black ? view->originX() + doc->boardSize * s - 20 : view->originX() - s / 2 - 150;
    // The middle of a row: the heading starts 30 below the origin and rows are 20 apart, so with
    // an originY of 42 row 1 covers y = 92 to 111 and the pointer goes to 102.
    const QPoint at(left + across, view->originY() + 30 + 20 * row + 10);
    QVERIFY(view->rect().contains(at));
    QTest::mouseMove(view.get(), at);
    // Sent directly, so the test need not wait for Qt's hover delay.
    QHelpEvent help(QEvent::ToolTip, at, view->mapToGlobal(at));
    QApplication::sendEvent(view.get(), &help);
    if (first.isEmpty()) {
      QVERIFY(!QToolTip::isVisible());
      return;
    }
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(),
             first +
                 "\nDie Zahl daneben ist das Gewicht, mit dem der Meister das in seiner "
                 "Bewertung einer Stellung zählt.");
    // Into the next row, or below the last: this row's tooltip goes.
    QTest::mouseMove(view.get(), at + QPoint(0, 20));
    QTRY_VERIFY(!QToolTip::isVisible());
  }

  // The timer runs while the view exists and makes the computer move.
  void timerPlaysTheComputerUntilTheViewGoes() {
    setTraceEnabled(false);
    open(GameType::computerComputer, 1, false);
    doc->training = true;  // no box on a pass; a finished game starts anew
    QVERIFY(view->timerActive());
    // Four setup moves plus two, so at least two must have come from the computer.
    QTRY_VERIFY_WITH_TIMEOUT(doc->currentGame->nmoves() >= 6, 10000);
    view.reset();
    // The game's address is kept as well as its count, because training may replace a finished
    // game with a new one.
    const game* g = doc->currentGame.get();
    const int moves = g->nmoves();
    // qWait() runs the event loop, so a timer that outlived the view would get to fire here.
    QTest::qWait(350);
    QCOMPARE(doc->currentGame.get(), g);
    QCOMPARE(doc->currentGame->nmoves(), moves);
    setTraceEnabled(true);
  }
};

QTEST_MAIN(ViewMouse)
#include "view_mouse_qtest.moc"
