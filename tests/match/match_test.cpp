/*
 * Plays whole games and small matches and checks who won, how each game ended and what was
 * recorded. Scripted players feed chosen answers to playGame, so that endings, faults and the
 * moves told to each side can be forced one at a time. Built-in players then run through runMatch
 * on several threads, where seeds, openings, pairing and early stopping are checked. The rest
 * tests the functions around a match: the score interval, the count of distinct games, time
 * figures, the reading of player choices and the refusal of pairings that would repeat themselves.
 */
#include "match/match.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "match/match_opening.h"
#include "player/choose_move.h"

namespace {
// A player that answers from a script and remembers what it was told.
class scriptedPlayer : public Player {
 public:
  // The three arguments script the three calls a game makes: answers for genmove in order, ready
  // for newGame and onTell for tell. The defaults make a player that starts and follows without
  // fault.
  explicit scriptedPlayer(std::deque<MoveAnswer> answers, MoveAnswer ready = {}, Fault onTell = Fault::none)
      : answers_(std::move(answers)), ready_(std::move(ready)), onTell_(onTell) {}
  MoveAnswer newGame(const Referee&) override { return ready_; }
  MoveAnswer genmove(const Referee&, std::uint8_t colour) override {
    asked.push_back(colour);
    // An exhausted script passes in the colour asked for, so two players with empty scripts end
    // their game by two passes.
    if (answers_.empty()) return {Fault::none, stone(colour), ""};
    MoveAnswer a = answers_.front();
    answers_.pop_front();
    return a;
  }
  MoveAnswer tell(const Referee&, const stone& move) override {
    // The move is recorded even when the answer is a fault, so told shows what was sent, not what
    // was accepted.
    told.push_back(move);
    return {onTell_, stone(colour::empty), onTell_ == Fault::none ? "" : "refused"};
  }
  std::vector<std::uint8_t> asked;
  std::vector<stone> told;

