#include "turns/hint_request.h"

#include "document/kavanto_doc.h"
#include "search/hint.h"

std::optional<HintRequest> hintRequest(const CKavantoDoc& doc) {
  const std::uint8_t human = doc.HumanColor();
  if (!doc.running || !doc.currentGame || human == colour::empty) return std::nullopt;
  return HintRequest{std::make_shared<const SearchBoard>(*doc.currentGame), human,
                     doc.playAgressive != 0, doc.trainingSets.master, doc.changes()};
}

bool stillAsked(const CKavantoDoc& doc, const HintRequest& request) {
  return doc.changes() == request.asked && doc.running && doc.currentGame &&
         doc.HumanColor() == request.colour && (doc.playAgressive != 0) == request.aggressive &&
         doc.trainingSets.master == request.coefficients;
}

stone thinkAbout(const HintRequest& request) {
  return hintMove(*request.start, request.colour, request.aggressive, request.coefficients);
}
