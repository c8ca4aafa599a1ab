// Toolbar pictures and icons: read from the data folder when present, drawn
// here otherwise, so a build without the data files still has a usable bar.
#include <QImage>
#include <QPainter>

#include "dib_image.h"
#include "resources.h"

namespace {

// Looked up like the board's pictures; empty when there is none.
QString picturePath(const QString& name) {
  const std::filesystem::path p = findPicture(name.toStdString());
  return p.empty() ? QString() : QString::fromStdString(p.string());
}

constexpr int buttonWidth = 16;
constexpr int buttonHeight = 15;

void drawPage(QPainter& p) {
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygon({{3, 1}, {10, 1}, {13, 4}, {13, 14}, {3, 14}}));
  p.drawPolyline(QPolygon({{10, 1}, {10, 4}, {13, 4}}));
}

void drawFolder(QPainter& p) {
  p.setPen(Qt::black);
  p.setBrush(QColor(255, 255, 0));
  p.drawPolygon(QPolygon({{1, 3}, {5, 3}, {6, 4}, {11, 4}, {11, 12}, {1, 12}}));
  p.setBrush(QColor(128, 128, 0));
  p.drawPolygon(QPolygon({{3, 7}, {15, 7}, {12, 12}, {1, 12}}));
}

void drawDiskette(QPainter& p) {
  p.setPen(Qt::black);
  p.setBrush(QColor(0, 0, 128));
  p.drawRect(1, 1, 13, 13);
  p.setBrush(Qt::white);
  p.drawRect(4, 1, 7, 5);
  p.setBrush(QColor(192, 192, 192));
  p.drawRect(4, 9, 7, 5);
}

// The start positions in miniature: a small grid with the four setup stones.
void drawStart(QPainter& p, int pos) {
  p.fillRect(1, 0, 14, 14, QColor(224, 176, 96));
  p.setPen(QColor(96, 64, 0));
  for (int i = 0; i < 4; ++i) {
    p.drawLine(3 + 3 * i, 2, 3 + 3 * i, 11);
    p.drawLine(3, 2 + 3 * i, 12, 2 + 3 * i);
  }
  struct Dot { int x, y; bool black; };
  const Dot cross[] = {{6, 5, true}, {6, 8, false}, {9, 8, true}, {9, 5, false}};
  const Dot three[] = {{4, 4, true}, {10, 4, true}, {7, 10, true}, {7, 7, false}};
  const Dot* dots = pos == 1 ? cross : three;
  p.setPen(Qt::black);
  for (int i = 0; i < 4; ++i) {
    p.setBrush(dots[i].black ? Qt::black : Qt::white);
    p.drawEllipse(QPoint(dots[i].x, dots[i].y), 2, 2);
  }
  // Positions 2 and 3 share the picture; the colour of the marker below
  // shows who begins.
  if (pos != 1) p.fillRect(3, 13, 10, 2, pos == 2 ? Qt::white : Qt::black);
}

void drawText(QPainter& p, const QString& text, int pixelSize, bool bold) {
  QFont f(QStringLiteral("Sans"));
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  p.setFont(f);
  p.setPen(Qt::black);
  p.drawText(QRect(0, 0, buttonWidth, buttonHeight), Qt::AlignCenter, text);
}

QPixmap drawButton(int index) {
  QPixmap pm(buttonWidth, buttonHeight);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  switch (index) {
    case 0: drawPage(p); break;
    case 1: drawFolder(p); break;
    case 2: drawDiskette(p); break;
    case 3: case 4: case 5: drawStart(p, index - 2); break;
    case 6: drawText(p, QStringLiteral("Pass"), 7, false); break;
    default: drawText(p, QStringLiteral("?"), 13, true); break;
  }
  return pm;
}

// The cross-cut on a corner of wood.
QPixmap drawBoardIcon(int size) {
  QPixmap pm(size, size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing, size > 16);
  const QRect board(0, 0, size, size);
  p.fillRect(board, QColor(224, 176, 96));
  p.setPen(QColor(64, 40, 0));
  const int cell = board.width() / 4;
  for (int i = 0; i < 4; ++i) {
    const int c = board.left() + cell / 2 + i * cell;
    p.drawLine(c, board.top() + cell / 2, c, board.top() + cell / 2 + 3 * cell);
    const int r = board.top() + cell / 2 + i * cell;
    p.drawLine(board.left() + cell / 2, r, board.left() + cell / 2 + 3 * cell, r);
  }
  const int radius = qMax(1, cell * 2 / 5);
  auto stone = [&](int x, int y, bool black) {
    p.setPen(Qt::black);
    p.setBrush(black ? Qt::black : Qt::white);
    p.drawEllipse(QPoint(board.left() + cell / 2 + x * cell, board.top() + cell / 2 + y * cell),
                  radius, radius);
  };
  stone(1, 1, true);
  stone(1, 2, false);
  stone(2, 2, true);
  stone(2, 1, false);
  return pm;
}

QIcon makeIcon(const char* stem) {
  QIcon icon;
  for (int size : {16, 32}) {
    const QString file = picturePath(QStringLiteral("%1-%2.png").arg(QLatin1String(stem)).arg(size));
    QPixmap pm;
    if (file.isEmpty() || !pm.load(file) || pm.size() != QSize(size, size))
      pm = drawBoardIcon(size);
    icon.addPixmap(pm);
  }
  return icon;
}

}  // namespace

QVector<QPixmap> toolbarImages() {
  QVector<QPixmap> images;
  // The strip holds the eight buttons side by side, its button face
  // transparent; a picture of any other size is not it.
  const QString file = picturePath(QStringLiteral("toolbar.png"));
  QImage strip;
  if (!file.isEmpty() && strip.load(file) && strip.height() == buttonHeight &&
      strip.width() == 8 * buttonWidth) {
    for (int i = 0; i < 8; ++i)
      images.push_back(QPixmap::fromImage(strip.copy(i * buttonWidth, 0, buttonWidth, buttonHeight)));
    return images;
  }
  for (int i = 0; i < 8; ++i) images.push_back(drawButton(i));
  return images;
}

QIcon applicationIcon() { return makeIcon("kavanto"); }
