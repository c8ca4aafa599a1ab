#include "turns/turn_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "document/doc_recorders.h"
#include "document/command_ids.h"
#include "document/kavanto_doc.h"
#include "document/status_text.h"
#include "player/trace.h"
#include "turns/training_random.h"
#include "turns_scripted.h"

namespace {

TEST(TrainingGenerator, KnownDraws) {
  const struct {
    std::uint32_t seed;
    std::uint32_t first;
    std::uint32_t k;
    std::uint32_t second;
  } cases[] = {
      {0, 0xB26CD12Bu, 7, 0x4A9CB009u},
      {1, 0x3C609FA5u, 9, 0x6BD12DE2u},
      {12345, 0xC68A2E45u, 1, 0x2ACB236Au},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seed);
    TrainingRandom random = RandomSeed(c.seed);
    const std::uint32_t r = RandomDraw(random);
    EXPECT_EQ(r, c.first);
    EXPECT_EQ(r % 12, c.k);
    EXPECT_EQ(random.a, c.first);
    EXPECT_EQ(RandomDraw(random), c.second);  // depends on B' built from the new A'
  }
  const TrainingRandom seeded = RandomSeed(0);
  EXPECT_EQ(seeded.a, 0x48534872u);
  EXPECT_EQ(seeded.b, 0x38922113u);
}

class TurnDriver : public testing::Test {
 protected:
  TurnDriver() {
    setTraceEnabled(false);
    g_computerMoving = 0;
    doc.AddView(&view);
  }
  ~TurnDriver() override {
    doc.RemoveView(&view);
    setTraceEnabled(true);
  }

  void newGame(int startPos, GameType gameType) {
    doc.startPos = startPos;
    doc.gameType = gameType;
    doc.NewGame();
  }
  void customGame(int size, int handicap, const std::vector<stone>& moves) {
    doc.currentGame = std::make_unique<game>(size, size, handicap);
    // The first four moves are the setup, as in the start positions.
    for (std::size_t i = 0; i < moves.size(); ++i) {
      if (i == 4) doc.currentGame->markSetup();
      ASSERT_EQ(doc.currentGame->play(moves[i]), 1);
    }
    if (moves.size() <= 4) doc.currentGame->markSetup();
    doc.running = true;
  }
  int nmoves() const { return doc.currentGame->nmoves(); }
  // Passes alone leave a 2 x 2 board where the computer finds no move.
  void passOnlyGame() { customGame(2, 0, {stone(colour::empty), stone(colour::empty), stone(colour::empty), stone(colour::empty)}); }

  SettingsFolder settings;
  ScriptedRandom random;
  BoxRecorder boxes;
  CursorRecorder cursors;
  CKavantoDoc doc;
  HintRecorder view;
};

TEST_F(TurnDriver, EveryDocumentShowsTheTableAtFirst) {
  EXPECT_EQ(doc.shownSets.black, (std::array<double, 12>{5.0, -3.5, 1.5, -1.5, 1.0, -1.0, -2.0, 2.0,
                                                         -1.0, 0.2, -1.0, 0.5}));
  EXPECT_EQ(doc.shownSets.white,
            (std::array<double, 12>{1.0, -1.0, 0.5, -0.5, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}));
  const char* names[] = {"collibsmin", "opplibsmin", "collibs", "opplibs", "colctrl", "oppctrl",
                         "colgroups",  "oppgroups",  "colDist", "oppDist", "colweak", "oppweak"};
  for (int i = 0; i < 12; ++i) EXPECT_STREQ(coefficientNames[i], names[i]) << i;
}

TEST_F(TurnDriver, ComputerMovesOnlyForItsSides) {
  // A new game already counts four moves, its setup, so 5 means that the tick moved and 4 that it
  // did not. The last two game types lie outside the named ones and must give the computer no
  // side.
  const struct {
    GameType gameType;
    bool movesForBlack, movesForWhite;
  } cases[] = {{GameType::humanHuman, false, false},   {GameType::humanComputer, false, true},
               {GameType::computerHuman, true, false}, {GameType::computerComputer, true, true},
               {GameType{4}, false, false},            {GameType{-1}, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.gameType));
    newGame(1, c.gameType);  // black to move
    // The recorder keeps collecting across cases, so the shapes of the previous case have to go
    // first.
    cursors.shapes.clear();
    OnTimer(doc);
    EXPECT_EQ(nmoves(), c.movesForBlack ? 5 : 4);
    if (c.movesForBlack) {
      EXPECT_EQ(doc.lastMove.colour, colour::black);
      EXPECT_EQ(cursors.shapes, (std::vector<CursorShape>{CursorShape::wait, CursorShape::arrow}));
    } else {
      EXPECT_TRUE(cursors.shapes.empty());
    }
    newGame(2, c.gameType);  // white to move
    OnTimer(doc);
    EXPECT_EQ(nmoves(), c.movesForWhite ? 5 : 4);
    EXPECT_EQ(g_computerMoving, 0);
  }
  EXPECT_TRUE(boxes.shown.empty());
}

