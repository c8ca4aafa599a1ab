/*
 * Changes the pixels of a stone's square. The rim and the preview read whole rows as QRgb, so
 * their images must hold 32-bit pixels, while the number goes on through a painter. moveNumberFont
 * chooses a size by the tight box of the digits, and drawMoveNumber centres the text by the same
 * kind of box.
 */
#include "view/stone_drawing.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace {
constexpr int smallestNumberPixels = 6;
}  // namespace

QImage withRim(const QImage& mask, const QImage& image, QRgb ink) {
  if (mask.size() != image.size()) return image;  // a picture missing: nothing is drawn
  const int side = image.width();
  QImage ring(image.size(), QImage::Format_ARGB32);
  ring.fill(Qt::transparent);
  {
    // The inner block ends the painter before the ring's rows are read.
    QPainter p(&ring);
    p.setRenderHint(QPainter::Antialiasing);
    // Some two and a half pixels at the default window, thicker with larger
    // stones; half a pixel in from the square's edge, so that even on the
    // diagonals whole pixels of the stone take the ink.
    const double width = std::max(2.0, side / 18.0);
    // The pen straddles the ellipse's outline, so half its width is added: side 54 gives width 3
    // and inset 2, with the ink's outer edge at 0.5.
    const double inset = width / 2 + 0.5;
    p.setPen(QPen(QColor::fromRgb(ink), width));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(inset, inset, side - 2 * inset, side - 2 * inset));
  }
  QImage out = image.copy();
  for (int y = 0; y < side; ++y) {
    const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
    const auto* r = reinterpret_cast<const QRgb*>(ring.constScanLine(y));
    auto* o = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < side; ++x) {
      // The ring's antialiased alpha is the share of ink in the mix.
      const int a = qAlpha(r[x]);
      if ((m[x] & 0xFFFFFF) != 0 || a == 0) continue;
      const auto mix = [a](int from, int to) { return from + ((to - from) * a + 127) / 255; };
      o[x] = qRgb(mix(qRed(o[x]), qRed(ink)), mix(qGreen(o[x]), qGreen(ink)),
                  mix(qBlue(o[x]), qBlue(ink)));
    }
  }
  return out;
}

void seeThrough(QImage& under, const QImage& over, double opacity) {
  // Counting in 256ths lets a shift replace the division, and 256 itself yields `over` exactly. At
  // opacity 0.5, 200 over 100 becomes 100 + (100 * 128 >> 8) = 150.
  const int a = static_cast<int>(std::lround(std::clamp(opacity, 0.0, 1.0) * 256));
  const auto mix = [a](int from, int to) { return from + (((to - from) * a) >> 8); };
  for (int y = 0; y < under.height(); ++y) {
    auto* u = reinterpret_cast<QRgb*>(under.scanLine(y));
    const auto* o = reinterpret_cast<const QRgb*>(over.constScanLine(y));
    for (int x = 0; x < under.width(); ++x)
      u[x] = qRgb(mix(qRed(u[x]), qRed(o[x])), mix(qGreen(u[x]), qGreen(o[x])),
                  mix(qBlue(u[x]), qBlue(o[x])));
  }
}

std::optional<QFont> moveNumberFont(const QFont& base, int digits, double radius) {
  QFont font = base;
  font.setWeight(QFont::DemiBold);
  // Eights stand for any digits: they fill their box as much as any.
  const QString widest(std::max(digits, 1), QLatin1Char('8'));
  // Tries sizes from the circle's diameter downwards; the box fits once half its diagonal is
  // within the radius, as 16 x 12 is for radius 10. A radius below 3 never enters the loop.
  for (int pixels = static_cast<int>(radius * 2); pixels >= smallestNumberPixels; --pixels) {
    font.setPixelSize(pixels);
    const QRect box = QFontMetrics(font).tightBoundingRect(widest);
    if (std::hypot(box.width() / 2.0, box.height() / 2.0) <= radius) return font;
  }
  return std::nullopt;
}

void drawMoveNumber(QImage& square, const QString& text, const QFont& font, const QColor& colour,
                    double centre) {
  QPainter p(&square);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(font);
  p.setPen(colour);
  const QRect box = QFontMetrics(font).tightBoundingRect(text);
  // The box is measured from the text's origin on the baseline, so its top is usually negative.
  // With left 1, top -9, size 10 x 9 and centre 20, the origin lands at (14, 24.5).
  p.drawText(
      QPointF(centre - box.left() - box.width() / 2.0, centre - box.top() - box.height() / 2.0),
      text);
}
