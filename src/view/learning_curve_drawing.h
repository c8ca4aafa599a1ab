#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>
#include <vector>

#include "player/meister_learning.h"

// The learning curve as a graph in `area`: one mark per measured round, at
// its Elo with a bar for its 95% interval, left to right in the order
// measured, over a line at 0 (the shipped set) and the highest and lowest
// Elo of the scale written at the left. Nothing but the line without points.
void drawLearningCurve(QPainter& p, const QRect& area, const std::vector<LearningCurvePoint>& curve,
                       const QColor& ink);
