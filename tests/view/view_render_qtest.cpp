#include <QApplication>
#include <QTest>
#include <clocale>
#include <cmath>
#include <fstream>
#include <limits>
#include <memory>

#include "document/command_ids.h"
#include "turns/turn_driver.h"
#include "view/contrast.h"
#include "view_fixture.h"

using namespace testpics;

namespace {

// A document and its view at 640 x 480 unless told otherwise; nobody plays
// for the computer.
struct Table {
  // The view is already built when this body runs, and the values set here replace what the
  // document took from its settings. No game is started: tests that need stones call NewGame()
  // themselves.
  explicit Table(int w = 640, int h = 480) : view(doc) {
    doc.gameType = GameType::humanHuman;
    doc.showTransparent = true;
    doc.hellesHolz = true;
    view.resize(w, h);
  }
  // Plays the moves (x, y), alternately for the side to move; 0, 0 passes.
  void play(std::initializer_list<std::pair<int, int>> moves) {
    // Between two humans HumanColor() is the side to move, so asking again for each move makes the
    // colours alternate.
    for (const auto& [x, y] : moves) doc.ApplyMove(x == 0 ? stone(colour::empty) : stone(doc.HumanColor(), x, y));
  }
  // The document has to be declared before the view: members are built in this order and destroyed
  // in reverse, so the view never outlives the document it refers to.
  CKavantoDoc doc;
  CKavantoView view;
};

// Covers the light wood only, which Table selects. The marker is accepted because the corner of a
// tile may fall on a probed pixel.
bool isWood(QRgb c) { return c == lightWood || c == woodMarker; }

}  // namespace

class ViewRender : public QObject {
  Q_OBJECT
  std::unique_ptr<ViewWorld> world;
  std::unique_ptr<BoxRecorder> boxes;

 private slots:
  void init() {
    world = std::make_unique<ViewWorld>();
    boxes = std::make_unique<BoxRecorder>();
  }
  void cleanup() {
    boxes.reset();
    world.reset();
  }

  void constructionLoadsThePicturesAndStartsTheTimer() {
    Table t;
    QVERIFY(t.view.wood().loaded());
    QCOMPARE(t.view.woodShown(), 1);
    QVERIFY(t.view.timerActive());
    QVERIFY(boxes->shown.empty());
    const QImage image = render(t.view);
    // Pixel (0, 0) is a tile's marker, so (1, 0) is the first one that shows the wood's own
    // colour.
    QCOMPARE(at(image, 1, 0), lightWood);  // holz2.bmp
  }

