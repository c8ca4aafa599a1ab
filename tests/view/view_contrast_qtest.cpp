#include <QTest>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "view/contrast.h"
#include "view/picture.h"
#include "view_fixture.h"

// The lines and the black stones against the wood the program ships: both
// woods keep them at legibleContrast (3 : 1, measured as relative
// luminances) or more, everywhere on the board.
namespace {

// The shipped pictures and a settings file of the test's own.
class ShippedPictures {
 public:
  ShippedPictures() {
    const char* root = std::getenv("KAVANTO_SOURCE_DIR");
    if (root) setPictureFolders({std::filesystem::path(root) / "data"});
    setSettingsLocation(std::filesystem::path(dir_.path().toStdString()) / "kavanto.ini");
  }
  ~ShippedPictures() {
    setPictureFolders({});
    setSettingsLocation({});
  }
  ShippedPictures(const ShippedPictures&) = delete;
  ShippedPictures& operator=(const ShippedPictures&) = delete;

 private:
  QTemporaryDir dir_;
};

}  // namespace

class ViewContrast : public QObject {
  Q_OBJECT
  std::unique_ptr<ShippedPictures> pictures;
  std::unique_ptr<BoxRecorder> boxes;

 private slots:
  void init() {
    QVERIFY2(std::getenv("KAVANTO_SOURCE_DIR"), "the tests are run by ctest");
    pictures = std::make_unique<ShippedPictures>();
    boxes = std::make_unique<BoxRecorder>();
  }
  void cleanup() {
    boxes.reset();
    pictures.reset();
  }

  void contrastOfKnownColours() {
    QCOMPARE(qRound(contrastRatio(0xFF000000, 0xFFFFFFFF) * 100), 2100);
    QCOMPARE(contrastRatio(0xFF808080, 0xFF808080), 1.0);
    // Grey 0x77 on white: the familiar 4.48.
    QCOMPARE(qRound(contrastRatio(0xFFFFFFFF, 0xFF777777) * 100), 448);
  }

  void linesAndBlackStonesStandOut_data() {
    QTest::addColumn<bool>("light");
    QTest::addColumn<QSize>("size");
    QTest::newRow("light wood") << true << QSize(640, 480);
    QTest::newRow("dark wood") << false << QSize(640, 480);
    QTest::newRow("dark wood, large window") << false << QSize(1000, 1000);
    QTest::newRow("dark wood, small window") << false << QSize(300, 300);
  }
  void linesAndBlackStonesStandOut() {
    QFETCH(bool, light);
    QFETCH(QSize, size);
    CKavantoDoc doc;
    doc.gameType = GameType::humanHuman;
    doc.hellesHolz = light;
    CKavantoView view(doc);
    view.resize(size);
    doc.NewGame();
    for (const auto& [x, y] :
         {std::pair{2, 2}, {9, 9}, {2, 8}, {8, 2}, {4, 3}, {7, 8}, {3, 7}, {8, 4}})
      doc.ApplyMove(stone(doc.HumanColor(), x, y));
    const QImage image = render(view);
    QVERIFY(boxes->shown.empty());
    QCOMPARE(view.woodShown(), light);
    const QImage wood = toImage(view.wood());
    const auto woodAt = [&](int x, int y) {
      return wood.pixel(x % wood.width(), y % wood.height());
    };
    const int s = view.spacing();
    const int n = doc.boardSize;
    const board& now = doc.currentGame->current();

    // Every pixel along the middle of each line, between two empty points.
    double lines = 100;
    for (int i = 1; i <= n; ++i)
      for (int along = 0; along <= (n - 1) * s; ++along) {
        const int point = along / s + 1;
        if (along % s > s / 4 && along % s < s - s / 4) {
          const int across = view.originX() + (i - 1) * s;
          const int down = view.originY() + along;
          if (now.at(i, point) == colour::empty && now.at(i, point + 1) == colour::empty)
            lines = std::min(lines, contrastRatio(at(image, across, down), woodAt(across, down)));
          const int right = view.originX() + along;
          const int row = view.originY() + (i - 1) * s;
          if (now.at(point, i) == colour::empty && now.at(point + 1, i) == colour::empty)
            lines = std::min(lines, contrastRatio(at(image, right, row), woodAt(right, row)));
        }
      }
    QVERIFY2(lines >= legibleContrast, qPrintable(QString("lines: %1").arg(lines)));

    // Each black stone's outline: from each corner of its cell inwards, the
    // first pixels that are not wood against the wood just outside.
    double stones = 100;
    int outlines = 0;
    for (int x = 1; x <= n; ++x)
      for (int y = 1; y <= n; ++y) {
        if (now.at(x, y) != colour::black) continue;
        const QRect cell = view.cellRect(x, y);
        for (const auto& [cornerX, cornerY, dx, dy] :
             {std::tuple{cell.left(), cell.top(), 1, 1},
              {cell.left() + s - 2, cell.top(), -1, 1},
              {cell.left(), cell.top() + s - 2, 1, -1},
              {cell.left() + s - 2, cell.top() + s - 2, -1, -1}}) {
          int step = 0;
          while (step < s / 2 &&
                 at(image, cornerX + step * dx, cornerY + step * dy) ==
                     (woodAt(cornerX + step * dx, cornerY + step * dy) | 0xFF000000))
            ++step;
          QVERIFY(step > 0 && step < s / 2);
          const QRgb outside = woodAt(cornerX + (step - 1) * dx, cornerY + (step - 1) * dy);
          double best = 1;
          for (int k = step; k < step + 3; ++k)
            best = std::max(best,
                            contrastRatio(at(image, cornerX + k * dx, cornerY + k * dy), outside));
          stones = std::min(stones, best);
          ++outlines;
        }
      }
    QCOMPARE(outlines, 4 * 6);  // the two black setup stones and four moves
    QVERIFY2(stones >= legibleContrast, qPrintable(QString("black stones: %1").arg(stones)));
  }
};

QTEST_MAIN(ViewContrast)
#include "view_contrast_qtest.moc"
