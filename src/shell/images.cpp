// Toolbar pictures and the program's icon, from the data folder.
#include <QImage>
#include <cstdio>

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

}  // namespace

QVector<QPixmap> toolbarImages() {
  // The eight buttons side by side, the button face transparent.
  const QImage strip = loadPicture("toolbar.png", QSize(buttonCount * buttonWidth, buttonHeight));
  QVector<QPixmap> images;
  for (int i = 0; i < buttonCount; ++i) {
    if (strip.isNull()) {
      QPixmap blank(buttonWidth, buttonHeight);
      blank.fill(Qt::transparent);
      images.push_back(blank);
    } else {
      images.push_back(QPixmap::fromImage(strip.copy(i * buttonWidth, 0, buttonWidth, buttonHeight)));
    }
  }
  return images;
}

QIcon applicationIcon() {
  QIcon icon;
  for (const auto& [name, size] : {std::pair{"kavanto-16.png", 16}, std::pair{"kavanto-32.png", 32}}) {
    const QImage image = loadPicture(name, QSize(size, size));
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}
