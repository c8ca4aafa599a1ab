/*
 * Lays out and paints a game record from top to bottom: header lines, board, then the move list in
 * columns. The vertical position is carried along, each wrapped header line returning where the
 * next begins. Board and list compete for the height that remains, so the list is measured at
 * shrinking font sizes before anything below the header is drawn. The helpers change the painter's
 * pen, brush and font freely, so each step sets what it needs, and paintRecordPage restores the
 * caller's state at the end.
 */
#include "shell/record_page.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <string_view>

#include "board/stone.h"

namespace {

constexpr std::string_view columnLetters = "ABCDEFGHJKLMNOPQRSTUVWXYZ";

// Keeps the family of the painter's current font but sets the weight each time, because drawNumber
// leaves a bold font behind. Pixel sizes must be above zero, hence the lower limit of 1.
QFont sizedFont(const QPainter& painter, double pixels, bool bold = false) {
  QFont font = painter.font();
  font.setPixelSize(std::max(1, int(std::lround(pixels))));
  font.setBold(bold);
  return font;
}

// Draws `text` wrapped into the width from `top`; returns where the next line starts.
double drawWrapped(QPainter& painter, const QRectF& page, double top, const QString& text) {
  const QRectF room(page.left(), top, page.width(), page.bottom() - top);
  const QRectF used =
      painter.boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
  painter.drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
  return top + used.height();
}

// The move list's columns for a font: their width and how many fit.
struct ListLayout {
  double fontPixels = 0, columnWidth = 0, lineHeight = 0;
  int columns = 1, rows = 0;
  double height() const { return rows * lineHeight; }
};

ListLayout listLayout(QPainter& painter, const QStringList& lines, double width,
                      double fontPixels) {
  ListLayout list;
  list.fontPixels = fontPixels;
  // Measured for the painter's own device, so that the widths match the text as it is drawn there.
  const QFontMetricsF metrics(sizedFont(painter, fontPixels), painter.device());
  double widest = 0;
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  list.columnWidth = widest + 2 * metrics.averageCharWidth();
  list.lineHeight = metrics.lineSpacing();
  // The last column needs no gap after it, so one gap is added to the width before dividing. With
  // a widest line of 80 and a gap of 10, a column takes 90, and a width of 440 holds (440 + 10) /
  // 90 = 5 columns.
  list.columns = std::max(1, int((width + 2 * metrics.averageCharWidth()) / list.columnWidth));
  // Rounds up: 23 lines in 5 columns give 27 / 5 = 5 rows. An empty list gives 0 rows and thus no
  // height.
  list.rows = (int(lines.size()) + list.columns - 1) / list.columns;
  return list;
}

void drawStone(QPainter& painter, QPointF centre, double radius, std::uint8_t colour,
               double lineWidth) {
  const bool black = colour == colour::black;
  painter.setPen(QPen(Qt::black, lineWidth));
  painter.setBrush(black ? Qt::black : Qt::white);
  painter.drawEllipse(centre, radius, radius);
}

void drawNumber(QPainter& painter, QPointF centre, double cell, const RecordStone& s) {
  if (s.number <= 0) return;
  const QString text = QString::number(s.number);
  // Three digits must still fit inside the stone.
  painter.setFont(sizedFont(painter, cell * (text.size() > 2 ? 0.36 : 0.46), true));
  painter.setPen(s.colour == colour::black ? Qt::white : Qt::black);
  painter.drawText(QRectF(centre.x() - cell / 2, centre.y() - cell / 2, cell, cell),
                   Qt::AlignCenter, text);
}

void drawBoard(QPainter& painter, const QRectF& square, const GameRecord& record,
               const QImage& wood) {
  const int n = record.boardSize;
  if (n < 1) return;
  if (!wood.isNull()) painter.drawImage(square, wood);
  // Half a cell beyond the outer lines for their stones, and a strip for
  // the letters and numbers.
  const double cell = square.width() / (n + 1.4);
  // The grid spans n - 1 cells and has a margin of 1.2 cells on either side, n + 1.4 in all. For n
  // = 9 and a square 520 wide, a cell is 50 and the lines run from 60 to 460. A stone on the outer
  // line reaches out to 36.5, just clear of the label strip, which ends at 35.
  const QPointF origin(square.left() + 1.2 * cell, square.top() + 1.2 * cell);
  const auto at = [&](int x, int y) {
    return QPointF(origin.x() + (x - 1) * cell, origin.y() + (y - 1) * cell);
  };
  const double line = std::max(cell / 28, 1.0);
  painter.setPen(QPen(Qt::black, line, Qt::SolidLine, Qt::SquareCap));
  for (int i = 1; i <= n; ++i) {
    painter.drawLine(at(i, 1), at(i, n));
    painter.drawLine(at(1, i), at(n, i));
  }
  painter.setFont(sizedFont(painter, cell * 0.36));
  for (int i = 1; i <= n; ++i) {
    const QPointF column = at(i, 1), row = at(1, i);
    const QString letter =
        i <= int(columnLetters.size()) ? QString(QLatin1Char(columnLetters[i - 1])) : QString();
    // Rows are numbered from the bottom while y counts from the top: on a 9 x 9 board y = 1 is
    // labelled 9 and y = 9 is labelled 1.
    const QString number = QString::number(n - i + 1);
    const double strip = 0.7 * cell;
    painter.drawText(QRectF(column.x() - cell / 2, square.top(), cell, strip), Qt::AlignCenter,
                     letter);
    painter.drawText(QRectF(column.x() - cell / 2, square.bottom() - strip, cell, strip),
                     Qt::AlignCenter, letter);
    painter.drawText(QRectF(square.left(), row.y() - cell / 2, strip, cell), Qt::AlignCenter,
                     number);
    painter.drawText(QRectF(square.right() - strip, row.y() - cell / 2, strip, cell),
                     Qt::AlignCenter, number);
  }
  const double radius = cell * 0.47;
  for (const RecordStone& s : record.stones) {
    drawStone(painter, at(s.x, s.y), radius, s.colour, line);
    drawNumber(painter, at(s.x, s.y), cell, s);
  }
  // The stones the last move took: grey with a dashed edge and crossed
  // out, their numbers still legible.
  for (const RecordStone& s : record.captured) {
    const QPointF c = at(s.x, s.y);
    // Pen and brush are set anew for each stone, since drawNumber and the stroke below change the
    // pen.
    painter.setPen(QPen(Qt::darkGray, line, Qt::DashLine));
    painter.setBrush(s.colour == colour::black ? QColor(110, 110, 110) : QColor(Qt::white));
    painter.drawEllipse(c, radius, radius);
    drawNumber(painter, c, cell, s);
    // The stroke's ends lie 0.7 of the radius away both across and down, about 0.99 of it from the
    // centre, so the line just spans the circle.
    const double r = radius * 0.7;
    painter.setPen(QPen(Qt::darkGray, line));
    painter.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
  }
}

}  // namespace

