#include <QImage>
#include <QPainter>
#include <QTest>

#include "view/learning_curve_drawing.h"

namespace {

constexpr QRgb paper = 0xffffffff;

// The graph on white paper in black ink.
QImage drawn(const std::vector<LearningCurvePoint>& curve, QSize size = {140, 150}) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(paper);
  QPainter p(&image);
  drawLearningCurve(p, image.rect(), curve, Qt::black);
  return image;
}

// The rows of column x that hold ink, top to bottom.
std::vector<int> inkedRows(const QImage& image, int x) {
  std::vector<int> rows;
  for (int y = 0; y < image.height(); ++y)
    if (qGray(image.pixel(x, y)) < 128) rows.push_back(y);
  return rows;
}

// The column at which a round's mark stands: the one with the most ink
// right of the scale.
int markColumn(const QImage& image, int from, int to) {
  int best = from, most = -1;
  for (int x = from; x < to; ++x)
    if (const int n = int(inkedRows(image, x).size()); n > most) {
      most = n;
      best = x;
    }
  return best;
}

}  // namespace

class LearningCurveDrawing : public QObject {
  Q_OBJECT

 private slots:
  // A gain is drawn above the dashed line at 0, a loss below it, each with
  // its interval as a bar; the earlier round stands left of the later one.
  void gainsStandAboveLossesBelow() {
    const QImage zeroOnly = drawn({});
    const QImage image = drawn({{1, 40, 20, 60}, {2, -30, -50, -10}});
    QVERIFY(image != zeroOnly);
    const int middle = image.width() / 2;
    const int first = markColumn(image, 30, middle);
    const int second = markColumn(image, middle, image.width() - 2);
    QVERIFY2(first < second, qPrintable(QString("%1 %2").arg(first).arg(second)));
    const std::vector<int> gain = inkedRows(image, first), loss = inkedRows(image, second);
    QVERIFY(!gain.empty() && !loss.empty());
    // The line at 0: the row that is inked in the empty graph right of its scale.
    int zero = -1;
    for (int y = 0; y < zeroOnly.height() && zero < 0; ++y)
      if (qGray(zeroOnly.pixel(image.width() - 10, y)) < 128) zero = y;
    QVERIFY(zero > 0);
    QVERIFY2(
        gain.back() < zero + 2 && gain.front() < zero - 10,
        qPrintable(QString("gain %1..%2, zero %3").arg(gain.front()).arg(gain.back()).arg(zero)));
    QVERIFY2(
        loss.front() > zero - 2 && loss.back() > zero + 10,
        qPrintable(QString("loss %1..%2, zero %3").arg(loss.front()).arg(loss.back()).arg(zero)));
  }

  // However wide the intervals, every mark stays inside the area; an area
  // too small for a graph is left as it is.
  void staysInsideItsArea_data() {
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QSize>("size");
    QTest::newRow("wide interval") << -400.0 << 800.0 << QSize(140, 150);
    QTest::newRow("no interval") << 5.0 << 5.0 << QSize(140, 150);
    QTest::newRow("tiny area") << -10.0 << 10.0 << QSize(12, 12);
  }
  void staysInsideItsArea() {
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QSize, size);
    QImage image(size + QSize(20, 20), QImage::Format_RGB32);
    image.fill(paper);
    {
      QPainter p(&image);
      drawLearningCurve(p, QRect(QPoint(10, 10), size),
                        {{1, (low + high) / 2, low, high}, {2, high, low, high}}, Qt::black);
    }
    bool inked = false;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) == paper) continue;
        inked = true;
        QVERIFY2(QRect(QPoint(10, 10), size).contains(x, y),
                 qPrintable(QString("%1,%2").arg(x).arg(y)));
      }
    QCOMPARE(inked, size.width() >= 20);
  }
};

QTEST_MAIN(LearningCurveDrawing)
#include "learning_curve_qtest.moc"
