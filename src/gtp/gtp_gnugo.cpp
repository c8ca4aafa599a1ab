#include "gtp/gtp_gnugo.h"

#include <algorithm>
#include <string>

#include "gtp/game_over.h"
#include "gtp/vertex.h"
#include "gtp/whole_number.h"

namespace {

std::string pointName(int x, int y, int size) {
  return vertexName(stone(colour::black, x, y), size);
}

// The points holding `colour` (empty: the free points), in GNU Go's order:
// the top row first, each row from the left.
std::string stonesOf(const Referee& game, std::uint8_t colour) {
  const board& b = game.position();
  std::string list;
  for (int y = 1; y <= game.size(); ++y)
    for (int x = 1; x <= game.size(); ++x)
      if (b.at(x, y) == colour) {
        if (!list.empty()) list += ' ';
        list += pointName(x, y, game.size());
      }
  return list;
}

// Every string of stones on a line of its own.
std::string everyString(const Referee& game) {
  const board& b = game.position();
  board seen(game.size(), game.size());
  std::string lines;
  for (int y = 1; y <= game.size(); ++y)
    for (int x = 1; x <= game.size(); ++x) {
      if (b.at(x, y) == colour::empty || seen.at(x, y) != colour::empty) continue;
      const stones group = b.group(x, y);
      if (!lines.empty()) lines += '\n';
      for (int i = 0; i < group.count(); ++i) {
        seen += stone(colour::black, group[i].x, group[i].y);
        if (i > 0) lines += ' ';
        lines += pointName(group[i].x, group[i].y, game.size());
      }
    }
  return lines;
}

template <typename Body>
GtpEngine::handler withColour(const char* name, Body body) {
  return [name, body](const GtpEngine::arguments& args) {
    const std::optional<std::uint8_t> colour =
        args.size() == 1 ? parseColour(args[0]) : std::nullopt;
    if (!colour) return GtpReply::failure(std::string("syntax error: ") + name + " takes a colour");
    return body(*colour);
  };
}

}  // namespace

int levelForGnuGoLevel(int gnuGoLevel, int started) {
  const int level = std::clamp(gnuGoLevel, 0, 10) * 4 / 11;
  return level == 3 && started == meisterLevel ? meisterLevel : level;
}

void registerGnuGoCommands(GtpEngine& engine) {
  engine.registerCommand("list_stones", withColour("list_stones", [&engine](std::uint8_t colour) {
                           return GtpReply::success(stonesOf(engine.referee(), colour));
                         }));
  engine.registerCommand(
      "captures", withColour("captures", [&engine](std::uint8_t colour) {
        return GtpReply::success(std::to_string(engine.referee().prisonersOf(colour)));
      }));
  engine.registerCommand("level", [&engine](const GtpEngine::arguments& args) {
    const std::optional<int> level = args.size() == 1 ? wholeNumber<int>(args[0]) : std::nullopt;
    if (!level) return GtpReply::failure("syntax error: level takes a whole number");
    engine.setLevel(levelForGnuGoLevel(*level, engine.startingLevel()));
    return GtpReply::success();
  });
  engine.registerCommand("estimate_score", [&engine](const GtpEngine::arguments& args) {
    if (!args.empty()) return GtpReply::failure("syntax error: estimate_score takes no arguments");
    // Until the first capture nobody is ahead: there is no territory to count.
    const std::string score = finalScoreText(engine.referee());
    return GtpReply::success(score.empty() ? "0" : score);
  });
  for (const char* name : {"top_moves_black", "top_moves_white"}) {
    const std::uint8_t colour = name[10] == 'b' ? colour::black : colour::white;
    engine.registerCommand(name, [&engine, name, colour](const GtpEngine::arguments& args) {
      if (!args.empty())
        return GtpReply::failure(std::string("syntax error: ") + name + " takes no arguments");
      if (engine.referee().over()) return GtpReply::success();
      // The player ranks no alternatives: its one choice, with the full value.
      const stone move = engine.proposeMove(colour);
      if (move.x < 1) return GtpReply::success();
      return GtpReply::success(vertexName(move, engine.referee().size()) + " 1");
    });
  }
  engine.registerCommand("final_status_list", [&engine](const GtpEngine::arguments& args) {
    // GTP's alive, dead and seki, and GNU Go's territories and dame.
    static constexpr std::string_view statuses[] = {
        "alive", "dead", "seki", "black_territory", "white_territory", "dame"};
    if (args.size() != 1 ||
        std::find(std::begin(statuses), std::end(statuses), args[0]) == std::end(statuses))
      return GtpReply::failure(
          "syntax error: final_status_list takes alive, dead, seki, black_territory, "
          "white_territory or dame");
    // The first capture decides: no stone left on the board is dead or in
    // seki, and no point is anyone's territory.
    if (args[0] == "alive") return GtpReply::success(everyString(engine.referee()));
    if (args[0] == "dame") return GtpReply::success(stonesOf(engine.referee(), colour::empty));
    return GtpReply::success();
  });
}
