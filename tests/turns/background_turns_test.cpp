#include "turns/background_turns.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "document/command_ids.h"
#include "document/doc_recorders.h"
#include "document/kavanto_doc.h"
#include "player/choose_move.h"
#include "player/trace.h"
#include "search/hint.h"
#include "turns_scripted.h"

namespace {

// A move choice that waits until the test lets it answer, and says which
// requests it saw.
class GatedChooser {
 public:
  stone operator()(board&, std::uint8_t colour, const PlayerSettings& settings) {
    std::unique_lock lock(mutex_);
    ++asked_;
    levels_.push_back(settings.level);
    changed_.notify_all();
    changed_.wait(lock, [this] { return opened_ >= asked_; });
    const int n = asked_;
    return stone(colour, n, n);  // the first request (1,1), the second (2,2), ...
  }
  void open() {
    std::lock_guard lock(mutex_);
    ++opened_;
    changed_.notify_all();
  }
  void waitUntilAsked(int n) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this, n] { return asked_ >= n; });
  }
  std::vector<int> levels() {
    std::lock_guard lock(mutex_);
    return levels_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int asked_ = 0;
  int opened_ = 0;
  std::vector<int> levels_;
};

class Background : public testing::Test {
 protected:
  Background() { g_computerMoving = 0; }
  ~Background() override { g_computerMoving = 0; }

  void newGame(GameType type) {
    doc.gameType = type;
    doc.startPos = 1;
    doc.NewGame();
  }
  // One tick, then until the answer is there, then what the window does
  // when it is told.
  void tickAndCollect(BackgroundTurns& turns) {
    turns.tick(doc);
    turns.wait();
    turns.collect(doc);
  }
  std::uint8_t at(int x, int y) const { return doc.currentGame->current().at(x, y); }

  SettingsFolder settings;
  BoxRecorder boxes;
  CursorRecorder cursors;
  CKavantoDoc doc;
};

// The same games, move for move and trace line for trace line, as the tick
// that thinks on the window's own thread: the thinking thread draws from
// the same random numbers in the same order and writes to the same trace.
TEST_F(Background, PlaysTheSameGamesAsTheTickOnOneThread) {
  for (int startPos = 1; startPos <= 3; ++startPos)
    for (int level : {0, 3}) {
      SCOPED_TRACE(testing::Message() << "start " << startPos << " level " << level);
      std::vector<std::string> traced[2];
      std::vector<stone> moves[2];
      for (int way = 0; way < 2; ++way) {
        ScriptedRandom random(7 + startPos);
        random.step = 1;
        setTraceSink([&traced, way](std::string_view m) { traced[way].emplace_back(m); });
        doc.difLevel = level;
        doc.playAgressive = startPos % 2;
        doc.startPos = startPos;
        doc.gameType = GameType::computerComputer;
        doc.NewGame();
        BackgroundTurns turns(nullptr);
        for (int tick = 0; doc.running && tick < 300; ++tick) {
          if (way == 0)
            OnTimer(doc);
          else
            tickAndCollect(turns);
        }
        EXPECT_FALSE(doc.running);
        moves[way] = doc.currentGame->moves();
        setTraceSink({});
      }
      EXPECT_EQ(moves[0], moves[1]);
      EXPECT_GT(traced[0].size(), 10u);
      EXPECT_EQ(traced[0], traced[1]);
    }
}

// The hint on the thinking thread: the point hintMove gives, shown only
// while the game is the one asked about; one piece of work at a time, so a
// second hint is refused, and so is a hint while the computer thinks.
TEST_F(Background, TheHintBelongsToTheGameItWasAskedAbout) {
  BackgroundTurns turns(nullptr);
  std::vector<stone> shown;
  const auto show = [&shown](const HintRequest&, const HintAnswer& answer) { shown.push_back(answer.move); };
  newGame(GameType::humanHuman);
  const stone expected =
      hintMove(*doc.currentGame, colour::black, false, doc.trainingSets.masterWeights());
  ASSERT_TRUE(turns.askHint(doc, show));
  EXPECT_TRUE(turns.hinting());
  EXPECT_FALSE(turns.thinking());
  EXPECT_FALSE(turns.askHint(doc, show));
  turns.wait();
  turns.collect(doc);
  EXPECT_FALSE(turns.hinting());
  EXPECT_EQ(shown, std::vector<stone>{expected});

  shown.clear();
  doc.gameType = GameType::humanComputer;  // black the human's
  ASSERT_TRUE(turns.askHint(doc, show));
  doc.ApplyMove(expected.x >= 1 ? expected
                                : stone(colour::empty));  // white, the computer's, to move
  turns.wait();
  turns.tick(doc);  // the hint is dropped; the computer's move begins
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(turns.thinking());
  EXPECT_FALSE(turns.askHint(doc, show));
  turns.wait();
  turns.collect(doc);
  EXPECT_EQ(doc.currentGame->nmoves(), 6);
  EXPECT_TRUE(shown.empty());
}

