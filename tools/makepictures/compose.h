#pragma once

#include "pixmap.h"
#include "stones.h"

namespace pictures {

// A small board drawn the way the game draws it (tiled wood, 3-pixel grid,
// stones stretched to the cell by nearest pixel, AND with the mask, OR with
// the image), so that the pictures can be looked at in place.
truecolour composeBoard(const indexed& wood, const stonePictures& black, const stonePictures& white, int spacing);

} // namespace pictures
