#pragma once

#include "pixmap.h"

namespace pictures {

constexpr int toolbarButtonWidth = 16;
constexpr int toolbarButtonHeight = 15;
constexpr int toolbarTransparent = 0; // palette index shown as the button face

// Eight 16 x 15 button images side by side in 16 colours: blank page, open
// folder, diskette, start positions 1 to 3, the word Pass, a question mark.
indexed makeToolbar();

} // namespace pictures
