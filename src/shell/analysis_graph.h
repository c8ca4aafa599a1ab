#pragma once

#include <QWidget>
#include <vector>

#include "player/game_analysis.h"

// Black's estimate move by move, from the analysis of the game: above the
// middle black stands better, proven results lie on the edges (drawn as
// squares), the moves that threw the game away are red. A click shows the
// position under it.
class AnalysisGraph : public QWidget {
  Q_OBJECT
 public:
  explicit AnalysisGraph(QWidget* parent = nullptr);
  // `moves` after the setup; the position shown is marked.
  void setAnalysis(GameAnalysis analysis, std::vector<stone> moves, int shown);
  // The position (0: before the first move) whose column holds x.
  int positionAt(int x) const;
  QSize sizeHint() const override { return {400, 110}; }
  QSize minimumSizeHint() const override { return {120, 60}; }

 signals:
  void positionChosen(int position);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QPointF pointOf(int position, double estimate) const;
  QRectF plot() const;

  GameAnalysis analysis_;
  std::vector<ThrownAway> thrown_;
  int shown_ = 0;
};