// While the player looks at an earlier position the computer waits, and a
// move it was asked for before is no longer wanted; back at the game's
// position it plays at once.
TEST_F(TurnDriver, TheComputerWaitsWhileAnEarlierPositionIsShown) {
  newGame(1, GameType::computerComputer);
  OnTimer(doc);
  OnTimer(doc);
  ASSERT_EQ(nmoves(), 6);
  const std::optional<MoveRequest> asked = computerRequest(doc);
  ASSERT_TRUE(asked);
  doc.ShowMove(1);
  EXPECT_FALSE(computerRequest(doc));
  EXPECT_FALSE(stillAsked(doc, *asked));
  OnTimer(doc);
  OnTimer(doc);
  EXPECT_EQ(nmoves(), 6);
  doc.ShowMove(doc.playedMoves());
  EXPECT_TRUE(stillAsked(doc, *asked));
  OnTimer(doc);
  EXPECT_EQ(nmoves(), 7);
}

// Whole games: the human side plays the first free legal point (column by
// column), the tick plays the computer's side, and only that side.
TEST_F(TurnDriver, WholeGamesInEveryGameType) {
  for (const GameType gameType : {GameType::humanHuman, GameType::humanComputer,
                                  GameType::computerHuman, GameType::computerComputer})
    for (int startPos = 1; startPos <= 3; ++startPos) {
      SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(gameType) << " start " << startPos);
      boxes.shown.clear();
      newGame(startPos, gameType);
      int humanMoves = 0, computerMoves = 0;
      // The limit turns a game that never ends into a failure below instead of a hang.
      for (int turn = 0; doc.running && turn < 400; ++turn) {
        const std::uint8_t human = doc.HumanColor();
        const int before = nmoves();
        // HumanColor is empty when the side to move belongs to the computer; only then is the tick
        // used.
        if (human == colour::empty) {
          OnTimer(doc);
          ++computerMoves;
        } else {
          // An x of 0 means that no point has been found yet, and it also stops both loops after
          // the first hit. If no point is legal, the move stays a pass.
          stone move(colour::empty);
          for (int x = 1; x <= doc.boardSize && move.x == 0; ++x)
            for (int y = 1; y <= doc.boardSize && move.x == 0; ++y)
              if (doc.currentGame->isLegal(stone(human, x, y))) move = stone(human, x, y);
          doc.ApplyMove(move);
          ++humanMoves;
        }
        // Whichever side moved, the turn must add exactly one move; a tick that also answered for
        // the human would add two.
        ASSERT_EQ(nmoves(), before + 1);
      }
      EXPECT_FALSE(doc.running);
      EXPECT_EQ(humanMoves > 0, gameType != GameType::computerComputer);
      EXPECT_EQ(computerMoves > 0, gameType != GameType::humanHuman);
      ASSERT_FALSE(boxes.shown.empty());
      EXPECT_EQ(boxes.shown.back().caption, "Spielende");
    }
}

TEST_F(TurnDriver, OneMovePerTick) {
  newGame(3, GameType::computerComputer);
  for (int tick = 1; tick <= 3 && doc.running; ++tick) {
    OnTimer(doc);
    EXPECT_EQ(nmoves(), 4 + tick);
  }
}

TEST_F(TurnDriver, IdleWithoutARunningGame) {
  OnTimer(doc);  // no game, no training
  EXPECT_EQ(doc.currentGame, nullptr);
  newGame(1, GameType::computerComputer);
  doc.running = false;
  OnTimer(doc);
  EXPECT_EQ(nmoves(), 4);
  EXPECT_TRUE(cursors.shapes.empty());
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(random.clockReads, 0);
  EXPECT_EQ(doc.shownSets.black, blackStartCoefficients);
}