void paintRecordPage(QPainter& painter, const QRectF& page, const GameRecord& record,
                     const QImage& wood) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.fillRect(page, Qt::white);
  // One hundredth of the page width; font sizes and gaps are multiples of it, which keeps the
  // proportions at any resolution.
  const double unit = page.width() / 100;
  painter.setPen(Qt::black);

  painter.setFont(sizedFont(painter, 3.4 * unit, true));
  double top = drawWrapped(painter, page, page.top(), QString::fromStdString(record.title));
  top += 0.8 * unit;
  painter.setFont(sizedFont(painter, 2.3 * unit));
  for (const std::string& line : {record.players, record.date, record.result})
    top = drawWrapped(painter, page, top, QString::fromStdString(line));
  top += 2 * unit;

  QStringList moves;
  for (const std::string& line : record.moves) moves << QString::fromStdString(line);
  // The board takes up to three fifths of what is left; a long game's list
  // gets a smaller font first and only then a smaller board.
  const double left = page.bottom() - top;
  const double largest = std::min(page.width(), 0.6 * left);
  const double gap = 2 * unit;
  ListLayout list = listLayout(painter, moves, page.width(), 2 * unit);
  double side = largest;
  // Each pass takes the height the list leaves over and accepts it once the board has three
  // quarters of its largest side. With largest = 420, left = 700 and gap = 12, a list 400 high
  // leaves only 288, below the 315 needed, so the font shrinks by a tenth and the list is laid out
  // again. The font limit ends the loop: starting from 2 units, the eighth reduction gives about
  // 0.86, below 0.9.
  for (;;) {
    side = std::min(largest, left - gap - list.height());
    if (moves.isEmpty() || side >= 0.75 * largest || list.fontPixels < 0.9 * unit) break;
    list = listLayout(painter, moves, page.width(), list.fontPixels * 0.9);
  }
  // However long the list is, the board keeps three tenths of its largest side; the leftover
  // height could otherwise be tiny or even negative.
  side = std::max(side, 0.3 * largest);
  const QRectF square(page.left() + (page.width() - side) / 2, top, side, side);
  drawBoard(painter, square, record, wood);

  top = square.bottom() + gap;
  // The board may have left a white pen behind from numbering a black stone.
  painter.setPen(Qt::black);
  painter.setFont(sizedFont(painter, list.fontPixels));
  // Drawing text at a point places its baseline there, so the ascent moves the first line's top
  // down to `top`.
  const double ascent = QFontMetricsF(painter.font(), painter.device()).ascent();
  for (int i = 0; i < moves.size(); ++i) {
    const int column = i / list.rows, row = i % list.rows;
    painter.drawText(
        QPointF(page.left() + column * list.columnWidth, top + row * list.lineHeight + ascent),
        moves[i]);
  }
  painter.restore();
}
