/*
 * Answers GTP command lines from a table of named handlers that the constructor fills. run() reads
 * lines and writes responses; execute() splits a line into id, name and arguments, calls the
 * handler and frames its reply. The handlers share one referee, the level and style, the
 * controller's clock and the search budgets. Commands that need a move go through proposeMove(),
 * which joins the game record with the settings that playerSettings() works out for that colour.
 */
#include "gtp/gtp_engine.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "gtp/game_over.h"
#include "gtp/gtp_gnugo.h"
#include "gtp/gtp_handicap.h"
#include "gtp/gtp_reader.h"
#include "gtp/vertex.h"
#include "gtp/whole_number.h"
#include "search/player_move.h"
#include "search/search_board.h"
#include "search/analyse_game.h"
#include "search/solver.h"

namespace {
// The constructor clamps a configured size into this range, while the boardsize command refuses a
// size outside it.
constexpr int minimumSize = 2;
constexpr int maximumThinkMs = maxThinkMs;
constexpr int maximumSize = maxGtpBoardSide;

std::optional<int> parseInt(std::string_view text) { return wholeNumber<int>(text); }

// from_chars also reads "inf" and "nan", which the isfinite test turns away; "6.5" passes, "6.5x"
// fails because reading stops before the end.
bool isNumber(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

// The words are views into `text`, which must outlive them. Only blanks separate, and a run of
// blanks gives no empty word.
std::vector<std::string_view> splitWords(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    std::size_t stop = text.find(' ', start);
    if (stop == std::string_view::npos) stop = text.size();
    words.push_back(text.substr(start, stop - start));
    at = stop;
  }
  return words;
}

// The id of a command line: its leading digits when a blank or the end follows.
std::string_view leadingId(std::string_view text) {
  std::size_t n = 0;
  while (n < text.size() && text[n] >= '0' && text[n] <= '9') ++n;
  // "12 play B D4" has the id "12"; "12play" has none, so the whole of it is later looked up as a
  // command name.
  if (n == 0 || (n < text.size() && text[n] != ' ')) return {};
  return text.substr(0, n);
}

// The id follows the sign directly, as in "=12 D4". Trailing newlines go first, because the
// closing empty line is added here; inside the text "a\n\nb" becomes "a\n \nb".
std::string formatResponse(std::string_view id, const GtpReply& reply) {
  std::string text = reply.text;
  while (!text.empty() && text.back() == '\n') text.pop_back();
  // An empty line would end the response early for the controller.
  for (std::size_t at = text.find("\n\n"); at != std::string::npos; at = text.find("\n\n", at))
    text.insert(at + 1, 1, ' ');
  std::string response(reply.ok ? "=" : "?");
  response += id;
  response += ' ';
  response += text;
  response += "\n\n";
  return response;
}

// In capitals, as GNU Go answers: some front ends (Kigo) take nothing else for a pass.
constexpr const char* passAnswer = "PASS";

const char* colourName(std::uint8_t colour) { return colour == colour::black ? "black" : "white"; }

std::string refusal(Verdict v, const Referee& game) {
  std::string text = "illegal move";
  switch (v) {
    case Verdict::offBoard: text += ": off the board"; break;
    case Verdict::occupied: text += ": point is occupied"; break;
    case Verdict::repetition: text += ": repeats an earlier position"; break;
    case Verdict::suicide: text += ": suicide"; break;
    // Neither adds a reason of its own: the result of an ended game is appended below for whatever
    // verdict came back.
    case Verdict::over:
    case Verdict::ok: break;
  }
  // The player sees this in the front end's box: the result belongs in it.
  if (game.over()) text += ": " + gameOverText(game);
  return text;
}
}  // namespace

// settings_ is declared before the members computed from it, so they read the stored copy and not
// the moved-from parameter. The handlers keep this engine's address, so it must stay where it was
// built. The order of the register calls is the order of list_commands.
GtpEngine::GtpEngine(MoveChooser choose, options settings)
    : choose_(std::move(choose)),
      settings_(std::move(settings)),
      referee_(settings_.startPos == 0
                   ? Referee::emptyBoard(std::clamp(settings_.boardSize, minimumSize, maximumSize))
                   : Referee::fromStart(settings_.startPos)),
      level_(std::clamp(settings_.level, 0, meisterLevel)),
      aggressive_(settings_.aggressive),
      thinkMs_(std::clamp(settings_.thinkMs, 1, maximumThinkMs)),
      nodeBudget_(settings_.nodeBudget) {
  registerStandardCommands();
  registerTimeCommands();
  registerHandicapCommands(*this);
  registerGnuGoCommands(*this);
  registerSearchCommands();
}