// While the computer thinks, the tick asks for nothing more, and the flag
// and the wait cursor say so; the answer is played when collected.
TEST_F(Background, OneMoveAtATime) {
  GatedChooser chooser;
  BackgroundTurns turns(nullptr);
  turns.setChooser(std::ref(chooser));
  newGame(GameType::computerComputer);
  turns.tick(doc);
  chooser.waitUntilAsked(1);
  EXPECT_TRUE(turns.thinking());
  EXPECT_EQ(g_computerMoving, 1);
  EXPECT_EQ(cursors.shapes, std::vector<CursorShape>{CursorShape::wait});
  turns.tick(doc);
  turns.collect(doc);  // not there yet: nothing
  EXPECT_EQ(doc.currentGame->nmoves(), 4);
  chooser.open();
  turns.wait();
  turns.collect(doc);
  EXPECT_FALSE(turns.thinking());
  EXPECT_EQ(g_computerMoving, 0);
  EXPECT_EQ(doc.currentGame->nmoves(), 5);
  EXPECT_EQ(doc.lastMove, stone(colour::black, 1, 1));
  EXPECT_EQ(cursors.shapes.back(), CursorShape::arrow);
}

// The thinking time: none before the move is asked for or once it is
// played, a count from zero while it is worked out, and the searching
// level's budget (its training's shorter one while it trains).
TEST_F(Background, TheThinkingTimeAndItsBudget) {
  const struct {
    int level;
    bool training;
    int budgetMs;
  } cases[] = {{0, false, 0}, {3, false, 0}, {3, true, 0}, {meisterLevel, false, 150}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    BackgroundTurns turns(nullptr);
    doc.difLevel = c.level;
    doc.thinkMs = 150;
    doc.training = c.training;
    newGame(GameType::computerComputer);
    EXPECT_FALSE(turns.thinkingTime());
    const auto before = std::chrono::steady_clock::now();
    turns.tick(doc);
    turns.wait();
    const auto waited = std::chrono::steady_clock::now() - before;
    const std::optional<ThinkingTime> thinking = turns.thinkingTime();
    ASSERT_TRUE(thinking);
    EXPECT_EQ(thinking->budgetMs, c.budgetMs);
    EXPECT_GE(thinking->elapsedMs, 0);
    EXPECT_LE(thinking->elapsedMs,
              std::chrono::duration_cast<std::chrono::milliseconds>(waited).count() + 1);
    turns.collect(doc);
    EXPECT_FALSE(turns.thinkingTime());
  }
  // The searching level's training thinks on no move of the board.
  doc.training = true;
  BackgroundTurns turns(nullptr);
  turns.tick(doc);
  EXPECT_FALSE(turns.thinkingTime());
  doc.training = false;
}