  void gridLines_data() {
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("ox");
    QTest::addColumn<int>("oy");
    QTest::addColumn<int>("width");  // the lines grow with the board
    QTest::newRow("10 lines") << 640 << 480 << 10 << 44 << 122 << 42 << 3;
    QTest::newRow("9 lines") << 640 << 480 << 9 << 48 << 128 << 48 << 3;
    QTest::newRow("tall window") << 300 << 500 << 10 << 26 << 33 << 133 << 3;
    QTest::newRow("small window") << 220 << 220 << 10 << 18 << 29 << 29 << 1;
    QTest::newRow("large window") << 1000 << 1000 << 10 << 96 << 68 << 68 << 7;
  }
  void gridLines() {
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, n);
    QFETCH(int, s);
    QFETCH(int, ox);
    QFETCH(int, oy);
    QFETCH(int, width);
    Table t(w, h);
    t.doc.boardSize = n;
    t.doc.UpdateAllViews(nullptr, CKavantoDoc::hintAll);
    const QImage image = render(t.view);
    QCOMPARE(t.view.spacing(), s);
    QCOMPARE(t.view.originX(), ox);
    QCOMPARE(t.view.originY(), oy);
    // Lines run from the first to the last point, so n lines span n - 1 spacings: 9 * 44 = 396 for
    // 10 lines. Each pixel along them must be black over the full width, which for width 3 means
    // -1 to 1 around the line.
    const int end = (n - 1) * s;
    for (int i = 0; i < n; ++i) {
      const int line = i * s;
      for (int along = 0; along <= end; ++along) {
        // Centred on the line.
        for (int across = -width / 2; across <= width / 2; ++across) {
          QCOMPARE(at(image, ox + line + across, oy + along), 0xFF000000u);
          QCOMPARE(at(image, ox + along, oy + line + across), 0xFF000000u);
        }
      }
      const int between = oy + s / 2;  // off every horizontal line
      // The first pixel beyond either edge must be wood again; together with the loop above this
      // pins the width exactly.
      QVERIFY(isWood(at(image, ox + line - width / 2 - 1, between)));
      QVERIFY(isWood(at(image, ox + line + width / 2 + 1, between)));
    }
    // The square caps reach half a width past the last point.
    QVERIFY(isWood(at(image, ox - width / 2 - 2, oy - width / 2 - 2)));
    QVERIFY(isWood(at(image, ox + end + width / 2 + 2, oy + end + width / 2 + 2)));
  }

  // A drawing after a resize is what a fresh view of the new size draws,
  // whether the old layout was bigger, smaller or none at all.
  void resizeBetweenTwoDrawings_data() {
    QTest::addColumn<QSize>("from");
    QTest::addColumn<QSize>("to");
    QTest::newRow("to a tall window") << QSize(640, 480) << QSize(300, 500);
    QTest::newRow("larger stones") << QSize(300, 500) << QSize(900, 700);
    // At 45 pixels the spacing is (45 - 40) / 10 = 0, so there is no room for a grid.
    QTest::newRow("too small for the board") << QSize(640, 480) << QSize(45, 45);
    QTest::newRow("from too small") << QSize(45, 45) << QSize(640, 480);
  }
  void resizeBetweenTwoDrawings() {
    QFETCH(QSize, from);
    QFETCH(QSize, to);
    auto setUp = [](Table& t) {
      t.doc.NewGame();
      t.play({{3, 3}, {4, 6}, {1, 1}, {5, 7}});  // stones, a ring and a capture
    };
    // Both tables play the same moves, so a difference between the two pictures can only come from
    // something the resized view kept from its old layout.
    Table t(from.width(), from.height());
    setUp(t);
    const QImage before = render(t.view);
    t.view.resize(to);
    const QImage after = render(t.view);
    Table fresh(to.width(), to.height());
    setUp(fresh);
    QCOMPARE(after, render(fresh.view));
    QCOMPARE(t.view.spacing(), fresh.view.spacing());
    QVERIFY(after.size() != before.size());
  }

  void woodIsTiledAtItsOwnSize() {
    Table t;
    const QImage image = render(t.view);
    // The window takes 40 x 60 tiles of 16 x 8 pixels. The last two points are the corners of
    // tiles (38, 59) and (39, 7), at (608, 472) and (624, 56), well away from the board; a
    // stretched picture would put its markers elsewhere.
    for (const QPoint p : {QPoint(0, 0), QPoint(woodWidth, 0), QPoint(0, woodHeight),
                           QPoint(38 * woodWidth, 59 * woodHeight), QPoint(39 * woodWidth, 7 * woodHeight)})
      QCOMPARE(at(image, p.x(), p.y()), woodMarker);
    QCOMPARE(at(image, 1, 0), lightWood);
    // The last pixel of the first tile, (15, 7), and below it the last pixel of the last tile:
    // neither may be a marker.
    QCOMPARE(at(image, woodWidth - 1, woodHeight - 1), lightWood);
    QCOMPARE(at(image, 639, 479), lightWood);
  }

  void woodFollowsTheSetting() {
    Table t;
    QVERIFY(t.doc.commands().execute(cmd::darkWood));
    QVERIFY(!t.view.woodShown());
    QCOMPARE(at(render(t.view), 1, 0), darkWood);
    QVERIFY(t.doc.commands().execute(cmd::lightWood));
    QVERIFY(t.view.woodShown());
    QCOMPARE(at(render(t.view), 1, 0), lightWood);
    // Both wood pictures are in the test folder, so switching between them reports nothing.
    QVERIFY(boxes->shown.empty());
  }

  void woodFromTheSettingsFile_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QRgb>("wood");
    QTest::newRow("0") << "0" << darkWood;
    QTest::newRow("5") << "5" << lightWood;  // any number but 0 is the light wood
    QTest::newRow("-1") << "-1" << lightWood;
  }
  void woodFromTheSettingsFile() {
    QFETCH(QString, value);
    QFETCH(QRgb, wood);
    // The file must be written before the document is made. Table is no use here, because its
    // constructor sets hellesHolz and would cover up the value under test.
    std::ofstream(world->folder() / "kavanto.ini") << "[Setup]\nhellesHolz=" << value.toStdString() << "\n";
    CKavantoDoc doc;
    CKavantoView view(doc);
    view.resize(640, 480);
    QCOMPARE(at(render(view), 1, 0), wood);
    QVERIFY(boxes->shown.empty());
  }

  // A cell starts half a spacing before its lines: 122 - 22 = 100 and 42 - 22 = 20. The stone is
  // one pixel smaller than the spacing, 43 for 44 and 47 for 48, which leaves the cell's last row
  // and column bare. Start position 3 brings the board of 9 lines.
  void stoneCoversTheTopLeftOfItsCell_data() {
    QTest::addColumn<int>("startPos");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("side");
    QTest::newRow("10 lines") << 1 << 100 << 20 << 43;
    QTest::newRow("9 lines") << 3 << 104 << 24 << 47;
  }
  void stoneCoversTheTopLeftOfItsCell() {
    QFETCH(int, startPos);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, side);
    Table t;
    t.doc.startPos = startPos;
    t.doc.NewGame();
    t.play({{1, 1}});
    QCOMPARE(t.doc.currentGame->current()[1][1], colour::black);
    const QImage image = render(t.view);
    const int right = left + side - 1;
    const int bottom = top + side - 1;
    for (const QPoint p : {QPoint(left, top), QPoint(right, top), QPoint(left, bottom), QPoint(right, bottom)})
      QCOMPARE(at(image, p.x(), p.y()), blackStone);
    // One pixel outside each side. The offset of 5 along the side keeps the probes off the grid
    // lines, which run through the middle of the cell.
    QVERIFY(isWood(at(image, left - 1, top + 5)));
    QVERIFY(isWood(at(image, left + 5, top - 1)));
    QVERIFY(isWood(at(image, right + 1, top + 5)));
    QVERIFY(isWood(at(image, left + 5, bottom + 1)));
  }

  // Mask ANDed, image ORed, bit by bit: no blending.
  void stonesAreComposedFromMaskAndImage() {
    Table t;
    t.doc.NewGame();
    t.play({{10, 10}, {1, 1}});  // white at (1, 1)
    const QImage image = render(t.view);
    const int l = 100;
    const int top = 20;
    // The 4 x 4 picture is stretched over 43 pixels, so offset 5 falls into its first quarter and
    // 37 into its last. White mask and black image must leave the wood unchanged.
    QCOMPARE(at(image, l + 5, top + 5), lightWood);
    QCOMPARE(at(image, l + 37, top + 5), whiteStone);
    QCOMPARE(at(image, l + 37, top + 37), whiteStone);
    // 0xC89664 & 0xF00FFF is 0xC00664, and ORing 0x055000 into it gives 0xC55664.
    QCOMPARE(at(image, l + 5, top + 37), (lightWood & oddMask) | oddImage);
  }

  void lastMoveRing_data() {
    QTest::addColumn<bool>("whiteLast");
    QTest::addColumn<QRgb>("ring");
    QTest::addColumn<QRgb>("stoneColour");
    QTest::newRow("black stone, white ring") << false << QRgb(0xFFFFFFFF) << blackStone;
    QTest::newRow("white stone, black ring") << true << QRgb(0xFF000000) << whiteStone;
  }
  void lastMoveRing() {
    QFETCH(bool, whiteLast);
    QFETCH(QRgb, ring);
    QFETCH(QRgb, stoneColour);
    Table t;
    t.doc.NewGame();
    // An extra black move in the far corner hands the turn to white, so the stone at (3, 3)
    // becomes a white one.
    if (whiteLast) t.play({{10, 10}});
    t.play({{3, 3}});
    QImage image = render(t.view);
    const QRect cell = t.view.cellRect(3, 3);
    // From the origin: 122 + 2 * 44 - 22 = 188 and 42 + 2 * 44 - 22 = 108.
    QCOMPARE(cell.topLeft(), QPoint(188, 108));
    // s = 44: the ring's box runs from 11 to 33 inside the cell.
    for (const QPoint p : {QPoint(22, 11), QPoint(11, 22), QPoint(33, 22), QPoint(22, 33)})
      QCOMPARE(at(image, cell.left() + p.x(), cell.top() + p.y()), ring);
    QCOMPARE(at(image, cell.left() + 37, cell.top() + 22), stoneColour);
    QCOMPARE(at(image, cell.left() + 22, cell.top() + 22), stoneColour);  // inside the ring
    // The pen is centred on the box's edge: three pixels, not four (points
    // in the right half, where both test stones are stone).
    for (const QPoint p : {QPoint(22, 9), QPoint(35, 22), QPoint(22, 35)})
      QCOMPARE(at(image, cell.left() + p.x(), cell.top() + p.y()), stoneColour);

    // The last move now has no point, so a fresh drawing must show plain stone where the ring's
    // top edge was.
    t.play({{0, 0}});  // a pass marks nothing
    image = render(t.view);
    QCOMPARE(at(image, cell.left() + 22, cell.top() + 11), stoneColour);
  }

  void captureCrosses_data() {
    // White's stone at (5, 6) is closed in by (4, 6) and (5, 7), black's at (5, 5) by (4, 5) and
    // (5, 4); stones of the setup hold the other two sides. The remaining moves lie far off and
    // only pass the turn.
    QTest::addColumn<QList<QPoint>>("moves");
    QTest::addColumn<QPoint>("captured");
    QTest::addColumn<QRgb>("cross");
    QTest::addColumn<QRgb>("ring");
    QTest::newRow("black takes white") << QList<QPoint>{{4, 6}, {1, 1}, {5, 7}} << QPoint(5, 6)
                                       << QRgb(0xFFFFFFFF) << QRgb(0xFFFFFFFF);
    QTest::newRow("white takes black") << QList<QPoint>{{1, 1}, {4, 5}, {1, 2}, {5, 4}} << QPoint(5, 5)
                                       << QRgb(0xFF000000) << QRgb(0xFF000000);
  }
  void captureCrosses() {
    QFETCH(QList<QPoint>, moves);
    QFETCH(QPoint, captured);
    QFETCH(QRgb, cross);
    QFETCH(QRgb, ring);
    Table t;
    t.doc.NewGame();
    for (const QPoint& m : moves) t.play({{m.x(), m.y()}});
    QVERIFY(!t.doc.running);
    QCOMPARE(t.doc.captured.count(), 1);
    // The capture ends the game, and its result is announced in a single box.
    QCOMPARE(boxes->shown.size(), std::size_t{1});
    const QImage image = render(t.view);
    const QRect cell = t.view.cellRect(captured.x(), captured.y());
    // Both strokes, away from the grid lines through the cell's centre.
    QCOMPARE(at(image, cell.left() + 15, cell.top() + 15), cross);
    // The probes lie on the diagonals, 7 pixels from the cell's centre at 22: 22 - 7 = 15 and 22 +
    // 7 = 29.
    QCOMPARE(at(image, cell.left() + 29, cell.top() + 29), cross);
    QCOMPARE(at(image, cell.left() + 29, cell.top() + 15), cross);
    QCOMPARE(at(image, cell.left() + 15, cell.top() + 29), cross);
    // Wood this close to the corner shows that the captured stone is no longer drawn and that the
    // strokes stop short of the corner.
    QVERIFY(isWood(at(image, cell.left() + 5, cell.top() + 5)));
    // The capturing stone still carries the ring of the last move, although the game is over.
    const QRect winner = t.view.cellRect(moves.back().x(), moves.back().y());
    QCOMPARE(at(image, winner.left() + 22, winner.top() + 11), ring);
    // Other empty points carry no cross.
    const QRect other = t.view.cellRect(8, 8);
    QVERIFY(isWood(at(image, other.left() + 15, other.top() + 15)));
  }

  void panelOnlyWhileTraining() {
    Table t;
    const QImage plain = render(t.view);
    t.doc.training = true;
    const QImage panel = render(t.view);
    t.doc.training = false;
    QCOMPARE(render(t.view), plain);
    // Where the text went: black's panel right of the board from x = 542,
    // white's from x = -50, headings from y = 72, last row from y = 312.
    int blackRows[2] = {480, -1};
    // 480 and -1 form an empty range that min and max then fit to the rows with text. A side
    // without text keeps 480 and fails the check at the end.
    int whiteRows[2] = {480, -1};
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        if (panel.pixel(x, y) == plain.pixel(x, y)) continue;
        // The cells of the board begin at x = 100, so any difference from there up to 541 would be
        // text drawn over the board.
        QVERIFY2(x >= 542 || x < 100, qPrintable(QString("text at %1,%2").arg(x).arg(y)));
        int* rows = x >= 542 ? blackRows : whiteRows;
        rows[0] = std::min(rows[0], y);
        rows[1] = std::max(rows[1], y);
      }
    }
    for (const int* rows : {blackRows, whiteRows}) {
      // The top follows from the origin, 42 + 30 = 72. Rows are 20 apart, so the coefficient with
      // index 11 starts at 72 + 12 * 20 = 312.
      QVERIFY(rows[0] >= 72 && rows[0] < 80);
      QVERIFY(rows[1] >= 312 && rows[1] < 340);
    }
  }

  // The coefficient the last training step changed is drawn in red, in
  // black's panel (the set the step changes), and nothing else is.
  void changedCoefficientInRed_data() {
    QTest::addColumn<int>("changed");
    QTest::newRow("none yet") << -1;
    QTest::newRow("collibsmin") << 0;
    QTest::newRow("colctrl") << 4;
    QTest::newRow("oppweak") << 11;
  }
  void changedCoefficientInRed() {
    QFETCH(int, changed);
    Table t;
    t.doc.training = true;
    t.doc.trainingTally.changed = changed;
    const QImage panel = render(t.view);
    // The rows are 20 pixels apart below the heading, 30 below the top line.
    const int top = t.view.originY() + 30;
    const int blackLeft = t.view.originX() + 9 * t.view.spacing();
    int reds = 0;
    for (int y = 0; y < panel.height(); ++y)
      for (int x = 0; x < panel.width(); ++x) {
        const QColor c = panel.pixelColor(x, y);
        if (c.red() - c.green() <= 100) continue;
        ++reds;
        QVERIFY2(x >= blackLeft, qPrintable(QString("red at %1,%2").arg(x).arg(y)));
        QVERIFY2(y >= top + 20 * (changed + 1) && y < top + 20 * (changed + 2),
                 qPrintable(QString("red at %1,%2").arg(x).arg(y)));
      }
    QCOMPARE(reds > 0, changed >= 0);
  }

  void coefficientText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("5") << 5.0 << "= +5.00";
    QTest::newRow("-3.5") << -3.5 << "= -3.50";
    QTest::newRow("0.2") << 0.2 << "= +0.20";
    QTest::newRow("0") << 0.0 << "= +0.00";
    QTest::newRow("rounds") << 0.4049999 << "= +0.40";
    QTest::newRow("large") << 1234.567 << "= +1234.57";
  }
  void coefficientText() {
    QFETCH(double, value);
    QFETCH(QString, text);
    // The :: is needed because this slot has the same name and would hide the function under test.
    QCOMPARE(::coefficientText(value), text);
    // A comma locale changes printf, not the panel.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
      // setlocale() returns null where this locale is not installed, and the part is skipped. The
      // locale applies to the whole process, so it is set back to "C" afterwards.
      QCOMPARE(::coefficientText(value), text);
      std::setlocale(LC_NUMERIC, "C");
    }
  }

  // Seen through: each channel of the preview lies halfway between the wood
  // and the stone, not the stone's own colour nor the wood's.
  void previewStone_data() {
    QTest::addColumn<int>("showTransparent");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("shown");
    QTest::newRow("empty point") << 1 << QPoint(2, 2) << true;
    QTest::newRow("preview off") << 0 << QPoint(2, 2) << false;
    QTest::newRow("occupied point") << 1 << QPoint(5, 5) << false;
  }
  void previewStone() {
    QFETCH(int, showTransparent);
    QFETCH(QPoint, point);
    QFETCH(bool, shown);
    Table t;
    t.doc.showTransparent = showTransparent;
    t.doc.NewGame();
    const QImage without = render(t.view);  // also the layout the mouse is read against
    const QRect cell = t.view.cellRect(point.x(), point.y());
    t.view.OnMouseMove(cell.center());
    const QImage image = render(t.view);
    for (const QPoint p : {QPoint(3, 3), QPoint(30, 12), QPoint(12, 38)}) {
      const QRgb seen = at(image, cell.left() + p.x(), cell.top() + p.y());
      if (!shown) {
        QCOMPARE(seen, at(without, cell.left() + p.x(), cell.top() + p.y()));
        continue;
      }
      // Black is to move; its test stone fills the whole square.
      const QRgb under = at(without, cell.left() + p.x(), cell.top() + p.y());
      QCOMPARE(under, lightWood);
      for (const int shift : {16, 8, 0}) {  // red, green, blue
        const auto channel = [shift](QRgb c) { return int(c >> shift) & 0xFF; };
        const int wood = channel(under);
        const double share = double(channel(seen) - wood) / (channel(blackStone) - wood);
        QVERIFY2(share > 0.4 && share < 0.6, qPrintable(QString("%1 of the stone").arg(share)));
      }
    }
  }

  // With the move numbers on, every played stone carries its number, in a
  // colour that reads on the stone and inside the last move's ring, which
  // stays; the setup stones and the empty points stay as they were, and off
  // again gives back the plain board.
  void moveNumbers_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("default window") << QSize(640, 480);
    QTest::newRow("small window") << QSize(300, 300);
    QTest::newRow("large window") << QSize(1000, 1000);
  }
  void moveNumbers() {
    QFETCH(QSize, size);
    Table t(size.width(), size.height());
    t.doc.NewGame();
    // Along the top and bottom edges, no capture: black's last is move 11.
    t.play({{1, 1},
            {1, 10},
            {2, 1},
            {2, 10},
            {3, 1},
            {3, 10},
            {4, 1},
            {4, 10},
            {8, 3},
            {8, 8},
            {6, 1}});
    QVERIFY(t.doc.running);
    QVERIFY(!t.view.showMoveNumbers());
    const QImage plain = render(t.view);
    t.view.setShowMoveNumbers(true);
    const QImage numbered = render(t.view);
    const int s = t.view.spacing();
    const auto distance = [s](const QRect& cell, int x, int y) {
      return std::hypot(x - cell.left() - s / 2, y - cell.top() - s / 2);
    };

    // The ring's inner edge: down the middle of the last stone's square,
    // black stone, then the white ring.
    const QRect last = t.view.cellRect(6, 1);
    const int middle = last.left() + s / 2;
    QCOMPARE(at(numbered, middle, last.top() + 1), blackStone);
    int y = last.top();
    while (y < last.top() + s / 2 && at(numbered, middle, y) != 0xFFFFFFFFu) ++y;
    QVERIFY2(y > last.top() + 2, "the ring lies inside the stone");
    while (y < last.top() + s / 2 && at(numbered, middle, y) == 0xFFFFFFFFu) ++y;
    const double ringInside = distance(last, middle, y);
    QVERIFY2(ringInside > s / 5.0, qPrintable(QString("room %1").arg(ringInside)));

    struct Expected {
      QPoint point;
      QRgb stoneColour;
    };
    for (const auto& [point, stoneColour] :
         {Expected{{8, 3}, blackStone}, Expected{{8, 8}, whiteStone}, Expected{{1, 1}, blackStone},
          Expected{{6, 1}, blackStone}}) {
      const QRect cell = t.view.cellRect(point.x(), point.y());
      const bool isLast = point == QPoint(6, 1);
      int changed = 0;
      double best = 1;
      for (int y = cell.top(); y < cell.top() + s - 1; ++y)
        for (int x = cell.left(); x < cell.left() + s - 1; ++x) {
          const double r = distance(cell, x, y);
          // The last stone's ring moved: its number is what lies inside.
          if (isLast ? r >= ringInside - 1 || at(numbered, x, y) == stoneColour
                     : at(numbered, x, y) == at(plain, x, y))
            continue;
          ++changed;
          QVERIFY2(r < ringInside,
                   qPrintable(QString("number at %1,%2, %3 from the centre").arg(x).arg(y).arg(r)));
          // The test's white stone is stone in its right half only.
          if (stoneColour == whiteStone && x <= cell.left() + s / 2) continue;
          best = std::max(best, contrastRatio(at(numbered, x, y), stoneColour));
        }
      QVERIFY2(changed >= 8, qPrintable(QString("%1 pixels changed").arg(changed)));
      QVERIFY2(best >= 4.5, qPrintable(QString("contrast %1").arg(best)));
    }
    // The setup stones and the empty points are untouched.
    for (const QPoint p : {QPoint(5, 5), QPoint(5, 6), QPoint(6, 6), QPoint(6, 5), QPoint(3, 5)}) {
      const QRect cell = t.view.cellRect(p.x(), p.y());
      QCOMPARE(numbered.copy(cell), plain.copy(cell));
    }
    t.view.setShowMoveNumbers(false);
    QCOMPARE(render(t.view), plain);
  }

  // The limit follows from the spacing: (49 - 40) / 10 is 0 and draws no grid, while (50 - 40) /
  // 10 is 1 and does. The rows with odd line counts have plenty of room, so there only the count
  // can prevent the board.
  void tooSmallForTheBoard_data() {
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("grid");
    QTest::newRow("49 for 10 lines") << 49 << 10 << false;
    QTest::newRow("50 for 10 lines") << 50 << 10 << true;
    QTest::newRow("tiny") << 3 << 10 << false;
    QTest::newRow("no lines") << 640 << 0 << false;
    QTest::newRow("negative lines") << 640 << -3 << false;
    QTest::newRow("lowest int") << 640 << std::numeric_limits<int>::min() << false;
    QTest::newRow("huge") << 640 << std::numeric_limits<int>::max() << false;
  }
  void tooSmallForTheBoard() {
    QFETCH(int, side);
    QFETCH(int, n);
    QFETCH(bool, grid);
    Table t(side, side);
    // Set before NewGame() so that this too meets the odd count, and once more below because
    // NewGame() sets up the board that belongs to startPos.
    t.doc.boardSize = n;
    t.doc.NewGame();
    t.doc.boardSize = n;  // as a settings file could have left it
    t.doc.UpdateAllViews(nullptr, CKavantoDoc::hintAll);
    const QImage image = render(t.view);
    bool onlyWood = true;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) onlyWood = onlyWood && isWood(at(image, x, y));
    // A single line or stone pixel anywhere makes onlyWood false, so without a grid the picture
    // has to be wood throughout.
    QCOMPARE(onlyWood, !grid);
    int x = 0;
    int y = 0;
    // With no grid drawn, even the middle of the window must not be taken for a point.
    if (!grid) QCOMPARE(t.view.PointFromPixel(side / 2, side / 2, x, y), 0);
  }
};

QTEST_MAIN(ViewRender)
#include "view_render_qtest.moc"
