/*
 * Reads each player's choice from the command line, plays a match between the two and turns its
 * games into figures. runMatch hands game numbers to worker threads; with the settings, the number
 * fixes the start position, colouring, opening and random seed, and playGame then runs the game
 * against a Referee whose rulings decide it. playGame works in colours while the report works in
 * sides (first or second player), so runMatch converts winner and times before storing a result.
 * Results go into slots by game number under one mutex, and the scoring functions work on them
 * afterwards without shared state.
 */
#include "match/match.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <set>
#include <thread>

#include "match/command_line.h"
#include "gtp/glibc_random.h"
#include "match/match_opening.h"
#include "player/random.h"
#include "player/trace.h"
#include "gtp/vertex.h"
#include "gtp/whole_number.h"

namespace {
using clock_type = std::chrono::steady_clock;

const char* verdictText(Verdict v) {
  switch (v) {
    case Verdict::offBoard: return "off the board";
    case Verdict::occupied: return "point is occupied";
    case Verdict::repetition: return "repeats an earlier position";
    case Verdict::suicide: return "suicide";
    case Verdict::over: return "game is over";
    case Verdict::ok: break;
  }
  return "";
}

// "250" milliseconds or "n50000" nodes.
bool parseBudget(std::string_view text, PlayerChoice& choice) {
  // Fills one of the two budgets and leaves the other as it was: "n50000" sets nodeBudget and
  // keeps thinkMs, while "250" sets thinkMs and leaves nodeBudget at 0, which is how
  // repeatingPairingReason tells a thinking time from a node budget. A refused text changes
  // nothing in the choice.
  if (text.starts_with("n")) {
    const auto nodes = wholeNumber<long long>(text.substr(1));
    if (!nodes || *nodes < 1) return false;
    choice.nodeBudget = static_cast<std::uint64_t>(*nodes);
    return true;
  }
  const auto ms = wholeNumber<int>(text);
  if (!ms || *ms < 1 || *ms > maxThinkMs) return false;
  choice.thinkMs = *ms;
  return true;
}
}  // namespace

std::optional<PlayerChoice> parsePlayerChoice(std::string_view text, std::string& error) {
  PlayerChoice choice;
  if (text == "builtin" || text.starts_with("builtin:")) {
    // "builtin" has 7 characters and longer text got here only with a colon at index 7, so
    // substr(8) stays in range even for "builtin:". The parts are then peeled off from the left:
    // "builtin:4:aggressive:n20000:start" gives level "4", style "aggressive", budget "n20000" and
    // coefficients "start".
    if (text.size() > 7) {
      const std::string_view rest = text.substr(8);
      const std::size_t colon = rest.find(':');
      const std::string_view level = rest.substr(0, colon);
      // Text that is not a whole number becomes -1, so the one range test below refuses it too.
      const int value = wholeNumber<int>(level).value_or(-1);
      if (value < 0 || value > 4) {
        error = "builtin level must be 0 to 4 in '" + std::string(text) + "'";
        return std::nullopt;
      }
      choice.level = value;
      if (colon != std::string_view::npos) {
        std::string_view style = rest.substr(colon + 1);
        const std::size_t budgetColon = style.find(':');
        if (budgetColon != std::string_view::npos) {
          std::string_view budget = style.substr(budgetColon + 1);
          if (const std::size_t setColon = budget.find(':'); setColon != std::string_view::npos) {
            choice.coefficients = std::string(budget.substr(setColon + 1));
            budget = budget.substr(0, setColon);
            if (choice.coefficients.empty()) {
              error = "builtin coefficients must be start, trained or a file in '" +
                      std::string(text) + "'";
              return std::nullopt;
            }
          }
          if (!parseBudget(budget, choice)) {
            error = "builtin budget must be milliseconds (1 to " + std::to_string(maxThinkMs) +
                    ") or nN (nodes) in '" + std::string(text) + "'";
            return std::nullopt;
          }
          // The style still carries the budget and all behind it; without this cut it would match
          // neither word below.
          style = style.substr(0, budgetColon);
        }
        if (style == "aggressive")
          choice.aggressive = true;
        else if (style == "defensive")
          choice.aggressive = false;
        else {
          error = "builtin style must be aggressive or defensive in '" + std::string(text) + "'";
          return std::nullopt;
        }
      }
    }
    return choice;
  }
  // Everything else is an engine's command line, including a word such as "builtins" that merely
  // begins like the built-in player.
  std::optional<std::vector<std::string>> argv = splitCommandLine(text, error);
  if (!argv) return std::nullopt;
  choice.builtin = false;
  choice.argv = std::move(*argv);
  return choice;
}

