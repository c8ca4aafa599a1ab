#include "turns/background_turns.h"

#include <thread>

#include "document/kavanto_doc.h"
#include "document/services.h"
#include "player/random.h"
#include "player/trace.h"

namespace {

// The thinking thread speaks with the caller's random numbers and trace:
// both are chosen per thread, and a test or the program chose them on the
// caller's.
struct Voice {
  RandomSource* random = randomSource();
  TraceSink sink = traceSink();
  bool traced = traceEnabled();
};

template <typename Answer, typename Chooser>
Answer think(const Chooser& choose, MoveRequest request, Voice voice) {
  setRandomSource(voice.random);
  setTraceSink(std::move(voice.sink));
  setTraceEnabled(voice.traced);
  Answer answer;
  answer.move = thinkAbout(request, choose, &answer.reasons);
  return answer;
}

void stopThinking() {
  g_computerMoving = 0;
  setCursor(CursorShape::arrow);
}

}  // namespace

BackgroundTurns::BackgroundTurns(std::function<void()> ready, ExplainedChooser choose)
    : ready_(std::move(ready)), choose_(std::move(choose)) {}

void BackgroundTurns::setChooser(MoveChooser choose) {
  choose_ = [choose = std::move(choose)](board& b, std::uint8_t c, const PlayerSettings& s,
                                         MoveReasons*) { return choose(b, c, s); };
}

BackgroundTurns::~BackgroundTurns() {
  if (!pending_) return;
  pending_->worker.join();
  pending_.reset();
  g_computerMoving = 0;
}

void BackgroundTurns::wait() {
  if (pending_) pending_->answer.wait();
}

void BackgroundTurns::tick(CKavantoDoc& doc) {
  collect(doc);
  if (pending_ || g_computerMoving != 0) return;
  if (std::optional<MoveRequest> request = computerRequest(doc)) {
    setCursor(CursorShape::wait);
    g_computerMoving = 1;
    std::packaged_task<Answer()> task(
        [choose = choose_, request = *request, voice = Voice{}]() mutable {
          return think<Answer>(choose, std::move(request), std::move(voice));
        });
    std::future<Answer> answer = task.get_future();
    // The answer is stored before `ready` is told: collect() finds it there.
    std::thread worker([task = std::move(task), ready = ready_]() mutable {
      task();
      if (ready) ready();
    });
    pending_.emplace(Pending{*request, std::move(answer), std::move(worker)});
    return;
  }
  afterComputerTurn(doc);
}

void BackgroundTurns::collect(CKavantoDoc& doc) {
  if (!pending_ ||
      pending_->answer.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    return;
  const MoveRequest request = std::move(pending_->request);
  Answer answer = pending_->answer.get();
  const stone chosen = answer.move;
  pending_->worker.join();  // at most telling `ready` by now
  pending_.reset();
  if (!stillAsked(doc, request)) {
    stopThinking();
    afterComputerTurn(doc);
    return;
  }
  // The pass box keeps g_computerMoving set while it is open, as before.
  setCursor(CursorShape::arrow);
  // Before the move is played: the views it updates show its reasons. A move
  // the game refuses becomes a pass, which these reasons do not explain.
  lastReasons_ = std::move(answer.reasons);
  lastReasonsColour_ = request.colour;
  lastReasonsGame_ = doc.games();
  lastReasonsMoves_ = doc.currentGame ? doc.currentGame->nmoves() + 1 : 0;
  lastReasonsMove_ = chosen;
  applyComputerMove(doc, request, chosen);
  g_computerMoving = 0;
  afterComputerTurn(doc);
}

bool BackgroundTurns::lastReasonsHold(const CKavantoDoc& doc) const {
  if (lastReasonsColour_ == 0 || !doc.currentGame || doc.games() != lastReasonsGame_) return false;
  const std::vector<stone>& moves = doc.currentGame->moves();
  if (int(moves.size()) < lastReasonsMoves_ || lastReasonsMoves_ < 1) return false;
  const stone& there = moves[std::size_t(lastReasonsMoves_) - 1];
  return there.x == lastReasonsMove_.x && there.y == lastReasonsMove_.y;
}