 private:
  std::deque<MoveAnswer> answers_;
  MoveAnswer ready_;
  Fault onTell_;
};

// The colour is left empty on purpose: playGame gives the stone the colour of the side it asked,
// as the told lists further down show.
MoveAnswer at(int x, int y) { return {Fault::none, stone(colour::empty, x, y), ""}; }
MoveAnswer passes() { return {Fault::none, stone(colour::empty), ""}; }
// The text matters: the endings test requires a detail for each failure.
MoveAnswer failing(Fault f) { return {f, stone(colour::empty), "what went wrong"}; }

// One scripted game and its expected result. A winner of 0 is a draw, and moves counts those that
// were played, so a refused move is not in it.
struct gameCase {
  const char* name;
  std::deque<MoveAnswer> blackAnswers, whiteAnswers;
  std::uint8_t winner;
  Ending howEnded;
  Fault failure;
  std::size_t moves;
};

// In the capture case Black takes (4,6), White plays elsewhere at (1,1) and Black takes (5,7), the
// last liberty: three moves. In the off-board case Black's move stands and White's x of 11 is
// refused on a board 10 wide, which leaves one move and gives Black the game.
TEST(MatchTest, TheRefereeDecidesEveryWayAGameCanEnd) {
  // Cross-cut: white (5,6) has the liberties (4,6) and (5,7).
  const gameCase cases[] = {
      {"capture", {at(4, 6), at(5, 7)}, {at(1, 1)}, colour::black, Ending::capture, Fault::none, 3},
      {"two passes", {passes()}, {passes()}, 0, Ending::passes, Fault::none, 2},
      {"occupied point", {at(5, 5)}, {}, colour::white, Ending::none, Fault::illegal, 0},
      {"off the board", {at(1, 1)}, {at(11, 3)}, colour::black, Ending::none, Fault::illegal, 1},
      {"timeout", {at(1, 1)}, {failing(Fault::timeout)}, colour::black, Ending::none, Fault::timeout, 1},
      {"crash", {failing(Fault::crash)}, {}, colour::white, Ending::none, Fault::crash, 0},
      {"bad answer", {at(1, 1)}, {failing(Fault::badAnswer)}, colour::black, Ending::none, Fault::badAnswer, 1},
      {"resignation", {failing(Fault::resign)}, {}, colour::white, Ending::none, Fault::resign, 0},
  };
  for (const gameCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Scripts are used up as they are played, so each case needs new players.
    scriptedPlayer b(c.blackAnswers), w(c.whiteAnswers);
    const GameResult r = playGame(b, w, 1);
    EXPECT_EQ(r.winnerColour, c.winner);
    EXPECT_EQ(r.howEnded, c.howEnded);
    EXPECT_EQ(r.failure, c.failure);
    EXPECT_EQ(r.moves.size(), c.moves);
    if (c.failure != Fault::none) {
      EXPECT_FALSE(r.detail.empty());
    }
  }
}

// Black's (5,7) captures and ends the game, so White is told just the (4,6) before it. The times
// are kept by side, here 0 for Black with two moves and 1 for White with one.
TEST(MatchTest, OpponentHearsEveryMoveButTheLast) {
  scriptedPlayer b({at(4, 6), at(5, 7)}), w({at(1, 1)});
  const GameResult r = playGame(b, w, 1);
  ASSERT_EQ(r.winnerColour, colour::black);
  EXPECT_EQ(w.told, (std::vector<stone>{stone(colour::black, 4, 6)}));
  EXPECT_EQ(b.told, (std::vector<stone>{stone(colour::white, 1, 1)}));
  EXPECT_EQ(r.seconds[0].size(), 2u);
  EXPECT_EQ(r.seconds[1].size(), 1u);
}

TEST(MatchTest, APlayerThatCannotFollowOrStartLoses) {
  // White starts well but answers the news of Black's first move with a fault, and loses without
  // being asked for a move.
  scriptedPlayer b({at(1, 1)}), w({}, {}, Fault::badAnswer);
  const GameResult r = playGame(b, w, 1);
  EXPECT_EQ(r.winnerColour, colour::black);
  EXPECT_EQ(r.failure, Fault::badAnswer);

  // Here White fails in newGame. Black wins before anyone is asked for a move, which the empty
  // asked list shows.
  scriptedPlayer b2({}), w2({}, failing(Fault::crash));
  const GameResult r2 = playGame(b2, w2, 3);
  EXPECT_EQ(r2.winnerColour, colour::black);
  EXPECT_EQ(r2.failure, Fault::crash);
  EXPECT_TRUE(b2.asked.empty());
}

// Both sides pass, so the colour of the first recorded move tells who began.
TEST(MatchTest, StartPositionTwoLetsWhiteMoveFirst) {
  scriptedPlayer b({passes()}), w({passes()});
  const GameResult r = playGame(b, w, 2);
  ASSERT_EQ(r.moves.size(), 2u);
  EXPECT_EQ(r.moves[0], stone(colour::white));
  EXPECT_EQ(w.asked.size(), 1u);
  EXPECT_EQ(r.startPos, 2);
}

// Plays a seeded match between two unlike built-in players and checks that the callback ran once
// per game. The counter is a plain int, so runMatch must not make two of these calls at the same
// time.
std::vector<GameResult> builtinMatch(int jobs, int games, unsigned seed) {
  MatchSettings settings;
  settings.games = games;
  settings.jobs = jobs;
  settings.seed = seed;
  // The factories make a player of level 1, not aggressive, for side 0 and an aggressive one of
  // level 0 for side 1.
  const PlayerFactory first = [] { return std::make_unique<BuiltinPlayer>(1, false, chooseMove); };
  const PlayerFactory second = [] { return std::make_unique<BuiltinPlayer>(0, true, chooseMove); };
  int calls = 0;
  auto results = runMatch(settings, first, second, [&](const GameResult&) { ++calls; });
  EXPECT_EQ(calls, games);
  return results;
}

// Threads may finish games in a different order, so each game's play must follow from the seed and
// its index, not from which thread ran it.
TEST(MatchTest, SeededResultsDoNotDependOnTheNumberOfJobs) {
  const std::vector<GameResult> one = builtinMatch(1, 12, 99);
  const std::vector<GameResult> many = builtinMatch(5, 12, 99);
  ASSERT_EQ(one.size(), 12u);
  ASSERT_EQ(many.size(), 12u);
  for (std::size_t i = 0; i < one.size(); ++i) {
    SCOPED_TRACE(i);
    // Results come back by index, whatever order the games finished in.
    EXPECT_EQ(one[i].index, static_cast<int>(i));
    // Two games share a start, one for each colouring: games 0 and 1 have start 1, games 4 and 5
    // start 3, and games 6 and 7 start 1 again.
    EXPECT_EQ(one[i].startPos, 1 + static_cast<int>(i / 2) % 3);
    EXPECT_EQ(one[i].blackSide, static_cast<int>(i % 2));
    EXPECT_EQ(one[i].winnerSide, many[i].winnerSide);
    EXPECT_EQ(one[i].moves, many[i].moves);
    EXPECT_NE(one[i].howEnded, Ending::none);
    // Times are stored by side, not colour, so Black's are found through blackSide. Together the
    // two lists must hold one time per move.
    const int blackMoves = static_cast<int>(one[i].seconds[one[i].blackSide].size());
    const int whiteMoves = static_cast<int>(one[i].seconds[1 - one[i].blackSide].size());
    EXPECT_EQ(blackMoves + whiteMoves, static_cast<int>(one[i].moves.size()));
    if (one[i].winnerSide >= 0) {
      // Translates the winning colour into a side. In game 1 side 1 is Black, so a win for Black
      // is a win for side 1 and a win for White one for side 0.
      EXPECT_EQ(one[i].winnerSide, one[i].winnerColour == colour::black ? one[i].blackSide : 1 - one[i].blackSide);
    }
  }
  // Another seed plays other games.
  const std::vector<GameResult> other = builtinMatch(3, 12, 100);
  // One differing game is enough, since some games could come out alike under both seeds.
  bool differs = false;
  for (std::size_t i = 0; i < other.size(); ++i) differs = differs || other[i].moves != one[i].moves;
  EXPECT_TRUE(differs);
}

TEST(MatchTest, OpeningMovesAreQuietAndTheSameForBothGamesOfAPair) {
  for (int startPos = 1; startPos <= 3; ++startPos) {
    SCOPED_TRACE(startPos);
    const std::vector<stone> opening = randomOpening(startPos, 6, 42);
    ASSERT_EQ(opening.size(), 6u);
    EXPECT_EQ(opening, randomOpening(startPos, 6, 42));
    EXPECT_NE(opening, randomOpening(startPos, 6, 43));
    // Played out, no move touches a stone or stands in a corner, and every
    // stone keeps two liberties.
    Referee referee = Referee::fromStart(startPos);
    // The neighbours are checked before the move is played, while the position does not yet hold
    // the new stone.
    for (const stone& move : opening) {
      EXPECT_EQ(move.colour, referee.toMove());
      const board& before = referee.position();
      int free = 0;
      for (const auto& [dx, dy] : {std::pair{1, 0}, {0, 1}, {-1, 0}, {0, -1}}) {
        const int x = move.x + dx, y = move.y + dy;
        // Points off the board do not count as free: a corner has two neighbours, an edge point
        // three and an inner point four. Requiring at least three below thus rules out the
        // corners.
        if (x < 1 || y < 1 || x > before.width() || y > before.height()) continue;
        EXPECT_EQ(before[x][y], colour::empty) << "next to " << int(move.x) << "," << int(move.y);
        ++free;
      }
      EXPECT_GE(free, 3);
      // A refused move stops the test, as the checks after it would look at the wrong position.
      ASSERT_EQ(referee.play(move), Verdict::ok);
    }
    EXPECT_FALSE(referee.over());
    const board& b = referee.position();
    for (int x = 1; x <= b.width(); ++x)
      for (int y = 1; y <= b.height(); ++y)
        if (b[x][y] != colour::empty) {
          // No group may be left with a single liberty, or the side to move could capture at once
          // and decide the game by the opening.
          EXPECT_GE(b.liberties(b.group(x, y)).count(), 2) << x << "," << y;
        }
  }

  MatchSettings settings;
  settings.games = 6;
  settings.jobs = 2;
  settings.seed = 7;
  settings.openingMoves = 3;
  const PlayerFactory player = [] { return std::make_unique<BuiltinPlayer>(1, false, chooseMove); };
  // A null callback is allowed: a match can run without a listener.
  const std::vector<GameResult> results = runMatch(settings, player, player, nullptr);
  for (std::size_t i = 0; i < results.size(); i += 2) {
    SCOPED_TRACE(i);
    // The opening's seed is the match seed times 7919 plus the pair's number, so games 2 and 3 use
    // 55433 + 1 = 55434. This repeats the rule runMatch follows; a change to one needs a change to
    // the other.
    const std::vector<stone> opening = randomOpening(results[i].startPos, 3, 7 * 7919u + static_cast<unsigned>(i / 2));
    ASSERT_GE(results[i].moves.size(), 3u);
    ASSERT_GE(results[i + 1].moves.size(), 3u);
    EXPECT_EQ(std::vector<stone>(results[i].moves.begin(), results[i].moves.begin() + 3), opening);
    EXPECT_EQ(std::vector<stone>(results[i + 1].moves.begin(), results[i + 1].moves.begin() + 3), opening);
  }
}

// Neither player chose the opening moves, so both must hear them, or an outside engine would lose
// track of the position.
TEST(MatchTest, OpeningMovesAreToldToBothPlayers) {
  scriptedPlayer black({}), white({});
  const std::vector<stone> opening = randomOpening(1, 2, 3);
  const GameResult r = playGame(black, white, 1, opening);
  ASSERT_GE(black.told.size(), 2u);
  ASSERT_GE(white.told.size(), 2u);
  // Just the first two entries are compared, because a pass may be told after them.
  EXPECT_EQ(std::vector<stone>(black.told.begin(), black.told.begin() + 2), opening);
  EXPECT_EQ(std::vector<stone>(white.told.begin(), white.told.begin() + 2), opening);
  // Then the players pass twice: a draw after the opening.
  EXPECT_EQ(r.howEnded, Ending::passes);
  // Two opening moves and two passes.
  EXPECT_EQ(r.moves.size(), 4u);
}

// The figures are Wilson's 95% interval with a draw as half a win. Six wins, two draws and two
// losses score (6 + 1) / 10 = 0.7, and the interval is that of a share of 0.7 in ten games. Four
// draws likewise count as a share of 0.5 in four games.
TEST(MatchTest, ScoreIntervalFollowsWilson) {
  struct scoreCase {
    int wins, draws, losses;
    double score, low, high;
  };
  const scoreCase cases[] = {
      {5, 0, 5, 0.5, 0.2366, 0.7634},
      {10, 0, 0, 1.0, 0.7225, 1.0},
      {0, 0, 10, 0.0, 0.0, 0.2775},
      {6, 2, 2, 0.7, 0.3968, 0.8922},
      {0, 4, 0, 0.5, 0.1500, 0.8500},
  };
  for (const scoreCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.wins << "/" << c.draws << "/" << c.losses);
    const MatchScore s = scoreOf(c.wins, c.draws, c.losses);
    EXPECT_NEAR(s.score, c.score, 1e-9);
    EXPECT_NEAR(s.low, c.low, 1e-4);
    EXPECT_NEAR(s.high, c.high, 1e-4);
  }
  // No games must give a score of 0 and not the result of dividing 0 by 0.
  const MatchScore none = scoreOf(0, 0, 0);
  EXPECT_EQ(none.score, 0);
}

