#include "view/picture.h"

QImage toImage(const CDibImage& picture) {
  if (!picture.loaded()) return {};
  QImage image(picture.width(), picture.height(), QImage::Format_RGB32);
  if (image.isNull()) return image;  // too large to hold
  for (int y = 0; y < picture.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      const RgbQuad c = picture.colour(x, y);
      line[x] = qRgb(c.red, c.green, c.blue);
    }
  }
  return image;
}

QImage stretchPicture(const CDibImage& picture, int side) {
  const QImage image = toImage(picture);
  if (image.isNull() || side < 1) return {};
  // Nearest pixel, as a device-independent stretch does: a smoothed mask
  // would AND grey into the wood and leave a coloured fringe.
  return image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation)
      .convertToFormat(QImage::Format_RGB32);
}
