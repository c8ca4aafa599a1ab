/*
 * Works out one computer move or hint at a time on a worker thread and hands the answer back to
 * the document on the owner's thread. A tick first collects a finished answer, then stops a move
 * the document no longer asks for, and starts a new one only when nothing is pending. Moves and
 * hints both go through start(), which fills pending_; collect() empties it and passes a hint to
 * its callback or a move to collectMove(). g_computerMoving stays 1 on the owner's thread from the
 * start of a move until it is played or dropped.
 */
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
  // These initialisers run where Voice{} is written, in tick() on the owner's thread, so the
  // values are read there and carried across inside the task.
  RandomSource* random = randomSource();
  TraceSink sink = traceSink();
  bool traced = traceEnabled();
};

template <typename Answer, typename Chooser>
Answer think(const Chooser& choose, MoveRequest request, Voice voice, const StopFlag* stop) {
  setRandomSource(voice.random);
  setTraceSink(std::move(voice.sink));
  setTraceEnabled(voice.traced);
  Answer answer;
  answer.move = thinkAbout(request, choose, &answer.reasons, stop);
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
  // The wrapped choice leaves the reasons untouched, so they stay at their defaults. Requests with
  // a searchStart do not reach it: thinkAbout() searches those itself.
  choose_ = [choose = std::move(choose)](board& b, std::uint8_t c, const PlayerSettings& s,
                                         MoveReasons*) { return choose(b, c, s); };
}

BackgroundTurns::~BackgroundTurns() {
  if (!pending_) return;
  const bool moving = thinking();
  pending_->stop->store(true);
  // A joinable std::thread must not be destroyed, so this blocks until the work ends. The hint
  // task does not look at the stop flag and runs to its end.
  pending_->worker.join();
  pending_.reset();
  if (moving) g_computerMoving = 0;
}

void BackgroundTurns::wait() {
  if (pending_) pending_->answer.wait();
}

void BackgroundTurns::stopIfUnwanted(const CKavantoDoc& doc) {
  if (thinking() && !stillAsked(doc, std::get<MoveRequest>(pending_->request)))
    pending_->stop->store(true);
}

void BackgroundTurns::tick(CKavantoDoc& doc) {
  collect(doc);
  stopIfUnwanted(doc);
  // While a result box is open pending_ is already empty; the flag alone then keeps a nested tick
  // from starting another move.
  if (pending_ || g_computerMoving != 0) return;
  if (std::optional<MoveRequest> request = beginComputerTurn(doc)) {
    setCursor(CursorShape::wait);
    g_computerMoving = 1;
    auto stop = std::make_shared<StopFlag>(false);
    start(*request,
          std::packaged_task<Answer()>(
              [choose = choose_, request = *request, voice = Voice{}, stop]() mutable {
                return think<Answer>(choose, std::move(request), std::move(voice), stop.get());
              }),
          stop);
    return;
  }
  afterComputerTurn(doc);
}

std::optional<ThinkingTime> BackgroundTurns::thinkingTime() const {
  if (!thinking()) return std::nullopt;
  const PlayerSettings& settings = std::get<MoveRequest>(pending_->request).settings;
  const auto elapsed = std::chrono::steady_clock::now() - pending_->asked;
  return ThinkingTime{int(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()),
                      settings.level == meisterLevel ? settings.thinkMs : 0};
}

bool BackgroundTurns::askHint(const CKavantoDoc& doc, HintShown show) {
  if (pending_) return false;
  std::optional<HintRequest> request = hintRequest(doc);
  if (!request) return false;
  showHint_ = std::move(show);
  // The hint keeps its own random numbers and writes no trace on any thread.
  start(*request, std::packaged_task<Answer()>([request = *request] {
    const HintAnswer hint = thinkAbout(request);
    MoveReasons reasons;
    reasons.outcome = hint.outcome;
    return Answer{hint.move, reasons};
  }), std::make_shared<StopFlag>(false));
  return true;
}

void BackgroundTurns::start(std::variant<MoveRequest, HintRequest> request,
                            std::packaged_task<Answer()> task, std::shared_ptr<StopFlag> stop) {
  std::future<Answer> answer = task.get_future();
  // The answer is stored before `ready` is told: collect() finds it there.
  std::thread worker([task = std::move(task), ready = ready_]() mutable {
    task();
    if (ready) ready();
  });
  pending_.emplace(Pending{std::move(request), std::move(answer), std::move(worker),
                           std::chrono::steady_clock::now(), std::move(stop)});
}

void BackgroundTurns::collect(CKavantoDoc& doc) {
  if (!pending_ ||
      pending_->answer.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    return;
  const std::variant<MoveRequest, HintRequest> request = std::move(pending_->request);
  Answer answer = pending_->answer.get();
  pending_->worker.join();  // at most telling `ready` by now
  // Emptied before the answer is used, so the hint's callback and the updated views already find
  // thinking() and hinting() false.
  pending_.reset();
  if (const HintRequest* hint = std::get_if<HintRequest>(&request)) {
    if (stillAsked(doc, *hint) && showHint_) showHint_(*hint, HintAnswer{answer.move, answer.reasons.outcome});
    return;
  }
  collectMove(doc, std::get<MoveRequest>(request), std::move(answer));
}

void BackgroundTurns::collectMove(CKavantoDoc& doc, const MoveRequest& request, Answer answer) {
  const stone chosen = answer.move;
  if (!stillAsked(doc, request)) {
    // A dropped answer still ends the computer's turn: with the flag left at 1, tick() would start
    // no further move.
    stopThinking();
    afterComputerTurn(doc);
    return;
  }
  // The result box keeps g_computerMoving set while it is open, as before.
  setCursor(CursorShape::arrow);
  // Before the move is played: the views it updates show its reasons. A move
  // the game refuses becomes a pass, which these reasons do not explain.
  // Moves of another game or taken back are forgotten.
  const int moves = doc.currentGame ? doc.currentGame->nmoves() : 0;
  // With 10 moves in the game, entries for move 11 or later were taken back and go; the new entry
  // is then stored as move 11.
  std::erase_if(explained_,
                [&](const Explained& e) { return e.game != doc.games() || e.moves > moves; });
  explained_.push_back({std::move(answer.reasons), request.colour, doc.games(), moves + 1, chosen});
  applyComputerMove(doc, request, chosen);
  g_computerMoving = 0;
  afterComputerTurn(doc);
}

// The pointer leads into explained_ and holds only until collectMove() next changes that list.
const BackgroundTurns::Explained* BackgroundTurns::reasonsOnBoard(const CKavantoDoc& doc) const {
  if (!doc.currentGame) return nullptr;
  const std::vector<stone>& moves = doc.currentGame->moves();
  for (auto e = explained_.rbegin(); e != explained_.rend(); ++e) {
    // Entries are pruned only when a computer move is played, so some from a replaced game or
    // beyond the present moves may still be here.
    if (e->game != doc.games() || e->moves < 1 || e->moves > int(moves.size())) continue;
    const stone& there = moves[std::size_t(e->moves) - 1];
    if (there.x == e->move.x && there.y == e->move.y) return &*e;
  }
  return nullptr;
}
