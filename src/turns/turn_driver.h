#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "board/board.h"
#include "board/stone.h"
#include "player/move_reasons.h"
#include "player/player_settings.h"
#include "search/search.h"
#include "search/search_board.h"

class CKavantoDoc;

// The computer's turns and automatic training, driven by the view's 100 ms
// timer. The training state is the document's; the one program-wide flag is
// per thread, so that games on separate threads do not share it.

// 1 from just before the computer chooses a move until that move has been
// applied (the result box it may open included); a tick arriving then
// makes no move.
extern thread_local int g_computerMoving;

// One tick, thinking on the caller's thread (the window thinks on a thread
// of its own: background_turns.h): at most one computer move when the
// computer is to move; then,
// once the game is over and training is on, one training step that starts
// the next game. A computer move the game refuses becomes a pass, so a game
// between computers always ends. Boxes are owned by the view; the wait and
// arrow cursors go through the cursor service.
void OnTimer(CKavantoDoc& doc);

// The computer's turn in two halves, so that the thinking between them may
// run elsewhere: what the computer is asked (a copy of the position, the
// colour to move, how it plays, and the document's change count when asked),
// and handing its answer to the game.
struct MoveRequest {
  board position;
  std::uint8_t colour = 0;
  PlayerSettings settings;
  std::uint64_t asked = 0;  // CKavantoDoc::changes() when asked
  // The searching level's own copy of the game with its history; null at
  // the other levels, which read the position alone.
  std::shared_ptr<const SearchBoard> searchStart;
};

// A move choice that may also explain itself (chooseMoveExplained).
using ExplainedChooser =
    std::function<stone(board&, std::uint8_t, const PlayerSettings&, MoveReasons*)>;
// True while the searching level trains: it learns off the board then.
bool learnsOffBoard(const CKavantoDoc& doc);
// The request when a game is running and the computer is to move.
std::optional<MoveRequest> computerRequest(const CKavantoDoc& doc);
// computerRequest as the computer's turn begins.
std::optional<MoveRequest> beginComputerTurn(CKavantoDoc& doc);
// True while the game, its side to move and the computer's settings are
// still those of the request: only then does its answer belong to the game.
bool stillAsked(const CKavantoDoc& doc, const MoveRequest& request);
// Plays the chooser's answer: a move the game refuses becomes a pass. A pass
// opens no box.
void applyComputerMove(CKavantoDoc& doc, const MoveRequest& request, stone chosen);
// The thinking between the halves, on any thread: the searching level on
// the request's copy of the game, any other level through `choose` on a copy
// of the position. `reasons` (may be null) gets the choice's explanation
// where the level gives one.
stone thinkAbout(const MoveRequest& request, const ExplainedChooser& choose, MoveReasons* reasons,
                 const StopFlag* stop = nullptr);
// The rest of a tick after any move: once the game is over and training
// is on, one training step.
void afterComputerTurn(CKavantoDoc& doc);

// The training step alone: counts the training game that ended, carries the
// winner's set over the loser's, changes one black coefficient of the sets
// beside the board and starts a new game.
void TrainingStep(CKavantoDoc& doc);
