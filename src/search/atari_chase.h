#pragma once

#include <cstdint>

#include "search/search_board.h"

// Whether the side to move wins by ataris alone: each of its stones leaves an
// opponent string one liberty, each answer is forced (no capture for the
// opponent, and the one liberty the only way out), and the chase ends in a
// capture or in two ataris at once. A true answer is exact: every answer the
// opponent has is read. A false one only means that no such chase was found
// within `limit` positions; `nodes` counts the positions read.
// Assumes that the side to move has no capture and no string in atari.
// On a win, *first (when given) is the first atari.
bool winsByAtaris(SearchBoard& b, std::uint64_t& nodes, std::uint64_t limit,
                  SearchBoard::Point* first = nullptr);
