/*
 * Plots one estimate per analysed position and turns clicks back into positions. setAnalysis()
 * replaces the data and schedules a repaint; painting and clicking both measure from plot(), so
 * they agree on where a position lies. A click only emits positionChosen(): the marker stays put
 * until setAnalysis() passes a new shown position.
 */
#include "shell/analysis_graph.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "shell/translated.h"

AnalysisGraph::AnalysisGraph(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("analysis graph"));
  setCursor(Qt::PointingHandCursor);
  setAutoFillBackground(true);
}

void AnalysisGraph::setAnalysis(GameAnalysis analysis, std::vector<stone> moves, int shown) {
  // Must come before the next line, which moves the analysis away.
  thrown_ = thrownAwayMoves(analysis, moves);
  analysis_ = std::move(analysis);
  shown_ = shown;
  update();
}

QRectF AnalysisGraph::plot() const {
  const qreal margin = 6;
  return QRectF(rect()).adjusted(margin, margin, -margin, -margin);
}

QPointF AnalysisGraph::pointOf(int position, double estimate) const {
  const QRectF r = plot();
  // At least 1, so that a lone position lands on the left edge and nothing is divided by zero.
  const int last = std::max<int>(1, int(analysis_.positions.size()) - 1);
  // An estimate of 1 is the top edge, 0 the middle, -1 the bottom. In a widget 110 high the plot
  // is 98 high around y = 55, so 0.5 lies at 30.5.
  return {r.left() + r.width() * position / last, r.center().y() - r.height() / 2 * estimate};
}

int AnalysisGraph::positionAt(int x) const {
  const QRectF r = plot();
  const int last = std::max<int>(0, int(analysis_.positions.size()) - 1);
  if (last == 0 || r.width() <= 0) return 0;
  // Undoes pointOf() across, rounding to the nearest position: with five positions in a widget 400
  // wide, x = 160 gives 154 * 4 / 388 = 1.59, so 2. The clamp sends clicks in the margins to the
  // first or last position.
  return std::clamp(int(std::lround((x - r.left()) * last / r.width())), 0, last);
}

void AnalysisGraph::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF r = plot();
  // Black's half above, white's below.
  painter.fillRect(QRectF(r.left(), r.top(), r.width(), r.height() / 2), QColor(70, 70, 70));
  painter.fillRect(QRectF(r.left(), r.center().y(), r.width(), r.height() / 2),
                   QColor(235, 235, 235));
  if (analysis_.positions.empty()) return;
  painter.setPen(QPen(QColor(120, 160, 255), 2));
  // Drawn before the curve, which therefore stays visible where they cross.
  const QPointF shownTop = pointOf(shown_, 1), shownBottom = pointOf(shown_, -1);
  painter.drawLine(shownTop, shownBottom);
  QPainterPath line;
  for (std::size_t k = 0; k < analysis_.positions.size(); ++k) {
    const QPointF at = pointOf(int(k), blackEstimate(analysis_.positions[k]));
    if (k == 0)
      line.moveTo(at);
    else
      line.lineTo(at);
  }
  painter.setPen(QPen(QColor(200, 150, 40), 2));
  painter.drawPath(line);
  for (std::size_t k = 0; k < analysis_.positions.size(); ++k) {
    const PositionAnalysis& p = analysis_.positions[k];
    if (p.outcome == ReadingOutcome::estimate) continue;
    const QPointF at = pointOf(int(k), blackEstimate(p));
    painter.fillRect(QRectF(at.x() - 3, at.y() - 3, 6, 6), QColor(200, 150, 40));
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(220, 30, 30));
  // Painted last, over curve and squares; a move with no analysed position at its index is
  // skipped.
  for (const ThrownAway& t : thrown_)
    if (t.move < int(analysis_.positions.size()))
      painter.drawEllipse(pointOf(t.move, blackEstimate(analysis_.positions[std::size_t(t.move)])),
                          5, 5);
}

void AnalysisGraph::mousePressEvent(QMouseEvent* event) {
  // Without positions positionAt() would still answer 0, so the empty graph has to be ruled out
  // here.
  if (event->button() != Qt::LeftButton || analysis_.positions.empty()) return;
  emit positionChosen(positionAt(int(event->position().x())));
}
