#include "view/picture.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

QImage toImage(const CDibImage& picture) {
  if (!picture.loaded()) return {};
  QImage image(picture.width(), picture.height(), QImage::Format_RGB32);
  if (image.isNull()) return image;  // too large to hold
  for (int y = 0; y < picture.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      const rgbQuad c = picture.colour(x, y);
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

namespace {
// One request at a time: several failed loads end the program once.
bool quitPending = false;

void quitWhenNoModal(int code) {
  if (QApplication::activeModalWidget()) {
    QTimer::singleShot(50, QCoreApplication::instance(), [code] { quitWhenNoModal(code); });
    return;
  }
  quitPending = false;
  QCoreApplication::exit(code);
}
}  // namespace

void postQuit(int code) {
  if (!QCoreApplication::instance() || quitPending) return;
  quitPending = true;
  QTimer::singleShot(0, QCoreApplication::instance(), [code] { quitWhenNoModal(code); });
}