// The pass shows in the game alone: no box stops a game between computers.
TEST_F(TurnDriver, ComputerPassOpensNoBox) {
  passOnlyGame();
  doc.gameType = GameType::computerComputer;
  OnTimer(doc);
  ASSERT_EQ(nmoves(), 5);
  EXPECT_EQ(doc.currentGame->moves().back(), stone(colour::empty));
  EXPECT_TRUE(doc.running);
  EXPECT_TRUE(boxes.shown.empty());
  OnTimer(doc);
  EXPECT_FALSE(doc.running);
  EXPECT_EQ(boxes.shown,
            (std::vector<ShownBox>{
                {"Zweimal aufeinander folgendes Passen.\nDas Spiel endet unentschieden.",
                 "Spielende", MessageOwner::mainWindow}}));
}

// Ticks keep arriving while the result of the computer's last move is
// shown: the computer is still moving then, and the game is over.
TEST_F(TurnDriver, TickDuringTheComputersResultBoxMakesNoMove) {
  passOnlyGame();
  doc.gameType = GameType::computerComputer;
  OnTimer(doc);
  int inside = -1;
  int movingInside = -1;
  int runningInside = -1;
  boxes.whileOpen = [&] {
    movingInside = g_computerMoving;
    runningInside = doc.running;
    OnTimer(doc);
    inside = nmoves();
  };
  OnTimer(doc);
  EXPECT_EQ(movingInside, 1);
  EXPECT_EQ(runningInside, 0);
  EXPECT_EQ(inside, 6);
  EXPECT_EQ(nmoves(), 6);
  EXPECT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(g_computerMoving, 0);
}

TEST_F(TurnDriver, RefusedComputerMoveBecomesAPass) {
  // Black can take the corner stone, but the board after the capture is
  // already in the history, so the game refuses it.
  customGame(9, 0, {stone(colour::black, 2, 1), stone(colour::white, 1, 1), stone(colour::black, 9, 9), stone(colour::white, 7, 7)});
  board taken = doc.currentGame->current();
  taken -= stone(colour::white, 1, 1);
  taken += stone(colour::black, 1, 2);
  doc.currentGame->addboard(taken);
  doc.gameType = GameType::computerHuman;  // computer black
  OnTimer(doc);
  ASSERT_EQ(nmoves(), 5);
  EXPECT_EQ(doc.currentGame->moves().back(), stone(colour::empty));
  EXPECT_EQ(doc.currentGame->toMove(), colour::white);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_TRUE(doc.running);
}

// Ticks keep arriving while the result box is open: the game must already be
// over then, or the computer would answer the human's winning move.
TEST_F(TurnDriver, HumanWinEndsTheGameBeforeTheResultBox) {
  customGame(9, 0, {stone(colour::black, 2, 1), stone(colour::white, 1, 1), stone(colour::black, 9, 9), stone(colour::white, 7, 7)});
  doc.gameType = GameType::humanComputer;  // the computer plays white, which is to move next
  view.hints.clear();
  int running = -1, winner = -1, movesInside = -1;
  std::vector<long> hints;
  // Notes the state at the moment the result box is open, before the extra tick could alter it.
  boxes.whileOpen = [&] {
    running = doc.running;
    winner = doc.winner;
    hints = view.hints;
    OnTimer(doc);
    movesInside = nmoves();
  };
  // Black holds 2,1 already, so 1,2 takes the corner stone's last liberty, and this capture wins
  // the game.
  doc.ApplyMove(stone(colour::black, 1, 2));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].caption, "Spielende");
  EXPECT_EQ(running, 0);
  EXPECT_EQ(winner, colour::black);
  // The view has been told of the move before the box opens, so the winning stone can be seen
  // behind it.
  EXPECT_EQ(hints, std::vector<long>{CKavantoDoc::hintChanged});
  EXPECT_EQ(movesInside, 5);
  EXPECT_EQ(nmoves(), 5);
}

TEST_F(TurnDriver, TrainingPassesSilentlyAndStartsTheNextGame) {
  doc.training = true;
  passOnlyGame();
  doc.gameType = GameType::computerComputer;
  OnTimer(doc);
  OnTimer(doc);  // second pass ends the game; the same tick starts the next
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(doc.winner, colour::empty);
  EXPECT_TRUE(doc.running);
  // The 2 x 2 board is gone: this width and the four moves belong to the game started by the
  // second tick.
  EXPECT_EQ(doc.currentGame->current().width(), 10);
  EXPECT_EQ(nmoves(), 4);
}