// An out-of-range level is pulled to the nearest end here, whereas the kavanto-level command
// refuses it.
void GtpEngine::setLevel(int level) { level_ = std::clamp(level, 0, meisterLevel); }

// Reads the settings rather than level_, so the answer stays the same after setLevel(); the GNU Go
// level command needs it to tell whether its upper levels may mean the searching level.
int GtpEngine::startingLevel() const { return std::clamp(settings_.level, 0, meisterLevel); }

// Not to be called from inside a handler: execute() runs the handler in place in commands_, and
// replacing it or growing the table would destroy or move it while it runs.
void GtpEngine::registerCommand(std::string name, handler h) {
  for (auto& [known, existing] : commands_)
    if (known == name) {
      existing = std::move(h);
      return;
    }
  commands_.emplace_back(std::move(name), std::move(h));
}

bool GtpEngine::knows(std::string_view name) const {
  return std::any_of(commands_.begin(), commands_.end(),
                     [&](const auto& entry) { return entry.first == name; });
}

void GtpEngine::registerStandardCommands() {
  // Wraps a body without parameters into a handler that refuses arguments. The captures are copies
  // because the handler outlives this function; `name` is only a pointer, so it must be a string
  // literal.
  auto noArguments = [](const char* name, auto body) {
    return [name, body](const arguments& args) {
      if (!args.empty())
        return GtpReply::failure(std::string("syntax error: ") + name + " takes no arguments");
      return body();
    };
  };

  registerCommand("protocol_version",
                  noArguments("protocol_version", [] { return GtpReply::success("2"); }));
  registerCommand("name",
                  noArguments("name", [this] { return GtpReply::success(settings_.name); }));
  registerCommand("version",
                  noArguments("version", [this] { return GtpReply::success(settings_.version); }));
  registerCommand("known_command", [this](const arguments& args) {
    if (args.size() != 1)
      return GtpReply::failure("syntax error: known_command takes a command name");
    // An unknown name is a successful "false", not a failure.
    return GtpReply::success(knows(args[0]) ? "true" : "false");
  });
  registerCommand("list_commands", noArguments("list_commands", [this] {
    std::string names;
    // The table is read when the command runs, so commands that other modules add later are listed
    // too.
    for (const auto& entry : commands_) {
      if (!names.empty()) names += '\n';
      names += entry.first;
    }
    return GtpReply::success(names);
  }));
  registerCommand("quit", noArguments("quit", [this] {
    // Only sets the flag: run() still writes this response and then leaves its loop.
    quit_ = true;
    return GtpReply::success();
  }));
  registerCommand("boardsize", [this](const arguments& args) {
    if (args.size() != 1) return GtpReply::failure("syntax error: boardsize takes one number");
    const std::optional<int> size = clampedWholeNumber<int>(args[0]);
    if (!size) return GtpReply::failure("syntax error: boardsize takes one number");
    // Text that is no number has already failed as a syntax error; "boardsize 1" fails here.
    // Either way the current game stays as it was.
    if (*size < minimumSize || *size > maximumSize) return GtpReply::failure("unacceptable size");
    referee_ = Referee::emptyBoard(*size);
    return GtpReply::success();
  });
  registerCommand("clear_board", noArguments("clear_board", [this] {
    // Keeps the size only: a game begun from a start position also becomes an empty board.
    referee_ = Referee::emptyBoard(referee_.size());
    return GtpReply::success();
  }));
  registerCommand("komi", [](const arguments& args) {
    // First capture has no score to offset; the value is only checked.
    if (args.size() != 1 || !isNumber(args[0]))
      return GtpReply::failure("syntax error: komi takes one number");
    return GtpReply::success();
  });
  registerCommand("play", [this](const arguments& args) {
    if (args.size() != 2)
      return GtpReply::failure("syntax error: play takes a colour and a vertex");
    const std::optional<std::uint8_t> colour = parseColour(args[0]);
    if (!colour) return GtpReply::failure("syntax error: invalid colour");
    const std::optional<Vertex> point = parseVertex(args[1]);
    if (!point) return GtpReply::failure("syntax error: invalid vertex");
    // The colour is taken as given and not compared with the side to move here.
    const stone move = moveAt(*point, *colour, referee_.size());
    // A front end that plays ordinary Go goes on after the first capture.
    const Verdict v = referee_.over() ? referee_.playAfterEnd(move) : referee_.play(move);
    if (v != Verdict::ok) return GtpReply::failure(refusal(v, referee_));
    return GtpReply::success();
  });
  for (const char* name : {"genmove", "reg_genmove"}) {
    // Compared as a string_view, since == on two char pointers would compare addresses. The two
    // commands differ only in whether the move is recorded.
    const bool playIt = std::string_view(name) == "genmove";
    registerCommand(name, [this, name, playIt](const arguments& args) {
      if (args.size() != 1)
        return GtpReply::failure(std::string("syntax error: ") + name + " takes a colour");
      const std::optional<std::uint8_t> colour = parseColour(args[0]);
      if (!colour) return GtpReply::failure("syntax error: invalid colour");
      return genmove(*colour, playIt);
    });
  }
  registerCommand("undo", noArguments("undo", [this] {
    if (!referee_.undo()) return GtpReply::failure("cannot undo");
    return GtpReply::success();
  }));
  registerCommand("showboard",
                  noArguments("showboard", [this] { return GtpReply::success(boardPicture()); }));
  registerCommand("final_score", noArguments("final_score", [this] {
    // Refused while the game runs, when finalScoreText() would give only an empty answer.
    if (!referee_.over()) return GtpReply::failure("cannot score");
    return GtpReply::success(finalScoreText(referee_));
  }));

  registerCommand("kavanto-start_position", [this](const arguments& args) {
    if (args.empty()) return GtpReply::success(std::to_string(referee_.startPos()));
    // A wrong number of arguments and an unreadable number both become "no value", so one test
    // covers them and the range. The later commands that take an optional number do the same.
    const std::optional<int> position = args.size() == 1 ? parseInt(args[0]) : std::nullopt;
    if (!position || *position < 1 || *position > 3)
      return GtpReply::failure("syntax error: kavanto-start_position takes 1, 2 or 3");
    referee_ = Referee::fromStart(*position);
    return GtpReply::success();
  });
  registerCommand("kavanto-level", [this](const arguments& args) {
    if (args.empty()) return GtpReply::success(std::to_string(level_));
    const std::optional<int> level = args.size() == 1 ? parseInt(args[0]) : std::nullopt;
    // A refused level leaves the old one in force.
    if (!level || *level < 0 || *level > meisterLevel)
      return GtpReply::failure("syntax error: kavanto-level takes 0 to 4");
    level_ = *level;
    return GtpReply::success();
  });
  registerCommand("kavanto-style", [this](const arguments& args) {
    if (args.empty()) return GtpReply::success(aggressive_ ? "aggressive" : "defensive");
    if (args.size() == 1 && args[0] == "aggressive")
      aggressive_ = true;
    else if (args.size() == 1 && args[0] == "defensive")
      aggressive_ = false;
    else
      return GtpReply::failure("syntax error: kavanto-style takes aggressive or defensive");
    return GtpReply::success();
  });
}