std::string repeatingPairingReason(const PlayerChoice& first, const PlayerChoice& second,
                                   int games, int openingMoves) {
  // A node budget is required because a thinking time lets the clock decide how far the search
  // gets, so its answers may vary.
  const auto repeats = [](const PlayerChoice& c) {
    return c.builtin && c.level == meisterLevel && c.nodeBudget > 0;
  };
  // With 3 starts this is 6: games 0 to 5 take each start in both colourings, and game 6 has the
  // start and colouring of game 0 again.
  const int gamesThatDiffer = 2 * matchStartPositions;
  if (!repeats(first) || !repeats(second) || openingMoves > 0 || games <= gamesThatDiffer)
    return "";
  return "two built-in players at node budgets answer every position the same way: without "
         "--opening they play the same " +
         std::to_string(gamesThatDiffer) +
         " games over and over, which tell no more than once; give --opening N (such as "
         "--opening 2) for games that differ";
}

GameResult playGame(Player& blackPlayer, Player& whitePlayer, int startPos,
                    const std::vector<stone>& opening, const std::atomic<bool>* stop) {
  GameResult result;
  result.startPos = startPos;
  Referee referee = Referee::fromStart(startPos);
  // Both arrays are indexed by colour, with slot 0 unused, so they rely on black being 1 and white
  // 2. The times are kept by colour here; runMatch reorders them by side.
  Player* players[3] = {nullptr, &blackPlayer, &whitePlayer};
  std::vector<double>* seconds[3] = {nullptr, &result.seconds[0], &result.seconds[1]};

  // A fault gives the game to the opponent of the given colour. howEnded stays none, which is why
  // endingText looks at the failure first.
  auto lose = [&](std::uint8_t colour, const MoveAnswer& answer) {
    result.failure = answer.failure;
    result.detail = answer.detail;
    result.winnerColour = opponent(colour);
  };

  // Both players are set up before any move. Black is asked first, so if both would fail, the loss
  // is black's.
  for (std::uint8_t colour : {colour::black, colour::white}) {
    const MoveAnswer ready = players[colour]->newGame(referee);
    if (ready.failure != Fault::none) {
      lose(colour, ready);
      result.moves = referee.moves();
      return result;
    }
  }

  // Unlike the moves of the main loop, an opening move is told to both players, as neither of them
  // chose it. A move the referee refuses ends the opening but not the game.
  for (const stone& move : opening) {
    if (referee.play(move) != Verdict::ok) break;
    for (std::uint8_t colour : {colour::black, colour::white}) {
      const MoveAnswer heard = players[colour]->tell(referee, move);
      if (heard.failure != Fault::none) {
        lose(colour, heard);
        result.moves = referee.moves();
        return result;
      }
    }
  }

  // The stop flag is read between moves only: a genmove under way is waited for, and the game then
  // ends with winnerColour 0 and no failure.
  while (!referee.over() && !(stop && stop->load())) {
    const std::uint8_t colour = referee.toMove();
    const auto started = clock_type::now();
    MoveAnswer answer = players[colour]->genmove(referee, colour);
    // Recorded before the answer is judged, so the time of a move that failed, a timeout for
    // instance, counts in the figures as well.
    seconds[colour]->push_back(std::chrono::duration<double>(clock_type::now() - started).count());
    if (answer.failure != Fault::none) {
      lose(colour, answer);
      break;
    }
    // An x below 1 means the answer names no point, and the stone is then made from the colour
    // alone.
    const stone move =
        answer.move.x < 1 ? stone(colour) : stone(colour, answer.move.x, answer.move.y);
    const Verdict v = referee.play(move);
    if (v != Verdict::ok) {
      answer.failure = Fault::illegal;
      answer.detail = std::string(colour == colour::black ? "black" : "white") + " played " +
                      vertexName(move, referee.size()) + ": " + verdictText(v);
      lose(colour, answer);
      break;
    }
    // Tested before the opponent is told, so a move that ends the game is not passed on to the
    // other player.
    if (referee.over()) {
      result.winnerColour = referee.winner();
      result.howEnded = referee.howEnded();
      break;
    }
    const std::uint8_t other = opponent(colour);
    // The mover knows its own move, so just the opponent hears it. If that fails, the listener
    // loses, not the player who moved.
    const MoveAnswer heard = players[other]->tell(referee, move);
    if (heard.failure != Fault::none) {
      lose(other, heard);
      break;
    }
  }
  result.moves = referee.moves();
  return result;
}