// Players that answer each position the same way repeat their games; a
// repeated game is no new evidence, so the interval counts it once.
TEST(MatchTest, RepeatedGamesCountOnceInTheInterval) {
  const auto game = [](int startPos, int blackSide, int winnerSide, std::vector<stone> moves) {
    GameResult r;
    r.startPos = startPos;
    r.blackSide = blackSide;
    r.winnerSide = winnerSide;
    r.moves = std::move(moves);
    return r;
  };
  const stone d4(colour::black, 4, 4), e5(colour::white, 5, 5);
  std::vector<GameResult> results;
  // A hundred games but two distinct ones: a win for side 0 and a loss, kept apart by their
  // colouring although the moves agree.
  for (int i = 0; i < 50; ++i) {
    results.push_back(game(1, 0, 0, {d4, e5}));
    results.push_back(game(1, 1, 1, {d4, e5}));  // the same moves, the other colouring
  }
  results.push_back(game(2, 0, 0, {d4}));
  // Same start and colouring as the game before, but other moves, so it counts as a fourth game.
  // The totals are then two wins, one draw and one loss.
  results.push_back(game(2, 0, -1, {e5}));
  const DistinctGames distinct = distinctGamesOf(results);
  EXPECT_EQ(distinct.count, 4);
  const MatchScore expected = scoreOf(2, 1, 1);
  EXPECT_EQ(distinct.score.wins, 2);
  EXPECT_EQ(distinct.score.draws, 1);
  EXPECT_EQ(distinct.score.losses, 1);
  EXPECT_NEAR(distinct.score.low, expected.low, 1e-12);
  EXPECT_NEAR(distinct.score.high, expected.high, 1e-12);
  EXPECT_EQ(distinctGamesOf({}).count, 0);
}

