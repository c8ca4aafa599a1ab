/*
 * Adds two SGF commands to a GTP engine. loadsgf reads a file into a record, replays its moves on
 * a separate Referee and hands that to the engine only after the last one was accepted; printsgf
 * goes the other way, from the engine's referee to text or a file. Both send file names through
 * the same optional place function, and errors come back as failure replies.
 */
#include "engine/gtp_sgf.h"

#include <algorithm>
#include <string>

#include "record/sgf.h"
#include "engine/whole_number.h"

namespace {

constexpr int minimumSize = 2;
constexpr int maximumSize = 19;  // as boardsize accepts

std::string reasonFor(Verdict v) {
  switch (v) {
    case Verdict::offBoard: return "liegt nicht auf dem Brett";
    case Verdict::occupied: return "ist nicht erlaubt, der Punkt ist besetzt";
    case Verdict::repetition: return "ist nicht erlaubt, die Stellung gab es schon";
    case Verdict::over: return "folgt auf das Spielende";
    case Verdict::ok: break;
  }
  return "ist nicht erlaubt";
}

// An empty place function means the name is used as the path unchanged.
std::string fileFor(const SgfFilePlace& place, std::string_view name) {
  return place ? place(name) : std::string(name);
}

GtpReply loadsgf(GtpEngine& engine, const GtpEngine::arguments& args, const SgfFilePlace& place) {
  if (args.empty() || args.size() > 2)
    return GtpReply::failure("syntax error: loadsgf takes a file name and an optional move number");
  int until = 0;  // play the moves before this number; 0: all
  if (args.size() == 2) {
    // Text that is no number becomes 0 and so fails the same test as a number below 1. That also
    // keeps 0 free to mean "all moves".
    until = clampedWholeNumber<int>(args[1]).value_or(0);
    if (until < 1)
      return GtpReply::failure("syntax error: the move number must be 1 or more");
  }
  const std::string path = fileFor(place, args[0]);
  SgfRecord record;
  std::string error;
  if (!loadSgfRecord(path, record, error)) return GtpReply::failure(error);
  if (record.width != record.height || record.width < minimumSize || record.width > maximumSize)
    return GtpReply::failure(openError(path, "die Brettgröße " + std::to_string(record.width) +
                                                 "×" + std::to_string(record.height) +
                                                 " wird hier nicht unterstützt"));
  // Built aside, so that a refused file leaves the engine's game as it was.
  Referee game = record.startPos != 0 ? Referee::fromStart(record.startPos)
                                      : Referee::emptyBoard(record.width);
  // The given move itself is not played: 5 plays four moves, 1 plays none, and a number past the
  // end plays the whole record.
  const std::size_t count =
      until > 0 ? std::min<std::size_t>(until - 1, record.moves.size()) : record.moves.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The window lets a player go on passing after a draw; those passes change nothing.
    if (game.over() && game.winner() == 0 && record.moves[i].x < 1) continue;
    // Skipped passes still count in i, so the move number in the error is the move's place in the
    // file.
    const Verdict v = game.play(record.moves[i]);
    if (v != Verdict::ok)
      return GtpReply::failure(openError(
          path, sgfMoveName(static_cast<int>(i) + 1, record.moves[i]) + " " + reasonFor(v)));
  }
  // Read before the move below, which takes the contents out of game.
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
  // The result is passed along from the referee, which keeps it beside the record.
  options.outcome = SgfOutcome{game.over(), game.winner()};
  if (args.empty()) return GtpReply::success(writeSgf(game.record(), options));
  std::string error;
  if (!saveGameFile(fileFor(place, args[0]), game.record(), error, options))
    return GtpReply::failure(error);
  return GtpReply::success();
}

}  // namespace

void registerSgfCommands(GtpEngine& engine, SgfFilePlace place) {
  // The engine is held by reference, while each command keeps its own copy of place.
  engine.registerCommand("loadsgf", [&engine, place](const GtpEngine::arguments& args) {
    return loadsgf(engine, args, place);
  });
  engine.registerCommand("printsgf", [&engine, place](const GtpEngine::arguments& args) {
    return printsgf(engine, args, place);
  });
}
