#pragma once

#include <QImage>

#include "dib/dib_image.h"

// A loaded picture as a true-colour image (RGB32, opaque), row 0 at the
// top; a null image for an empty picture.
QImage toImage(const CDibImage& picture);

// The whole picture stretched onto side x side pixels.
QImage stretchPicture(const CDibImage& picture, int side);

// Ends the application with `code` once control reaches its event loop, as
// a posted quit message does. The request waits while a modal box is open,
// so that a box shown before the loop starts is not closed by it. Further
// requests while one is pending change nothing.
void postQuit(int code);
