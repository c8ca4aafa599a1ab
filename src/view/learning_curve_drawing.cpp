/*
 * Paints measured rounds as a graph. The scale is settled first, because the width of its two end
 * labels decides where the plot begins; a single mapping from Elo to pixels then places labels,
 * zero line, bars and dots. Areas too small to draw in return before the painter's state is saved,
 * so save and restore stay paired.
 */
#include "view/learning_curve_drawing.h"

#include <QPen>
#include <algorithm>
#include <cmath>

namespace {
// The scale's ends: the points' intervals and 0, widened to whole tens so
// that the labels read easily.
std::pair<double, double> eloRange(const std::vector<LearningCurvePoint>& curve) {
  // Starting from 0 keeps the zero line on the scale and gives an empty curve the range -10 to 10.
  // Intervals reaching from -23 to 5 give -40 to 20.
  double lowest = 0, highest = 0;
  for (const LearningCurvePoint& point : curve) {
    lowest = std::min(lowest, point.low);
    highest = std::max(highest, point.high);
  }
  lowest = std::floor(lowest / 10.0) * 10.0 - 10.0;
  highest = std::ceil(highest / 10.0) * 10.0 + 10.0;
  return {lowest, highest};
}
}  // namespace

void drawLearningCurve(QPainter& p, const QRect& area, const std::vector<LearningCurvePoint>& curve,
                       const QColor& ink) {
  if (area.width() < 20 || area.height() < 20) return;
  const auto [lowest, highest] = eloRange(curve);
  const QFontMetrics metrics = p.fontMetrics();
  const auto label = [](double elo) {
    return (elo > 0 ? QStringLiteral("+") : QString()) + QString::number(elo, 'f', 0);
  };
  const int labelWidth =
      std::max(metrics.horizontalAdvance(label(highest)), metrics.horizontalAdvance(label(lowest)));
  const QRect plot = area.adjusted(labelWidth + 4, metrics.height() / 2, -2, -metrics.height() / 2);
  if (plot.width() < 8 || plot.height() < 8) return;
  // Pixel rows grow downwards, hence the subtraction from the bottom. The range spans at least 20,
  // so the division never meets zero.
  const auto yOf = [&, lowest = lowest, highest = highest](double elo) {
    return plot.bottom() - int(std::lround((elo - lowest) / (highest - lowest) * plot.height()));
  };

  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(ink);
  p.drawText(QRect(area.left(), yOf(highest) - metrics.height() / 2, labelWidth, metrics.height()),
             Qt::AlignRight | Qt::AlignVCenter, label(highest));
  p.drawText(QRect(area.left(), yOf(lowest) - metrics.height() / 2, labelWidth, metrics.height()),
             Qt::AlignRight | Qt::AlignVCenter, label(lowest));
  p.drawLine(plot.left(), plot.top(), plot.left(), plot.bottom());
  p.setPen(QPen(ink, 1, Qt::DashLine));
  p.drawLine(plot.left(), yOf(0), plot.right(), yOf(0));

  const int count = int(curve.size());
  // Four pixels stay free at either end: three points on a plot 208 wide get step 100 and stand 4,
  // 104 and 204 from its left.
  const double step = count > 1 ? double(plot.width() - 8) / (count - 1) : 0.0;
  const int radius = std::clamp(int(step / 3), 2, 4);
  QPolygon line;
  for (int i = 0; i < count; ++i) {
    const LearningCurvePoint& point = curve[std::size_t(i)];
    const int x =
        plot.left() + 4 + int(std::lround(i * step)) + (count == 1 ? plot.width() / 2 : 0);
    p.setPen(QPen(ink, 1));
    p.drawLine(x, yOf(point.low), x, yOf(point.high));
    line << QPoint(x, yOf(point.elo));
  }
  p.setPen(QPen(ink, 2));
  p.drawPolyline(line);
  p.setBrush(ink);
  for (const QPoint& at : line) p.drawEllipse(at, radius, radius);
  p.restore();
}
