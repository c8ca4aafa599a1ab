#pragma once

#include <string>
#include <string_view>

// Text from an engine as the terminal may show it: control bytes (C1
// controls in UTF-8 among them) and bytes that are no UTF-8 become \xNN, so
// that an engine cannot move the cursor, retitle the window or change colours.
std::string printable(std::string_view text);
