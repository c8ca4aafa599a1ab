#pragma once

#include "pixmap.h"

namespace pictures {

// The four pictures of one colour. Masks are 1-bit: white where the wood is
// to stay, black where the stone covers it. Images are black (index 0)
// wherever their mask is white, so AND with the mask then OR with the image
// paints exactly the stone.
struct stonePictures {
    indexed image;
    indexed mask;
    indexed previewImage;
    indexed previewMask;
};

stonePictures makeStone(bool white, int size = 96);

// The stone's shaded colour (0..1 per channel) at (dx, dy) relative to its
// centre and radius; for drawing stones into other pictures.
void stoneColour(bool white, double dx, double dy, double& r, double& g, double& b);

} // namespace pictures