// Whatever changes the game while the computer thinks drops its answer;
// the next tick asks again for the game as it is now.
TEST_F(Background, AnAnswerForAGameThatChangedIsDropped) {
  // A person's game: the human has played black, white is the computer's.
  // A game type chosen then waits for the next game, so the human side is
  // chosen in a game between computers.
  const struct {
    const char* what;
    std::function<void(CKavantoDoc&)> change;
    int movesAfter;  // moves beyond the setup once the answer is dropped
    GameType type = GameType::humanComputer;
  } cases[] = {
      {"Neues Spiel", [](CKavantoDoc& d) { d.commands().execute(cmd::newGame); }, 0},
      {"Zug zurücknehmen", [](CKavantoDoc& d) { d.commands().execute(cmd::undoMove); }, 0},
      {"another level", [](CKavantoDoc& d) { d.commands().execute(cmd::levelHard); }, 1},
      {"another style", [](CKavantoDoc& d) { d.commands().execute(cmd::aggressive); }, 1},
      {"a human side", [](CKavantoDoc& d) { d.commands().execute(cmd::humanVsHuman); }, 0,
       GameType::computerComputer},
      {"a file opened",
       [](CKavantoDoc& d) {
         std::istringstream in("(;GM[1]FF[4]SZ[9])");
         CArchive ar(in);
         d.Serialize(ar);
       },
       -4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GatedChooser chooser;
    BackgroundTurns turns(nullptr);
    turns.setChooser(std::ref(chooser));
    doc.difLevel = 0;
    doc.playAgressive = 0;
    newGame(c.type);
    if (c.type == GameType::humanComputer) doc.ApplyMove(stone(colour::black, 3, 3));
    turns.tick(doc);
    chooser.waitUntilAsked(1);
    c.change(doc);
    chooser.open();
    turns.wait();
    turns.collect(doc);
    EXPECT_FALSE(turns.thinking());
    EXPECT_EQ(g_computerMoving, 0);
    EXPECT_EQ(cursors.shapes.back(), CursorShape::arrow);
    if (doc.currentGame) {
      EXPECT_EQ(doc.currentGame->nmoves(), 4 + c.movesAfter);
      EXPECT_EQ(at(1, 1), colour::empty);  // the dropped answer
    } else {
      EXPECT_EQ(c.movesAfter, -4);
    }
  }
}

// A new level is used from the next request on.
TEST_F(Background, TheNextRequestHasTheNewLevel) {
  GatedChooser chooser;
  BackgroundTurns turns(nullptr);
  turns.setChooser(std::ref(chooser));
  doc.difLevel = 0;
  newGame(GameType::computerComputer);
  turns.tick(doc);
  chooser.waitUntilAsked(1);
  doc.commands().execute(cmd::levelMedium);
  chooser.open();
  turns.wait();
  turns.collect(doc);
  chooser.open();
  tickAndCollect(turns);
  EXPECT_EQ(chooser.levels(), (std::vector<int>{0, 2}));
  EXPECT_EQ(doc.lastMove, stone(colour::black, 2, 2));
}

// Going away while the computer thinks waits for it and plays nothing.
TEST_F(Background, GoingAwayWhileThinkingWaitsAndDropsTheAnswer) {
  GatedChooser chooser;
  std::thread later;
  {
    BackgroundTurns turns(nullptr);
    turns.setChooser(std::ref(chooser));
    newGame(GameType::computerComputer);
    turns.tick(doc);
    chooser.waitUntilAsked(1);
    later = std::thread([&chooser] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      chooser.open();
    });
  }
  later.join();
  EXPECT_EQ(doc.currentGame->nmoves(), 4);
  EXPECT_EQ(g_computerMoving, 0);
}

// Meister thinking for a long time stops within moments when its answer is
// no longer wanted: the window closes, or the game changes and the next tick
// (or the document's update) sees it.
TEST_F(Background, AnUnwantedSearchStopsAtOnce) {
  using namespace std::chrono;
  const struct {
    const char* what;
    std::function<void(CKavantoDoc&)> change;  // null: the turns go away
  } cases[] = {
      {"closing", nullptr},
      {"Neues Spiel", [](CKavantoDoc& d) { d.commands().execute(cmd::newGame); }},
      {"Zug zurücknehmen", [](CKavantoDoc& d) { d.commands().execute(cmd::undoMove); }},
      {"another level", [](CKavantoDoc& d) { d.commands().execute(cmd::levelHard); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    doc.difLevel = meisterLevel;
    doc.thinkMs = 20000;
    doc.playAgressive = 0;
    newGame(GameType::humanComputer);
    doc.ApplyMove(stone(colour::black, 3, 3));
    auto turns = std::make_unique<BackgroundTurns>(nullptr);
    turns->tick(doc);
    ASSERT_TRUE(turns->thinking());
    std::this_thread::sleep_for(milliseconds(30));
    const auto before = steady_clock::now();
    if (c.change) {
      c.change(doc);
      turns->tick(doc);
      turns->wait();
    } else {
      turns.reset();
    }
    // Generous for a sanitizer build on a loaded machine; the search's own
    // budget is 20 s.
    EXPECT_LT(steady_clock::now() - before, milliseconds(4000));
    if (!turns) continue;
    turns->collect(doc);
    EXPECT_FALSE(turns->thinking());
  }
  doc.difLevel = 0;
  doc.thinkMs = defaultThinkMs;
}

// The owner is told on the thinking thread once the answer can be collected.
TEST_F(Background, ReadyIsToldWhenTheAnswerIsThere) {
  std::mutex m;
  std::condition_variable told;
  bool ready = false;
  BackgroundTurns turns([&] {
    std::lock_guard lock(m);
    ready = true;
    told.notify_all();
  });
  setTraceEnabled(false);
  newGame(GameType::computerComputer);
  turns.tick(doc);
  {
    std::unique_lock lock(m);
    told.wait(lock, [&] { return ready; });
  }
  turns.collect(doc);
  setTraceEnabled(true);
  EXPECT_EQ(doc.currentGame->nmoves(), 5);
}

}  // namespace