std::vector<GameResult> runMatch(const MatchSettings& settings, const PlayerFactory& first,
                                 const PlayerFactory& second,
                                 const std::function<void(const GameResult&)>& finished) {
  const int games = std::max(settings.games, 0);
  std::vector<GameResult> results(static_cast<std::size_t>(games));
  // Marks the slots that hold a finished game; an untouched GameResult would otherwise pass for a
  // draw.
  std::vector<char> played(static_cast<std::size_t>(games), 0);
  const auto stopped = [&settings] { return settings.stop && settings.stop->load(); };
  std::atomic<int> nextGame{0};
  std::mutex reporting;

  auto worker = [&] {
    // The calling thread runs this worker too, so the setting found here is put back at the end.
    const bool traceWas = traceEnabled();
    setTraceEnabled(settings.trace);
    // Each worker makes its own two players and keeps them for all its games, relying on newGame
    // to start them afresh. The factories may be called from several threads at once and must not
    // return null, as playGame gets references.
    std::unique_ptr<Player> sides[2] = {first(), second()};
    const auto enough = [&settings] { return settings.enough && settings.enough->load(); };
    // The atomic counter gives each number to one worker. Both flags are read before a game
    // starts, but only `stopped` is looked at again after it, so games running when `enough` is
    // set are still kept.
    for (int i = nextGame++; i < games && !stopped() && !enough(); i = nextGame++) {
      GlibcRandom random(settings.seed + static_cast<unsigned>(i));
      setRandomSource(&random);
      const int blackSide = i % 2;
      // Games 0 and 1 use start 1, games 2 and 3 start 2, games 4 and 5 start 3, and game 6 start
      // 1 again.
      const int startPos = 1 + (i / 2) % matchStartPositions;
      // The seed depends on i / 2, so both colourings of a pair get the same opening: with seed 1,
      // games 4 and 5 both draw from 7919 + 2 = 7921. Unsigned arithmetic wraps for large seeds.
      const std::vector<stone> opening =
          randomOpening(startPos, settings.openingMoves, settings.seed * 7919u + static_cast<unsigned>(i / 2));
      GameResult result =
          playGame(*sides[blackSide], *sides[1 - blackSide], startPos, opening, settings.stop);
      // The source points to a local of this turn of the loop, so it must be cleared before that
      // goes out of scope.
      setRandomSource(nullptr);
      result.index = i;
      result.blackSide = blackSide;
      // Turns times by colour into times by side: when the second player had black, its times are
      // in slot 0 and belong in slot 1.
      if (blackSide == 1) std::swap(result.seconds[0], result.seconds[1]);
      if (result.winnerColour != 0)
        result.winnerSide = result.winnerColour == colour::black ? blackSide : 1 - blackSide;
      std::lock_guard lock(reporting);
      // Asked again under the lock, so that no game is stored or reported once the flag is seen
      // set, even if it came to its proper end.
      if (stopped()) break;
      played[static_cast<std::size_t>(i)] = 1;
      results[static_cast<std::size_t>(i)] = std::move(result);
      if (finished) finished(results[static_cast<std::size_t>(i)]);
    }
    setTraceEnabled(traceWas);
  };

  // The upper bound is at least 1 because std::clamp needs its bounds in order; with no games the
  // calling thread still runs one worker, which plays nothing.
  const int jobs = std::clamp(settings.jobs, 1, std::max(games, 1));
  std::vector<std::thread> threads;
  for (int j = 1; j < jobs; ++j) threads.emplace_back(worker);
  worker();
  // The results are read without the mutex below, which is sound only after every worker has
  // ended.
  for (std::thread& t : threads) t.join();
  std::vector<GameResult> kept;
  for (std::size_t i = 0; i < results.size(); ++i)
    if (played[i]) kept.push_back(std::move(results[i]));
  return kept;
}