// check() changes nothing, so a proposal leaves the game untouched; reg_genmove and the top_moves
// commands rely on that.
stone GtpEngine::proposeMove(std::uint8_t colour) {
  const auto allowed = [this](const stone& move) { return referee_.check(move) == Verdict::ok; };
  return playerMove(referee_.record(), colour, playerSettings(colour), choose_, allowed);
}

GtpReply GtpEngine::genmove(std::uint8_t colour, bool playIt) {
  // After a black win, "genmove white" answers "resign" and "genmove black" answers "PASS"; after
  // a draw both colours pass.
  if (referee_.over()) {
    // A controller that knows nothing of first capture learns the result this
    // way; the winner's passes let it end its own game with two passes.
    if (referee_.winner() != 0 && referee_.winner() != colour) return GtpReply::success("resign");
    if (playIt) referee_.playAfterEnd(stone(colour));
    return GtpReply::success(passAnswer);
  }
  const stone move = proposeMove(colour);
  // The verdict is not read, because the proposal was already held to check() on this same
  // position.
  if (playIt) referee_.play(move);
  // An x below 1 marks a pass, which has no vertex to name.
  return GtpReply::success(move.x < 1 ? passAnswer : vertexName(move, referee_.size()));
}

void GtpEngine::registerTimeCommands() {
  registerCommand("time_settings", [this](const arguments& args) {
    const std::optional<TimeSettings> settings = parseTimeSettings(args);
    if (!settings)
      return GtpReply::failure(
          "syntax error: time_settings takes main time, byo-yomi time and stones");
    applyTimeSettings(clock_, *settings);
    return GtpReply::success();
  });
  registerCommand("time_left", [this](const arguments& args) {
    // The count is tested before any argument is indexed, and the time is parsed only for a valid
    // colour. A value in `left` therefore means that `colour` has one too.
    const std::optional<std::uint8_t> colour =
        args.size() == 3 ? parseColour(args[0]) : std::nullopt;
    const std::optional<TimeLeft> left = colour ? parseTimeLeft(args[1], args[2]) : std::nullopt;
    if (!left)
      return GtpReply::failure("syntax error: time_left takes a colour, seconds and stones");
    applyTimeLeft(clock_, *colour, *left);
    return GtpReply::success();
  });
}

