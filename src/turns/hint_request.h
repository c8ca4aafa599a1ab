#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "board/stone.h"
#include "player/coefficients.h"
#include "player/move_reasons.h"
#include "search/search_board.h"

class CKavantoDoc;

// "Zugvorschlag" in two halves, as the computer's turn: what the hint is
// asked (a copy of the game, the human's colour, the style and the set the
// searching level plays with, the document's change count when asked), and
// the thinking, on any thread.
struct HintRequest {
  std::shared_ptr<const SearchBoard> start;
  std::uint8_t colour = 0;
  bool aggressive = false;
  MeisterWeights weights;
  std::uint64_t asked = 0;  // CKavantoDoc::changes() when asked
};

// The request when a game is running and a human is to move.
std::optional<HintRequest> hintRequest(const CKavantoDoc& doc);
// True while the game, the human to move and what the hint reads from the
// settings are still those of the request.
bool stillAsked(const CKavantoDoc& doc, const HintRequest& request);
// The hint's point, unchecked against the game (search/hint.h), and what
// the reading proved of it.
struct HintAnswer {
  stone move{colour::empty};
  ReadingOutcome outcome = ReadingOutcome::estimate;
};
HintAnswer thinkAbout(const HintRequest& request);
