#include "gtp/gtp_sgf.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "gtp/game_over.h"
#include "gtp/vertex.h"
#include "gtp/whole_number.h"
#include "record/sgf.h"

namespace {

constexpr int minimumSize = 2;
constexpr int maximumSize = maxGtpBoardSide;  // as boardsize accepts

std::string reasonFor(Verdict v) {
  switch (v) {
    case Verdict::offBoard: return "is off the board";
    case Verdict::occupied: return "is not allowed, the point is occupied";
    case Verdict::repetition: return "is not allowed, it repeats an earlier position";
    case Verdict::suicide: return "is not allowed, it is suicide";
    case Verdict::over: return "follows the end of the game";
    case Verdict::ok: break;
  }
  return "is not allowed";
}

// GTP front ends show the answer as it is: English, naming the file.
std::string cannotOpen(const std::string& path, const std::string& reason) {
  const std::string name = std::filesystem::path(path).filename().string();
  return "cannot open " + (name.empty() ? path : name) + ": " + reason;
}

std::string moveName(int number, const stone& move, int size) {
  return "move " + std::to_string(number) + " (" +
         (move.colour == colour::white ? "white" : "black") +
         (move.x < 1 ? " passes)" : " at " + vertexName(move, size) + ")");
}

// The reason a file cannot be opened, as the record library words it.
std::string openProblem(const std::string& path, SgfProblem problem, std::string text = {}) {
  SgfError error(problem);
  error.action = SgfAction::open;
  error.file = std::filesystem::path(path).filename().string();
  error.text = std::move(text);
  return englishText(error);
}

std::string fileFor(const SgfFilePlace& place, std::string_view name) {
  return place ? place(name) : std::string(name);
}

GtpReply loadsgf(GtpEngine& engine, const GtpEngine::arguments& args, const SgfFilePlace& place) {
  if (args.empty() || args.size() > 2)
    return GtpReply::failure("syntax error: loadsgf takes a file name and an optional move number");
  int until = 0;  // play the moves before this number; 0: all
  if (args.size() == 2) {
    until = clampedWholeNumber<int>(args[1]).value_or(0);
    if (until < 1) return GtpReply::failure("syntax error: the move number must be 1 or more");
  }
  const std::string path = fileFor(place, args[0]);
  SgfRecord record;
  SgfError error;
  if (!loadSgfRecord(path, record, error)) return GtpReply::failure(englishText(error));
  if (record.width != record.height || record.width < minimumSize || record.width > maximumSize)
    return GtpReply::failure(cannotOpen(path, "the board size " + std::to_string(record.width) +
                                                  "x" + std::to_string(record.height) +
                                                  " is not supported here"));
  // Built aside, so that a refused file leaves the engine's game as it was.
  Referee game = record.startPos != 0 ? Referee::fromStart(record.startPos)
                                      : Referee::emptyBoard(record.width);
  // Without setup stones black begins, as in the window; a file that says
  // otherwise is refused rather than read with its PL left out.
  if (record.setup.empty() && record.startPos == 0 && record.toMove == colour::white)
    return GtpReply::failure(openProblem(path, SgfProblem::playerMismatch, "W"));
  if (!record.setup.empty()) {
    // Black stones with white to move are a handicap, written back as one.
    const std::uint8_t next = firstAfterSetup(record);
    const bool handicap = next == colour::white &&
                          std::all_of(record.setup.begin(), record.setup.end(),
                                      [](const stone& s) { return s.colour == colour::black; });
    // The reader gives distinct points on the board: only a liberty can be missing.
    if (!(handicap ? game.setUp(record.setup) : game.setUpPosition(record.setup, next)))
      return GtpReply::failure(openProblem(path, SgfProblem::setupWithoutLiberty));
  }
  const std::size_t count =
      until > 0 ? std::min<std::size_t>(until - 1, record.moves.size()) : record.moves.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The window lets a player go on passing after a draw; those passes change nothing.
    if (game.over() && game.winner() == 0 && record.moves[i].x < 1) continue;
    const Verdict v = game.play(record.moves[i]);
    if (v != Verdict::ok) {
      std::string reason =
          moveName(static_cast<int>(i) + 1, record.moves[i], game.size()) + " " + reasonFor(v);
      // A game of ordinary Go goes on after its first capture: say which move ended ours.
      if (v == Verdict::over) reason += ", " + endingText(game);
      return GtpReply::failure(cannotOpen(path, reason));
    }
  }
  // A resignation ends only a game the moves leave open, and only once they are all played.
  if (record.resigned != 0 && count == record.moves.size()) game.resign(record.resigned);
  const std::uint8_t next = game.toMove();
  engine.setReferee(std::move(game));
  return GtpReply::success(next == colour::black ? "black" : "white");
}

GtpReply printsgf(const GtpEngine& engine, const GtpEngine::arguments& args,
                  const SgfFilePlace& place) {
  if (args.size() > 1) return GtpReply::failure("syntax error: printsgf takes at most a file name");
  const Referee& game = engine.referee();
  SgfWriteOptions options;
  options.startPos = game.startPos();
  options.outcome = SgfOutcome{game.over(), game.winner(), game.howEnded() == Ending::resignation};
  options.handicapStones = static_cast<int>(game.handicap().size());
  options.version = engine.version();
  // The game by the rules: moves a front end played after the end are not part of it.
  if (args.empty()) return GtpReply::success(writeSgf(game.record(), options));
  SgfError error;
  if (!saveGameFile(fileFor(place, args[0]), game.record(), error, options))
    return GtpReply::failure(englishText(error));
  return GtpReply::success();
}

}  // namespace

void registerSgfCommands(GtpEngine& engine, SgfFilePlace place) {
  engine.registerCommand("loadsgf", [&engine, place](const GtpEngine::arguments& args) {
    return loadsgf(engine, args, place);
  });
  engine.registerCommand("printsgf", [&engine, place](const GtpEngine::arguments& args) {
    return printsgf(engine, args, place);
  });
}
