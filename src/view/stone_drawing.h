#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <optional>

// Drawing on a stone's square (RGB32, side x side) beyond its picture: the
// rim on dark wood, the see-through preview and the move number.

// `image` with a ring of `ink` along the edge of its square, where `mask`
// says stone (black); the wood around the stone stays as the mask leaves it.
QImage withRim(const QImage& mask, const QImage& image, QRgb ink);

// Lays `over` onto `under`, pixel by pixel, at `opacity` (0 keeps `under`).
void seeThrough(QImage& under, const QImage& over, double opacity);

// The largest font, from `base`, in which a number of `digits` digits fits
// a circle of `radius` pixels; none when it would be too small to read.
std::optional<QFont> moveNumberFont(const QFont& base, int digits, double radius);

// `text` centred on (centre, centre) of the square.
void drawMoveNumber(QImage& square, const QString& text, const QFont& font, const QColor& colour,
                    double centre);