// Switched off, training takes its game with it: no tick plays it on, it
// counts for neither side, and switched on again training starts afresh.
TEST_F(TurnDriver, StoppingTrainingStopsItsGame) {
  ASSERT_TRUE(doc.commands().execute(cmd::autoTraining));
  OnTimer(doc);  // the first training game
  OnTimer(doc);
  OnTimer(doc);
  ASSERT_TRUE(doc.running);
  ASSERT_EQ(nmoves(), 6);
  ASSERT_TRUE(doc.commands().execute(cmd::autoTraining));
  EXPECT_FALSE(doc.running);
  for (int tick = 0; tick < 3; ++tick) OnTimer(doc);
  EXPECT_EQ(nmoves(), 6);
  EXPECT_EQ(doc.trainingTally.games, 0);
  EXPECT_EQ(gameStatusText(doc), "Ohne Ergebnis: Training beendet (Zug 2)");
  EXPECT_TRUE(boxes.shown.empty());

  ASSERT_TRUE(doc.commands().execute(cmd::autoTraining));
  OnTimer(doc);
  EXPECT_TRUE(doc.running);
  EXPECT_EQ(nmoves(), 4);
  EXPECT_EQ(doc.trainingTally.games, 0);
}

TEST_F(TurnDriver, TrainingBeforeAnyGameStartsTheFirst) {
  ASSERT_TRUE(doc.commands().execute(cmd::autoTraining));
  random.time = 0;  // draw 0xB26CD12B: k 7, bit 15 set
  OnTimer(doc);
  ASSERT_NE(doc.currentGame, nullptr);
  EXPECT_TRUE(doc.running);
  EXPECT_EQ(nmoves(), 4);
  EXPECT_EQ(doc.shownSets.white, whiteStartCoefficients);
  std::array<double, 12> expected = blackStartCoefficients;
  expected[7] = 2.0 * 1.1;
  EXPECT_EQ(doc.shownSets.black, expected);
}

TEST_F(TurnDriver, TrainingCarriesTheWinnersSet) {
  const struct {
    std::uint8_t winner;
    std::time_t clock;
    int k;
    double factor;
    std::array<double, 12> black, white;  // start of the step
    std::array<double, 12> blackAfter, whiteAfter;
  } cases[] = {
      // White won: black starts again from white's set.
      {colour::white, 12345, 1, 0.9, blackStartCoefficients, whiteStartCoefficients,
       whiteStartCoefficients, whiteStartCoefficients},
      // Black won: its changed set goes over to white before it changes again.
      {colour::black, 0, 7, 1.1, blackStartCoefficients, whiteStartCoefficients,
       blackStartCoefficients, blackStartCoefficients},
      // A draw copies nothing.
      {colour::empty, 12345, 1, 0.9, blackStartCoefficients, whiteStartCoefficients,
       blackStartCoefficients, whiteStartCoefficients},
  };
  for (auto c : cases) {
    SCOPED_TRACE(int{c.winner});
    doc.shownSets.black = c.black;
    doc.shownSets.white = c.white;
    newGame(1, GameType::computerComputer);
    doc.training = true;
    doc.running = false;
    doc.winner = c.winner;
    random.time = c.clock;
    OnTimer(doc);
    c.blackAfter[c.k] *= c.factor;
    EXPECT_EQ(doc.shownSets.black, c.blackAfter);
    EXPECT_EQ(doc.shownSets.white, c.whiteAfter);
    EXPECT_TRUE(doc.running);
  }
}

// Each training game that ends is counted once, by its result; the game
// running when training began is not one of them.
TEST_F(TurnDriver, TrainingTalliesWinsAndDraws) {
  newGame(1, GameType::computerComputer);
  doc.training = true;
  doc.running = false;
  doc.winner = colour::black;
  OnTimer(doc);
  EXPECT_EQ(doc.trainingTally.games, 0);
  for (const std::uint8_t winner :
       {colour::white, colour::empty, colour::black, colour::empty, colour::empty, colour::white}) {
    doc.running = false;
    doc.winner = winner;
    OnTimer(doc);
  }
  const TrainingTally& t = doc.trainingTally;
  EXPECT_EQ(t.games, 6);
  EXPECT_EQ(t.blackWins, 1);
  EXPECT_EQ(t.whiteWins, 2);
  EXPECT_EQ(t.draws, 3);
}

