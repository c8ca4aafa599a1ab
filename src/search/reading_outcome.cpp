/*
 * Translates a search's proof into the outcome told to the player; an unsettled one becomes an
 * estimate.
 */
#include "search/reading_outcome.h"

ReadingOutcome readingOutcome(Proof proof) {
  switch (proof) {
    case Proof::win: return ReadingOutcome::win;
    case Proof::loss: return ReadingOutcome::loss;
    case Proof::draw: return ReadingOutcome::draw;
    case Proof::unknown: break;
  }
  return ReadingOutcome::estimate;
}
