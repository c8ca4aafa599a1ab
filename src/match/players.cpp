/*
 * Gives a match its players: one that computes moves in this process, one that drives an external
 * engine over GTP, and one that also overrides that engine where the first-capture guard objects.
 * The engine keeps its own board, so newGame must come first, to start it and replay the position,
 * and later moves reach it through tell. During a game the exchanges go through command, which
 * turns the state of a reply into a fault in the returned answer. The probe starts an engine of
 * its own just to learn its name.
 */
#include "match/players.h"

#include <algorithm>
#include <cctype>

#include "match/first_capture_guard.h"
#include "match/printable.h"
#include "gtp/vertex.h"
#include "search/player_move.h"

namespace {
// The parameter does not hide the scope in colour::black, because a name before :: is looked up
// among types and namespaces only. A value other than black becomes "w".
const char* gtpColour(std::uint8_t colour) { return colour == colour::black ? "b" : "w"; }

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Setting up takes no thought; a slow start still should not need a whole move's time.
std::chrono::milliseconds setupLimit(std::chrono::milliseconds moveLimit) {
  // A move limit of 2 s becomes 10 s here, and one of 60 s stays.
  return std::max(moveLimit, std::chrono::milliseconds(10000));
}
}  // namespace

BuiltinPlayer::BuiltinPlayer(int level, bool aggressive, MoveChooser choose)
    : BuiltinPlayer(PlayerSettings{level, aggressive}, std::move(choose)) {}

BuiltinPlayer::BuiltinPlayer(PlayerSettings settings, MoveChooser choose, const StopFlag* stop)
    : settings_(settings), choose_(std::move(choose)), stop_(stop) {}

MoveAnswer BuiltinPlayer::genmove(const Referee& position, std::uint8_t colour) {
  // The filter holds `position` by reference and so is good only during this call.
  const auto allowed = [&position](const stone& move) {
    return position.check(move) == Verdict::ok;
  };
  MoveAnswer answer;
  answer.move = playerMove(position.record(), colour, settings_, choose_, allowed, stop_);
  return answer;
}

GtpPlayer::GtpPlayer(std::vector<std::string> argv, std::chrono::milliseconds moveLimit,
                     bool keepStderr)
    : argv_(std::move(argv)), moveLimit_(moveLimit), keepStderr_(keepStderr) {}

MoveAnswer GtpPlayer::command(const std::string& text, GtpAnswer* answer,
                              std::chrono::milliseconds limit) {
  MoveAnswer result;
  if (!engine_) {
    result.failure = Fault::crash;
    result.detail = "engine is not running";
    return result;
  }
  GtpAnswer reply = engine_->send(text, limit);
  switch (reply.state) {
    case GtpAnswer::ok: break;
    case GtpAnswer::refused:
      result.failure = Fault::badAnswer;
      result.detail = "'" + text + "' refused: " + printable(reply.text);
      break;
    case GtpAnswer::timeout:
      result.failure = Fault::timeout;
      result.detail = "no answer to '" + text + "' in time";
      break;
    case GtpAnswer::crashed:
      result.failure = Fault::crash;
      result.detail = "'" + text + "': " + printable(reply.text);
      break;
    case GtpAnswer::malformed:
      result.failure = Fault::badAnswer;
      result.detail = "'" + text + "' answered with non-GTP text: " + printable(reply.text);
      break;
    case GtpAnswer::unasked:
      result.failure = Fault::badAnswer;
      result.detail = printable(reply.text);
      break;
  }
  // The reply is moved out only after its text has gone into `detail`; the caller gets it on
  // failure too.
  if (answer) *answer = std::move(reply);
  return result;
}

