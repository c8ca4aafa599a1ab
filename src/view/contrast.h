#pragma once

#include <QImage>
#include <QRgb>

// Relative luminance of an sRGB colour: 0 for black, 1 for white.
double relativeLuminance(QRgb colour);
// (lighter + 0.05) / (darker + 0.05) of the two luminances: 1 for equal
// colours, 21 for black on white.
double contrastRatio(QRgb a, QRgb b);

// The least contrast at which a line or a stone's outline still reads at
// a glance against what lies beside it.
constexpr double legibleContrast = 3.0;

// The colour of lines and stone rims on a wood too dark for black ones.
constexpr QRgb lightInk = 0xFFE4DCC8;

// Whether black falls short of legibleContrast against the darker tenth of
// the wood's pixels, so that lines need lightInk.
bool woodNeedsLightInk(const QImage& wood);
