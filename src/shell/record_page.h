#pragma once

#include <QImage>
#include <QRectF>

#include "document/game_record.h"

class QPainter;

// Paints the game record onto one portrait page: the header, the board with
// letters and numbers around it and the move numbers on its stones, and the
// numbered moves below it in as many columns as fit. `page` is the area to
// fill in the painter's coordinates; everything is sized from its width, so
// the page looks the same on a printer, in the preview and in a PDF file,
// on A4 and on Letter. The board is drawn on `wood`, or on white paper with
// black lines and black and white stones when `wood` is null.
void paintRecordPage(QPainter& painter, const QRectF& page, const GameRecord& record,
                     const QImage& wood);
