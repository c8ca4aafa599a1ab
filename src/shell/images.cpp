// Toolbar pictures and the program's icon, from the data folder.
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "dib/dib_image.h"
#include "shell/resources.h"

namespace {

constexpr int buttonWidth = 16;
constexpr int buttonHeight = 15;
constexpr int buttonCount = 8;

// Looked up like the board's pictures; empty when there is none.
QString picturePath(const char* name) {
  const std::filesystem::path p = findPicture(name);
  return p.empty() ? QString() : QString::fromStdString(p.string());
}

// Unlike the board's pictures these are no reason to stop: the buttons
// still work without their images.
QImage loadPicture(const char* name, QSize expected) {
  QImage image;
  const QString file = picturePath(name);
  if (file.isEmpty() || !image.load(file) || image.size() != expected) {
    std::fprintf(stderr, "kavanto: %s: missing or not %dx%d pixels\n", name, expected.width(),
                 expected.height());
    return QImage();
  }
  return image;
}

// Twice the size, each pixel in four, edges kept hard and diagonal steps
// smoothed (the EPX rule): sharp where the screen has two pixels per point,
// without a colour the picture does not have.
QImage doubled(const QImage& picture) {
  const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
  QImage result(source.size() * 2, QImage::Format_ARGB32);
  const int w = source.width();
  const int h = source.height();
  const auto at = [&source, w, h](int x, int y) {
    return source.pixel(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1));
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const QRgb p = at(x, y), above = at(x, y - 1), right = at(x + 1, y), left = at(x - 1, y),
                 below = at(x, y + 1);
      result.setPixel(2 * x, 2 * y, left == above && left != below && above != right ? above : p);
      result.setPixel(2 * x + 1, 2 * y,
                      above == right && above != left && right != below ? right : p);
      result.setPixel(2 * x, 2 * y + 1,
                      below == left && below != right && left != above ? left : p);
      result.setPixel(2 * x + 1, 2 * y + 1,
                      right == below && right != above && below != left ? below : p);
    }
  return result;
}

QIcon atBothScales(const QImage& picture) {
  QIcon icon(QPixmap::fromImage(picture));
  QPixmap sharp = QPixmap::fromImage(doubled(picture));
  sharp.setDevicePixelRatio(2.0);
  icon.addPixmap(sharp);
  return icon;
}

// The buttons that step through the game, after the strip's: to the start,
// back, forward, to the end. Drawn pixel by pixel in the strip's manner, a
// triangle and for the ends a bar; forward is back mirrored.
QImage stepPicture(bool forward, bool toEnd) {
  QImage picture(buttonWidth, buttonHeight, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  const QRgb ink = qRgb(0, 0, 0);
  const int middle = buttonHeight / 2;
  const int tip = toEnd ? 6 : 5;
  const int base = tip + 5;
  for (int y = 0; y < buttonHeight; ++y) {
    const int off = std::abs(y - middle);
    if (off > 5) continue;
    for (int x = tip + off; x <= base; ++x) picture.setPixel(x, y, ink);
    if (toEnd)
      for (int x = tip - 3; x < tip - 1; ++x) picture.setPixel(x, y, ink);
  }
  return forward ? picture.mirrored(true, false) : picture;
}

}  // namespace

QVector<QIcon> toolbarIcons() {
  // The eight buttons side by side, the button face transparent.
  const QImage strip = loadPicture("toolbar.png", QSize(buttonCount * buttonWidth, buttonHeight));
  QVector<QIcon> icons;
  for (int i = 0; i < buttonCount; ++i) {
    if (strip.isNull()) {
      QPixmap blank(buttonWidth, buttonHeight);
      blank.fill(Qt::transparent);
      icons.push_back(QIcon(blank));
    } else {
      icons.push_back(atBothScales(strip.copy(i * buttonWidth, 0, buttonWidth, buttonHeight)));
    }
  }
  for (const auto& [forward, toEnd] : {std::pair{false, true}, std::pair{false, false},
                                       std::pair{true, false}, std::pair{true, true}})
    icons.push_back(atBothScales(stepPicture(forward, toEnd)));
  return icons;
}

QIcon applicationIcon() {
  QIcon icon;
  for (const auto& [name, size] : {std::pair{"kavanto-16.png", 16}, std::pair{"kavanto-32.png", 32}}) {
    const QImage image = loadPicture(name, QSize(size, size));
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}