MoveAnswer GtpPlayer::newGame(const Referee& position) {
  // The old engine is let go before the new one starts. If the start fails, engine_ stays null and
  // later commands report a crash.
  engine_.reset();
  std::string error;
  engine_ = GtpClient::start(argv_, keepStderr_, error);
  if (!engine_) return {Fault::crash, stone(colour::empty), error};
  const auto limit = setupLimit(moveLimit_);
  const int size = position.size();
  for (const std::string& setup :
       {"boardsize " + std::to_string(size), std::string("clear_board")}) {
    MoveAnswer result = command(setup, nullptr, limit);
    if (result.failure != Fault::none) return result;
  }
  // komi means nothing under first capture; an engine that does not know it is no fault.
  GtpAnswer ignored;
  MoveAnswer komi = command("komi 0", &ignored, limit);
  // A bad answer to komi is passed over, while a timeout or a crash still ends the setup.
  if (komi.failure != Fault::none && komi.failure != Fault::badAnswer) return komi;
  // The setup stones and any moves so far, as the game record holds them.
  for (const stone& s : position.record().moves()) {
    MoveAnswer result = tell(position, s);
    if (result.failure != Fault::none) return result;
  }
  return {};
}

MoveAnswer GtpPlayer::genmove(const Referee& position, std::uint8_t colour) {
  GtpAnswer reply;
  MoveAnswer result = command(std::string("genmove ") + gtpColour(colour), &reply, moveLimit_);
  if (result.failure != Fault::none) return result;
  // In lower case, "RESIGN" and "Resign" count as a resignation too.
  const std::string text = lower(reply.text);
  if (text == "resign") return {Fault::resign, stone(colour::empty), "resigned"};
  const std::optional<Vertex> point = parseVertex(text);
  if (!point)
    return {Fault::badAnswer, stone(colour::empty),
            "genmove answered '" + printable(reply.text.substr(0, 80)) + "'"};
  result.move = moveAt(*point, colour, position.size());
  return result;
}

MoveAnswer GtpPlayer::tell(const Referee& position, const stone& move) {
  return command(
      std::string("play ") + gtpColour(move.colour) + " " + vertexName(move, position.size()),
      nullptr, moveLimit_);
}

bool GtpPlayer::probe(const std::vector<std::string>& argv, std::chrono::milliseconds limit,
                      bool keepStderr, std::string& name, std::string& error) {
  std::unique_ptr<GtpClient> engine = GtpClient::start(argv, keepStderr, error);
  if (!engine) return false;
  const GtpAnswer reply = engine->send("name", limit);
  if (reply.state != GtpAnswer::ok) {
    error = "'" + argv[0] + "' does not answer 'name' as a GTP engine" +
            (reply.text.empty() ? std::string() : ": " + printable(reply.text));
    return false;
  }
  name = printable(reply.text);
  const GtpAnswer version = engine->send("version", limit);
  // The version is optional: without one, the name alone is enough.
  if (version.state == GtpAnswer::ok && !version.text.empty()) {
    name += ' ';
    name += printable(version.text);
  }
  return true;
}

MoveAnswer GuardedGtpPlayer::genmove(const Referee& position, std::uint8_t colour) {
  const game& record = position.record();
  const stone forced = guardForcedMove(record, colour);
  // The engine is not asked for a move here, only told the forced one, so that its board keeps up
  // with the game.
  if (forced.colour != colour::empty) {
    MoveAnswer told = tell(position, forced);
    if (told.failure == Fault::none) told.move = forced;
    return told;
  }
  MoveAnswer answer = GtpPlayer::genmove(position, colour);
  if (answer.failure != Fault::none || guardAccepts(record, answer.move)) return answer;
  const stone replacement = guardReplacement(record, colour);
  // With no replacement to offer, the engine's own move stands.
  if (replacement.colour == colour::empty) return answer;
  // genmove has already played the engine's move on its own board, so that move must be taken back
  // before the replacement is played; otherwise the engine's board would differ from the game's.
  // An engine that refuses undo gets a bad-answer fault.
  MoveAnswer undone = command("undo", nullptr, setupLimit(moveLimit()));
  if (undone.failure != Fault::none) return undone;
  MoveAnswer told = tell(position, replacement);
  if (told.failure == Fault::none) told.move = replacement;
  return told;
}
