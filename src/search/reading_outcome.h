#pragma once

#include "player/move_reasons.h"
#include "search/search.h"

// What a reading proved, as the reasons and the hint tell it.
ReadingOutcome readingOutcome(Proof proof);
