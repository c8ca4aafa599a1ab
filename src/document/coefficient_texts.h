#pragma once

#include <cstddef>
#include <string>

// The tooltip over a training coefficient in the panel: its name, what it
// weighs in a few words, and what the number beside it is; index 12 is the
// safe points' weight beside them. Empty for an index past those.
std::string coefficientTooltip(std::size_t index);
