#pragma once

#include <QString>
#include <string_view>

#include "language/translation.h"

// A text for a widget, in the language the program shows.
inline QString translated(std::string_view text) { return QString::fromStdString(translate(text)); }
