/*
 * Copies what a hint needs out of the document, searches that copy without touching the document,
 * and later tells whether the answer still fits.
 */
#include "turns/hint_request.h"

#include "document/kavanto_doc.h"
#include "search/hint.h"
#include "search/reading_outcome.h"
#include "turns/turn_driver.h"

std::optional<HintRequest> hintRequest(const CKavantoDoc& doc) {
  const std::uint8_t human = doc.HumanColor();
  if (!doc.running || !doc.currentGame || doc.showsEarlierPosition() || human == colour::empty)
    return std::nullopt;
  return HintRequest{std::make_shared<const SearchBoard>(*doc.currentGame), human,
                     doc.playAgressive != 0, doc.trainingSets.masterWeights(), doc.changes()};
}

bool stillAsked(const CKavantoDoc& doc, const HintRequest& request) {
  // The weights are compared as well as the change count, so a different set accepted by the
  // learning while the hint is worked out drops that hint.
  return doc.changes() == request.asked && doc.running && doc.currentGame &&
         !doc.showsEarlierPosition() && doc.HumanColor() == request.colour &&
         (doc.playAgressive != 0) == request.aggressive &&
         doc.trainingSets.masterWeights() == request.weights;
}

HintAnswer thinkAbout(const HintRequest& request) {
  SearchResult details;
  const stone move =
      hintMove(*request.start, request.colour, request.aggressive, request.weights, &details);
  return HintAnswer{move, readingOutcome(details.proof)};
}
