// The window on a screen of twice the pixels per point: the first window
// fits the screen, and the toolbar shows pictures of the screen's own
// resolution, not blurred ones of half of it.
#include <QScreen>
#include <QSet>
#include <QStatusBar>
#include <QToolBar>
#include <QtTest>

#include "document/command_ids.h"
#include "offscreen_screen.h"
#include "view/kavanto_view.h"
#include "window_fixture.h"

namespace {
// 800 x 500 points at the scale of 2.
const QSize screenPixels(1600, 1000);

QSet<QRgb> coloursOf(const QImage& image) {
  QSet<QRgb> seen;
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < argb.height(); ++y)
    for (int x = 0; x < argb.width(); ++x) seen.insert(argb.pixel(x, y));
  return seen;
}
}  // namespace

class HighDpiTest : public QObject, WindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    useOwnFolders();
  }
  void init() {
    forgetSettings();
    start();
  }
  void cleanup() { app_.reset(); }

  // Without a remembered size the window fits the screen, status bar and
  // all; the board is what gives way.
  void theFirstWindowFitsTheScreen() {
    const QRect area = frame()->screen()->availableGeometry();
    QCOMPARE(area.size(), screenPixels / 2);
    QVERIFY2(area.contains(frame()->frameGeometry()),
             qPrintable(QString("%1x%2 at %3,%4 on %5x%6")
                            .arg(frame()->frameGeometry().width())
                            .arg(frame()->frameGeometry().height())
                            .arg(frame()->frameGeometry().x())
                            .arg(frame()->frameGeometry().y())
                            .arg(area.width())
                            .arg(area.height())));
    QVERIFY(frame()->statusBar()->isVisible());
    QVERIFY(view()->height() >= view()->minimumHeight());
    QVERIFY(view()->spacing() > 0);
  }

  // A remembered size is the player's: it stays as it was.
  void aRememberedSizeStays() {
    frame()->resize(400, 400);
    app_.reset();
    start();
    QCOMPARE(frame()->size(), QSize(400, 400));
  }

  // Each button's picture at twice the pixels, and sharp: only the colours
  // of its picture at one pixel per point, none blended between them.
  void toolbarPicturesAtTwiceThePixels_data() {
    QTest::addColumn<int>("command");
    QTest::newRow("Neues Spiel") << int(cmd::newGame);
    QTest::newRow("Öffnen") << int(cmd::fileOpen);
    QTest::newRow("Startposition 1") << int(cmd::startPosition1);
    QTest::newRow("Passen") << int(cmd::pass);
  }
  void toolbarPicturesAtTwiceThePixels() {
    QFETCH(int, command);
    const QAction* button = frame()->toolbarAction(command);
    QVERIFY(button);
    const QSize points = frame()->toolBar()->iconSize();
    const QPixmap single = button->icon().pixmap(points, 1.0);
    const QPixmap sharp = button->icon().pixmap(points, 2.0);
    QCOMPARE(single.size(), points);
    QCOMPARE(sharp.size(), points * 2);
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    const QSet<QRgb> own = coloursOf(single.toImage());
    const QSet<QRgb> shown = coloursOf(sharp.toImage());
    QVERIFY2(own.contains(shown),
             qPrintable(QString("%1 colours blended in").arg((shown - own).size())));
    // Not one picture scaled by pixel doubling alone: diagonals are smoothed.
    QVERIFY(sharp.toImage() != single.toImage().scaled(points * 2));
  }
};

int main(int argc, char* argv[]) {
  useOffscreenScreen(screenPixels);
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  HighDpiTest test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "high_dpi_qtest.moc"
