#pragma once

#include "pixmap.h"

namespace pictures {

// The program's icon: a corner of a wooden board with the cross-cut, in
// 16 colours at 32 and 16 pixels, and in true colour for the desktop.
indexed makeProgramIcon(int size);
truecolour makeProgramIconTrueColour(int size);

// The document's icon: a sheet of paper with a black and a white stone.
indexed makeDocumentIcon(int size);

constexpr int iconTransparent = 0;

} // namespace pictures
