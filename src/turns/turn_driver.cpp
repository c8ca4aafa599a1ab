#include "turns/turn_driver.h"

#include <algorithm>

#include "player/choose_move.h"
#include "player/computer_move.h"
#include "document/services.h"
#include "document/kavanto_doc.h"
#include "player/random.h"
#include "search/player_move.h"
#include "search/reading_outcome.h"
#include "turns/training_random.h"

thread_local int g_computerMoving = 0;

namespace {
bool computerToMove(GameType gameType, std::uint8_t colour) {
  return gameType == GameType::computerComputer ||
         (gameType == GameType::humanComputer && colour == colour::white) ||
         (gameType == GameType::computerHuman && colour == colour::black);
}

// Keeps the flag and the cursor right however the move ends.
class ComputerMoving {
 public:
  ComputerMoving() {
    setCursor(CursorShape::wait);
    g_computerMoving = 1;
  }
  ~ComputerMoving() {
    g_computerMoving = 0;
    setCursor(CursorShape::arrow);
  }
  // A copy's destructor would clear the flag while the move is still under way.
  ComputerMoving(const ComputerMoving&) = delete;
  ComputerMoving& operator=(const ComputerMoving&) = delete;
};

PlayerSettings settingsOf(const CKavantoDoc& doc) {
  PlayerSettings settings{doc.difLevel, doc.playAgressive != 0};
  settings.thinkMs = doc.thinkMs;
  if (doc.difLevel == meisterLevel) {
    // The shipped set, or the one its learning accepted last.
    const MeisterWeights weights = doc.trainingSets.masterWeights();
    settings.coefficients = weights.coefficients;
    settings.safePointWeight = weights.safePointWeight;
  }
  return settings;
}

// The searching level's move explained: what its reading found.
MoveReasons searchReasons(const stone& move, const SearchResult& details) {
  MoveReasons why;
  why.stage = DecidingStage::search;
  why.played = move;
  why.depth = details.depth;
  why.positions = details.nodes;
  why.score = details.score;
  why.outcome = readingOutcome(details.proof);
  return why;
}
}  // namespace

bool learnsOffBoard(const CKavantoDoc& doc) { return doc.training && doc.difLevel == meisterLevel; }

std::optional<MoveRequest> computerRequest(const CKavantoDoc& doc) {
  // The computer waits while the person looks at an earlier position.
  if (!doc.running || !doc.currentGame || doc.showsEarlierPosition()) return std::nullopt;
  // The searching level learns on threads of its own (learning_run.h), not
  // on the board.
  if (learnsOffBoard(doc)) return std::nullopt;
  const std::uint8_t colour = doc.currentGame->toMove();
  if (!computerToMove(doc.gameType, colour)) return std::nullopt;
  MoveRequest request{doc.currentGame->current(), colour, settingsOf(doc), doc.changes(), nullptr};
  // The searching level reads the game's history too; the thinking thread
  // gets its own copy of it.
  if (request.settings.level == meisterLevel) {
    request.searchStart = std::make_shared<const SearchBoard>(*doc.currentGame);
  }
  return request;
}

std::optional<MoveRequest> beginComputerTurn(CKavantoDoc& doc) { return computerRequest(doc); }

bool stillAsked(const CKavantoDoc& doc, const MoveRequest& request) {
  const PlayerSettings now = settingsOf(doc);
  return doc.changes() == request.asked && doc.running && doc.currentGame && !learnsOffBoard(doc) &&
         !doc.showsEarlierPosition() && computerToMove(doc.gameType, request.colour) &&
         now.level == request.settings.level && now.aggressive == request.settings.aggressive &&
         now.thinkMs == request.settings.thinkMs;
}

stone thinkAbout(const MoveRequest& request, const ExplainedChooser& choose, MoveReasons* reasons,
                 const StopFlag* stop) {
  if (request.searchStart) {
    SearchResult details;
    const stone move = meisterMove(
        *request.searchStart, request.colour, request.settings, [](const stone&) { return true; },
        &details, stop);
    if (reasons) *reasons = searchReasons(move, details);
    return move;
  }
  board scratch = request.position;
  return choose(scratch, request.colour, request.settings, reasons);
}

void applyComputerMove(CKavantoDoc& doc, const MoveRequest& request, stone chosen) {
  // A refused move becomes a pass: nothing remembers a refusal, so the same
  // position would bring the same refused move at every tick.
  const auto allowed = [&doc](const stone& move) { return doc.currentGame->isLegal(move); };
  const auto answer = [chosen](board&, std::uint8_t, const PlayerSettings&) { return chosen; };
  stone move = computerMove(request.position, request.colour, request.settings, answer, allowed);
  // The document's pass. The status bar and the move list show it: a box
  // would stop a game between computers at every pass.
  if (move.x < 1) move = stone(colour::empty);
  doc.ApplyMove(move);
}

void afterComputerTurn(CKavantoDoc& doc) {
  if (doc.running) return;
  if (!doc.training || learnsOffBoard(doc)) return;
  TrainingStep(doc);
}

void TrainingStep(CKavantoDoc& doc) {
  TrainingTally& tally = doc.trainingTally;
  if (tally.inTraining && doc.currentGame && !doc.running) {
    ++tally.games;
    if (doc.winner == colour::black) ++tally.blackWins;
    if (doc.winner == colour::white) ++tally.whiteWins;
    if (doc.winner == colour::empty) ++tally.draws;
  }
  TrainingRandom random = RandomSeed(static_cast<std::uint32_t>(playerTime()));
  const std::uint32_t draw = RandomDraw(random);
  tally.changed = carryAndChange(doc.shownSets, doc.winner, draw);
  tally.inTraining = true;
  doc.NewGame();
}

void OnTimer(CKavantoDoc& doc) {
  if (g_computerMoving == 0) {
    if (const std::optional<MoveRequest> request = beginComputerTurn(doc)) {
      const ComputerMoving moving;
      applyComputerMove(doc, *request, thinkAbout(*request, chooseMoveExplained, nullptr));
    }
  }
  afterComputerTurn(doc);
}
