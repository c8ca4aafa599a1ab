#pragma once

#include "pixmap.h"

namespace pictures {

struct woodStyle {
    rgb light;    // early wood, the brightest
    rgb middle;
    rgb dark;     // the darkest late-wood lines
    double grain; // strength of the late-wood lines, 0..1
    int seed;
};

extern const woodStyle lightWood;
extern const woodStyle darkWood;

// A square wood texture that tiles without a seam, with 128 palette colours
// (the wood and the two stone pictures share one 256-entry palette on
// palette devices).
// With a shift, the same endless texture seen `shiftX`, `shiftY` pixels
// further on; the tile repeats, so a shift by the size gives the same tile.
indexed makeWood(const woodStyle& style, int size = 512, int shiftX = 0, int shiftY = 0);

} // namespace pictures