MatchScore scoreOf(int wins, int draws, int losses) {
  MatchScore s;
  s.wins = wins;
  s.draws = draws;
  s.losses = losses;
  const double n = wins + draws + losses;
  // Without games the score and both limits stay 0, and the divisions by n are not reached.
  if (n <= 0) return s;
  s.score = (wins + 0.5 * draws) / n;
  // The two-sided 95% point of the normal distribution. Ten wins out of ten give centre 0.861 and
  // half 0.139, so the interval runs from about 0.72 to 1, where the plain normal interval would
  // shrink to a single point.
  const double z = 1.959963984540054;
  const double z2 = z * z;
  const double centre = (s.score + z2 / (2 * n)) / (1 + z2 / n);
  const double half = z / (1 + z2 / n) * std::sqrt(s.score * (1 - s.score) / n + z2 / (4 * n * n));
  s.low = std::max(0.0, centre - half);
  s.high = std::min(1.0, centre + half);
  return s;
}

std::string gameKey(const GameResult& result) {
  std::string key = std::to_string(result.startPos) + "/" + std::to_string(result.blackSide) + ":";
  // Three raw bytes per move need no separators, but make the key unfit for printing. How the game
  // ended is not part of it, so two games with the same moves count as one even if one of them
  // ended by a fault.
  for (const stone& s : result.moves) {
    key += static_cast<char>(s.colour);
    key += static_cast<char>(s.x);
    key += static_cast<char>(s.y);
  }
  return key;
}

DistinctGames distinctGamesOf(const std::vector<GameResult>& results) {
  std::set<std::string> seen;
  int tally[3] = {0, 0, 0};  // wins, draws, losses of the first player
  for (const GameResult& r : results) {
    if (!seen.insert(gameKey(r)).second) continue;
    // Side 0 won: slot 0; winnerSide -1, a draw: slot 1; side 1 won: slot 2. Of repeated games the
    // first in the list is the one counted.
    ++tally[r.winnerSide == 0 ? 0 : r.winnerSide < 0 ? 1 : 2];
  }
  return {static_cast<int>(seen.size()), scoreOf(tally[0], tally[1], tally[2])};
}

TimeFigures timeFiguresOf(std::vector<double> seconds) {
  TimeFigures t;
  if (seconds.empty()) return t;
  std::sort(seconds.begin(), seconds.end());
  const std::size_t n = seconds.size();
  // An even count takes the mean of the middle two: 1, 2, 4, 9 gives (2 + 4) / 2 = 3, with 9 as
  // the worst.
  t.median = n % 2 ? seconds[n / 2] : (seconds[n / 2 - 1] + seconds[n / 2]) / 2;
  t.worst = seconds.back();
  return t;
}

std::string endingText(const GameResult& result) {
  switch (result.failure) {
    case Fault::illegal: return "illegal move";
    case Fault::timeout: return "timeout";
    case Fault::crash: return "crash";
    case Fault::badAnswer: return "bad answer";
    case Fault::resign: return "resignation";
    case Fault::none: break;
  }
  switch (result.howEnded) {
    case Ending::capture: return "capture";
    case Ending::selfCapture: return "self-capture";
    case Ending::passes: return "two passes";
    case Ending::resignation: return "resignation";
    case Ending::none: break;
  }
  return "unfinished";
}
