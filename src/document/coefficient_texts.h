#pragma once

#include <cstddef>
#include <string>

// The tooltip over a training coefficient in the panel: its name, what it
// weighs in a few words, and what the number beside it is. Empty for an
// index past the twelve.
std::string coefficientTooltip(std::size_t index);
