/*
 * Answers the handicap commands by turning their arguments into a list of black stones and giving
 * it to the referee's setUp, which takes the whole list or leaves the game alone. Two commands
 * compute the points from a number, through placing and placeStones; the third reads them from the
 * controller, through setFreeHandicap.
 */
#include "gtp/gtp_handicap.h"

#include <string>

#include "gtp/handicap.h"
#include "gtp/vertex.h"
#include "gtp/whole_number.h"

namespace {

// An empty list is how the placement functions refuse a number. It has to be caught here, since
// setUp would accept it and just give white the move. Two stones on 9 x 9 answer "C3 G7".
GtpReply placeStones(GtpEngine& engine, const std::vector<stone>& points) {
  if (points.empty() || !engine.referee().setUp(points))
    return GtpReply::failure("invalid number of stones");
  std::string names;
  for (const stone& s : points) {
    if (!names.empty()) names += ' ';
    names += vertexName(s, engine.referee().size());
  }
  return GtpReply::success(names);
}

// Both placing commands: N, then the points for it.
template <typename Placement>
GtpEngine::handler placing(GtpEngine& engine, const char* name, Placement placement) {
  return [&engine, name, placement](const GtpEngine::arguments& args) {
    const std::optional<int> n = args.size() == 1 ? wholeNumber<int>(args[0]) : std::nullopt;
    if (!n)
      return GtpReply::failure(std::string("syntax error: ") + name + " takes a number of stones");
    if (!engine.referee().canSetUp()) return GtpReply::failure("board not empty");
    return placeStones(engine, placement(engine.referee().size(), *n));
  };
}

GtpReply setFreeHandicap(GtpEngine& engine, const GtpEngine::arguments& args) {
  if (!engine.referee().canSetUp()) return GtpReply::failure("board not empty");
  const int size = engine.referee().size();
  std::vector<stone> points;
  // Nothing is placed until every vertex has been read, so a bad word late in the list leaves the
  // board empty.
  for (std::string_view text : args) {
    const std::optional<Vertex> v = parseVertex(text);
    if (!v) return GtpReply::failure("syntax error: invalid vertex");
    if (v->pass()) return GtpReply::failure("bad vertex list");
    points.push_back(moveAt(*v, colour::black, size));
  }
  // setUp refuses repeated and outside points and a full board.
  if (points.size() < 2 || !engine.referee().setUp(points))
    return GtpReply::failure("bad vertex list");
  return GtpReply::success();
}

}  // namespace

void registerHandicapCommands(GtpEngine& engine) {
  engine.registerCommand("fixed_handicap", placing(engine, "fixed_handicap", fixedHandicap));
  engine.registerCommand("place_free_handicap",
                         placing(engine, "place_free_handicap", freeHandicap));
  engine.registerCommand("set_free_handicap", [&engine](const GtpEngine::arguments& args) {
    return setFreeHandicap(engine, args);
  });
}
