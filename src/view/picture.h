#pragma once

#include <QImage>

#include "dib/dib_image.h"

// A loaded picture as a true-colour image (RGB32, opaque), row 0 at the
// top; a null image for an empty picture.
QImage toImage(const CDibImage& picture);

// The whole picture stretched onto side x side pixels.
QImage stretchPicture(const CDibImage& picture, int side);