// The searching level learns off the board: its training neither plays the
// board's game nor steps any set, and the master set plays once it stops.
TEST_F(TurnDriver, MasterTrainingLeavesTheBoardAndItsSetsAlone) {
  TrainingSets sets;
  sets.master[2] = 0.75;
  doc.trainingSets = sets;
  doc.difLevel = meisterLevel;
  newGame(1, GameType::computerComputer);
  doc.training = true;
  EXPECT_FALSE(beginComputerTurn(doc));
  const int moves = nmoves();
  OnTimer(doc);
  EXPECT_EQ(nmoves(), moves);
  doc.running = false;
  doc.winner = colour::white;
  random.time = 12345;
  OnTimer(doc);
  EXPECT_EQ(doc.trainingSets, sets);
  EXPECT_EQ(doc.shownSets, TrainingSets{});
  EXPECT_FALSE(doc.running);  // no next game
  doc.training = false;
  newGame(1, GameType::computerComputer);
  const std::optional<MoveRequest> request = beginComputerTurn(doc);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->settings.coefficients, sets.master);
  ASSERT_TRUE(doc.commands().execute(cmd::resetTraining));
  EXPECT_EQ(doc.trainingSets, TrainingSets{});
}

TEST_F(TurnDriver, MoveThatEndsTheGameTrainsInTheSameTick) {
  // Black takes the white corner stone at once.
  customGame(9, 0, {stone(colour::black, 2, 1), stone(colour::white, 1, 1), stone(colour::black, 9, 9), stone(colour::white, 7, 7)});
  doc.gameType = GameType::computerComputer;
  doc.training = true;
  random.time = 0;
  view.hints.clear();
  OnTimer(doc);
  EXPECT_EQ(doc.winner, colour::black);
  EXPECT_EQ(doc.shownSets.white, blackStartCoefficients);
  EXPECT_DOUBLE_EQ(doc.shownSets.black[7], 2.2);
  EXPECT_EQ(view.hints, (std::vector<long>{CKavantoDoc::hintChanged, CKavantoDoc::hintAll}));
  EXPECT_EQ(nmoves(), 4);
  EXPECT_TRUE(boxes.shown.empty());
}

// Many training games in a row: after every step, white holds the winner's
// set and black differs from the set it started from in one coefficient, by
// one of the two factors; both factors occur.
TEST_F(TurnDriver, TrainingRunsKeepTheCoefficientRules) {
  ASSERT_TRUE(doc.commands().execute(cmd::autoTraining));
  random.time = 1000;
  random.step = 1;
  int steps = 0, gamesWon = 0, raised = 0, lowered = 0;
  for (int tick = 0; tick < 20000 && steps < 40; ++tick) {
    const auto black0 = doc.shownSets.black;
    const auto white0 = doc.shownSets.white;
    view.hints.clear();
    OnTimer(doc);
    if (std::find(view.hints.begin(), view.hints.end(), CKavantoDoc::hintAll) == view.hints.end())
      continue;
    ++steps;
    std::array<double, 12> from = black0;
    if (doc.winner == colour::white) from = white0;
    EXPECT_EQ(doc.shownSets.white, doc.winner == colour::black ? black0 : white0)
        << "step " << steps;
    if (doc.winner != colour::empty) ++gamesWon;
    int changed = 0;
    for (int i = 0; i < 12; ++i) {
      if (doc.shownSets.black[i] == from[i]) continue;
      ++changed;
      const double ratio = doc.shownSets.black[i] / from[i];
      if (std::abs(ratio - 1.1) < 1e-12)
        ++raised;
      else if (std::abs(ratio - 0.9) < 1e-12)
        ++lowered;
      else
        ADD_FAILURE() << "coefficient " << i << " changed by " << ratio;
    }
    EXPECT_LE(changed, 1) << "step " << steps;
  }
  EXPECT_EQ(steps, 40);
  EXPECT_GT(gamesWon, 0);
  EXPECT_GT(raised, 0);
  EXPECT_GT(lowered, 0);
  EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