// A cap of 0 means no limit; with a cap of 50, a request for 5000 ms becomes 50.
int GtpEngine::capped(int ms) const {
  return settings_.searchCapMs > 0 ? std::min(ms, settings_.searchCapMs) : ms;
}

PlayerSettings GtpEngine::playerSettings(std::uint8_t colour) const {
  PlayerSettings settings{level_, aggressive_};
  int ms = thinkMs_;
  // The clock can shorten the thinking time but not lengthen it: with thinkMs_ at 5000, a clock
  // budget of 1200 gives 1200 and one of 8000 leaves 5000. A budget of zero or less is raised to 1
  // ms.
  if (const std::optional<int> clock = moveBudgetMs(clock_, colour)) {
    ms = std::max(1, std::min(ms, *clock));
    // Carries the clock's own budget, before the minimum with thinkMs_ and before the cap.
    settings.clockMs = std::max(1, *clock);
  }
  settings.thinkMs = capped(ms);
  // A node budget would take the place of the time, and with it of the cap, so it is dropped when
  // a cap is set.
  settings.nodeBudget = settings_.searchCapMs > 0 ? 0 : nodeBudget_;
  settings.coefficients = settings_.coefficients;
  settings.safePointWeight = settings_.safePointWeight;
  return settings;
}

// The searching level's budget.
void GtpEngine::registerSearchCommands() {
  registerCommand("kavanto-think_ms", [this](const arguments& args) {
    if (args.empty()) return GtpReply::success(std::to_string(thinkMs_));
    const std::optional<int> ms = args.size() == 1 ? parseInt(args[0]) : std::nullopt;
    if (!ms || *ms < 1 || *ms > maximumThinkMs)
      return GtpReply::failure("syntax error: kavanto-think_ms takes 1 to " +
                               std::to_string(maximumThinkMs));
    thinkMs_ = *ms;
    // A node budget above 0 would override the time just chosen, so setting the time clears it.
    nodeBudget_ = 0;
    return GtpReply::success();
  });
  // The exact result for the side to move: "win MOVE", "loss", "draw" or
  // "unknown", then the positions read.
  registerCommand("kavanto-solve", [this](const arguments& args) {
    const std::optional<int> seconds =
        args.empty() ? std::optional<int>(10) : args.size() == 1 ? parseInt(args[0]) : std::nullopt;
    // The upper bound also keeps the product below in range: 86400 * 1000 is 86,400,000, which
    // fits an int.
    if (!seconds || *seconds < 1 || *seconds > 86400)
      return GtpReply::failure("syntax error: kavanto-solve takes seconds, 1 to 86400");
    if (referee_.over()) return GtpReply::failure("the game is over");
    SearchBoard b(referee_.record());
    // The solver reads for the side to move on the board, so that side is taken from the referee.
    b.setToMove(referee_.toMove());
    SolveLimits limits;
    limits.milliseconds = capped(*seconds * 1000);
    if (settings_.searchCapMs > 0) limits.tableBits = 16;
    const SolveResult r = solve(b, limits);
    std::string answer;
    switch (r.proof) {
      case Proof::win:
        // A winning pass is no board point, so it is tested before coordinates are asked for and
        // built as a stone with a colour only.
        answer = "win " + vertexName(r.move == SearchBoard::passPoint
                                         ? stone(b.toMove())
                                         : stone(b.toMove(), b.xOf(r.move), b.yOf(r.move)),
                                     referee_.size());
        break;
      case Proof::loss: answer = "loss"; break;
      case Proof::draw: answer = "draw"; break;
      case Proof::unknown: answer = "unknown"; break;
    }
    return GtpReply::success(answer + " " + std::to_string(r.nodes) + " nodes");
  });
  // Meister's reading of the position for the side to move, as the game's
  // analysis reads it: "MOVE RESULT depth DEPTH NODES nodes", the result
  // "win", "loss", "draw" or "estimate SCORE" (the side to move's view, 100
  // to a unit of the weighted sum).
  registerCommand("kavanto-analyse", [this](const arguments& args) {
    const std::optional<int> nodes = args.empty()        ? std::optional<int>(int(defaultAnalysisBudget))
                                     : args.size() == 1 ? parseInt(args[0])
                                                        : std::nullopt;
    // The budgets are compared as int, the type of the parsed number, and the value is widened to
    // 64 bits only after this test.
    if (!nodes || *nodes < int(smallestAnalysisBudget) || *nodes > int(largestAnalysisBudget))
      return GtpReply::failure("syntax error: kavanto-analyse takes nodes, 1000 to 100000000");
    if (referee_.over()) return GtpReply::failure("the game is over");
    AnalysisSettings analysis;
    // A budget of positions has no time to cap: under the cap, the fewest.
    analysis.budget = settings_.searchCapMs > 0 ? smallestAnalysisBudget : std::uint64_t(*nodes);
    analysis.aggressive = aggressive_;
    analysis.weights = {settings_.coefficients, settings_.safePointWeight};
    const PositionAnalysis p = analysePosition(referee_.record(), referee_.toMove(), analysis);
    // A best move with x below 1 is no point on the board and is named as a pass of the side to
    // move.
    std::string answer = vertexName(p.best.x >= 1 ? p.best : stone(p.toMove), referee_.size());
    switch (p.outcome) {
      case ReadingOutcome::win: answer += " win"; break;
      case ReadingOutcome::loss: answer += " loss"; break;
      case ReadingOutcome::draw: answer += " draw"; break;
      case ReadingOutcome::estimate:
        answer += " estimate ";
        // The plus sign is written out, zero included: 150 gives "+150", one and a half units in
        // favour of the side to move, and -40 keeps its own minus.
        if (p.score >= 0) answer += '+';
        answer += std::to_string(p.score);
        break;
    }
    answer += " depth ";
    answer += std::to_string(p.depth);
    answer += ' ';
    answer += std::to_string(p.positions);
    return GtpReply::success(answer + " nodes");
  });
}