// An even number of times takes the mean of the middle two: 1, 2, 3, 4 gives (2 + 3) / 2 = 2.5.
// The input need not be sorted, and an empty list gives 0.
TEST(MatchTest, TimeFiguresAreMedianAndWorst) {
  EXPECT_EQ(timeFiguresOf({}).worst, 0);
  EXPECT_EQ(timeFiguresOf({3, 1, 2}).median, 2);
  EXPECT_EQ(timeFiguresOf({4, 1, 3, 2}).median, 2.5);
  EXPECT_EQ(timeFiguresOf({4, 1, 3, 2}).worst, 4);
}

TEST(MatchTest, ParsesPlayerChoices) {
  std::string error;
  auto builtin = parsePlayerChoice("builtin", error);
  ASSERT_TRUE(builtin);
  EXPECT_TRUE(builtin->builtin);
  // A bare "builtin" means level 3 and not aggressive.
  EXPECT_EQ(builtin->level, 3);
  EXPECT_FALSE(builtin->aggressive);
  auto tuned = parsePlayerChoice("builtin:1:aggressive", error);
  ASSERT_TRUE(tuned);
  EXPECT_EQ(tuned->level, 1);
  EXPECT_TRUE(tuned->aggressive);
  auto meister = parsePlayerChoice("builtin:4:defensive:125", error);
  ASSERT_TRUE(meister);
  EXPECT_EQ(meister->level, 4);
  // A plain number is a thinking time in milliseconds; with an n before it, it is a budget of
  // nodes.
  EXPECT_EQ(meister->thinkMs, 125);
  auto counted = parsePlayerChoice("builtin:4:aggressive:n5000", error);
  ASSERT_TRUE(counted);
  EXPECT_TRUE(counted->aggressive);
  EXPECT_EQ(counted->nodeBudget, 5000u);
  EXPECT_EQ(counted->coefficients, "");
  // The set's word is all after the budget, so a file's name may hold colons.
  auto withSet = parsePlayerChoice("builtin:4:defensive:n5000:sets/a:b.ini", error);
  ASSERT_TRUE(withSet);
  EXPECT_EQ(withSet->nodeBudget, 5000u);
  EXPECT_EQ(withSet->coefficients, "sets/a:b.ini");
  auto timedStart = parsePlayerChoice("builtin:4:aggressive:300:start", error);
  ASSERT_TRUE(timedStart);
  EXPECT_EQ(timedStart->thinkMs, 300);
  EXPECT_EQ(timedStart->coefficients, "start");
  // Words that do not name the built-in player are a command line, split into its arguments.
  auto engine = parsePlayerChoice("gnugo --mode gtp --level 1", error);
  ASSERT_TRUE(engine);
  EXPECT_FALSE(engine->builtin);
  EXPECT_EQ(engine->argv, (std::vector<std::string>{"gnugo", "--mode", "gtp", "--level", "1"}));
  for (const char* bad :
       {"builtin:5", "builtin:x", "builtin:4:defensive:0", "builtin:4:defensive:n",
        "builtin:4:defensive:fast", "builtin:", "builtin:2:wild", "", "engine 'open",
        "builtin:4:defensive:n5000:", "builtin:4:defensive:x:start"}) {
    // Cleared each time, so that a message left by the previous text cannot pass for this one's.
    error.clear();
    EXPECT_FALSE(parsePlayerChoice(bad, error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

// Without an opening there are three starts times two colourings, so a seventh game between
// unvarying players must repeat the first. One random opening move, or one player that varies,
// lifts the refusal.
TEST(MatchTest, OnlyPlayersThatNeverVaryAreRefusedWithoutAnOpening) {
  const struct {
    const char* first;
    const char* second;
    int games, openingMoves;
    bool refused;
  } cases[] = {
      {"builtin:4:defensive:n500", "builtin:4:aggressive:n300", 7, 0, true},
      {"builtin:4:defensive:n500", "builtin:4:defensive:n500", 300, 0, true},
      // Six games are every start and colouring once: none can repeat.
      {"builtin:4:defensive:n500", "builtin:4:aggressive:n300", 6, 0, false},
      {"builtin:4:defensive:n500", "builtin:4:aggressive:n300", 300, 1, false},
      // Thinking by the clock, or drawing random numbers, varies the games.
      {"builtin:4:defensive:250", "builtin:4:aggressive:n300", 300, 0, false},
      {"builtin:4:defensive:n500", "builtin:3", 300, 0, false},
      {"builtin:3", "builtin:3", 300, 0, false},
      {"builtin:4:defensive:n500", "gnugo --mode gtp", 300, 0, false},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto first = parsePlayerChoice(c.first, error);
    const auto second = parsePlayerChoice(c.second, error);
    ASSERT_TRUE(first && second) << error;
    // An empty reason means the pairing is allowed.
    const std::string reason = repeatingPairingReason(*first, *second, c.games, c.openingMoves);
    EXPECT_EQ(!reason.empty(), c.refused) << c.first << " " << c.second << " " << c.games;
    if (c.refused) {
      EXPECT_NE(reason.find("--opening"), std::string::npos) << reason;
    }
  }
}

TEST(MatchTest, EnoughStartsNoMoreGamesButFinishesThoseBeingPlayed) {
  MatchSettings settings;
  settings.games = 40;
  settings.jobs = 3;
  settings.seed = 5;
  std::atomic<bool> enough{false};
  // The match reads this flag while its threads run, so it must outlive the call to runMatch.
  settings.enough = &enough;
  const PlayerFactory level0 = [] { return std::make_unique<BuiltinPlayer>(0, false, chooseMove); };
  int heard = 0;
  const std::vector<GameResult> results = runMatch(settings, level0, level0, [&](const GameResult&) {
    if (++heard == 4) enough.store(true);
  });
  // Each of the other two threads may have had a game under way.
  EXPECT_GE(heard, 4);
  EXPECT_LE(heard, 6);
  // The results shrink to the games that were finished; no empty entries stand for the rest of the
  // 40.
  EXPECT_EQ(static_cast<int>(results.size()), heard);
  for (const GameResult& r : results) EXPECT_NE(r.howEnded, Ending::none) << r.index;
}
}  // namespace