// Row y = 1 is the top one and carries the highest number: on a board of size 10 it is labelled
// 10, and y = 10 is labelled 1.
std::string GtpEngine::boardPicture() const {
  static constexpr std::string_view letters = "ABCDEFGHJKLMNOPQRSTUVWXYZ";
  const board& b = referee_.position();
  const int size = referee_.size();
  std::string header = "   ";
  for (int x = 1; x <= size; ++x) {
    header += ' ';
    header += letters[x - 1];
  }
  std::string picture = "\n" + header + "\n";
  for (int y = 1; y <= size; ++y) {
    const std::string row = std::to_string(size - y + 1);
    // Labels are padded to three characters to match the header's three blanks, and each cell
    // takes two, so the columns line up under their letters.
    picture += std::string(3 - row.size(), ' ') + row;
    for (int x = 1; x <= size; ++x) {
      const std::uint8_t cell = b.at(x, y);
      picture += cell == colour::black ? " X" : cell == colour::white ? " O" : " .";
    }
    picture += ' ' + row + '\n';
  }
  picture += header + '\n';
  if (!referee_.over())
    picture += std::string(colourName(referee_.toMove())) + " to move";
  else
    picture += gameOverText(referee_);
  return picture;
}

std::string GtpEngine::execute(std::string_view line) {
  // Kept in a local string because the id, the name and the arguments are all views into it until
  // the handler returns.
  const std::string text = preprocessGtpLine(line);
  if (text.empty()) return {};
  const std::string_view id = leadingId(text);
  std::vector<std::string_view> words = splitWords(std::string_view(text).substr(id.size()));
  // A line with only an id, such as "7", is still answered under that id.
  if (words.empty()) return formatResponse(id, GtpReply::failure("syntax error: no command"));
  // A copy of the view, so erasing the first word leaves it intact; what remains in `words` is the
  // handler's argument list.
  const std::string_view name = words.front();
  words.erase(words.begin());
  for (const auto& [known, h] : commands_)
    if (known == name) return formatResponse(id, h(words));
  return formatResponse(id, GtpReply::failure("unknown command"));
}

void GtpEngine::run(std::istream& in, std::ostream& out) {
  GtpReader reader(in);
  std::string line;
  while (!quit_) {
    const GtpReader::result r = reader.next(line);
    if (r == GtpReader::end) break;
    std::string response;
    // An overlong line is not executed but still gets a failure under its id, so the controller
    // can match the answer to its command.
    if (r == GtpReader::tooLong)
      response =
          formatResponse(leadingId(preprocessGtpLine(line)), GtpReply::failure("line too long"));
    else
      response = execute(line);
    // Lines that GTP ignores get no output at all, not even an empty response.
    if (response.empty()) continue;
    out << response;
    // A controller usually waits for the answer before it sends more, so a response left in the
    // buffer would stall both sides.
    out.flush();
  }
}
