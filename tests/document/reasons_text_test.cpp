#include "document/reasons_text.h"
#include "document/status_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "board/ascii.h"
#include "board/game.h"
#include "player/choose_move.h"
#include "player/random.h"
#include "player/trace.h"

namespace {

// Seeded random numbers and a fixed clock, so that both choices below draw
// the same.
class FixedRandom : public RandomSource {
 public:
  explicit FixedRandom(unsigned seed) : engine_(seed) { setRandomSource(this); }
  ~FixedRandom() override { setRandomSource(nullptr); }
  int next() override { return static_cast<int>(engine_() & 0x7FFFFFFF); }
  void seed(unsigned value) override { engine_.seed(value); }
  std::time_t now() override { return 7; }

 private:
  std::minstd_rand engine_;
};

// The choice with its reasons, checked against the plain choice: the same
// move and the same trace, byte for byte.
MoveReasons explain(const board& position, std::uint8_t c, int level, stone& played) {
  std::string plainTrace, explainedTrace;
  board first = position;
  stone plain;
  {
    FixedRandom random(3);
    setTraceSink([&](std::string_view m) { plainTrace += m; });
    plain = chooseMove(first, c, PlayerSettings{level, false});
  }
  MoveReasons reasons;
  board second = position;
  {
    FixedRandom random(3);
    setTraceSink([&](std::string_view m) { explainedTrace += m; });
    played = chooseMoveExplained(second, c, PlayerSettings{level, false}, &reasons);
  }
  setTraceSink({});
  EXPECT_EQ(played, plain);
  EXPECT_EQ(explainedTrace, plainTrace);
  EXPECT_EQ(reasons.played, played);
  return reasons;
}

TEST(ReasonsText, Capture) {
  const board b = fromAscii(R"(
    .X.......
    XO.......
    .X.......
    .........
    .........
    .........
    .........
    .........
    .........
  )");
  stone played;
  const MoveReasons r = explain(b, colour::black, 0, played);
  EXPECT_EQ(r.stage, DecidingStage::capture);
  EXPECT_EQ(played, stone(colour::black, 3, 2));
  EXPECT_EQ(reasonsText(r, colour::black, 9),
            "Computerzug von Schwarz: C8\n"
            "Schlagen: eine gegnerische Gruppe hat nur eine Freiheit.\n"
            "Geschlagen wird die gegnerische Gruppe bei B8 (1 Stein).\n");
}

TEST(ReasonsText, Ladder) {
  const board b = fromAscii(R"(
    .......
    ..X....
    .XO....
    .X.X...
    .......
    .......
    .......
  )");
  stone played;
  const MoveReasons r = explain(b, colour::black, 1, played);
  EXPECT_EQ(r.stage, DecidingStage::ladder);
  EXPECT_EQ(played, stone(colour::black, 4, 3));
  EXPECT_EQ(reasonsText(r, colour::black, 7),
            "Computerzug von Schwarz: D5\n"
            "Leiter: eine gegnerische Gruppe wird in einer Leiter gefangen.\n"
            "Ins Atari kommt die gegnerische Gruppe bei C5 (1 Stein), ihr bleibt C4.\n");
}

// Every group the move decides about is named: two taken at once, an own
// group saved.
TEST(ReasonsText, TheGroupsACaptureOrAnEscapeDecides) {
  const struct {
    const char* what;
    const char* position;
    DecidingStage stage;
    const char* text;
  } cases[] = {
      {"two groups taken", R"(
        ..X..
        .XOX.
        XO...
        .X...
        .....
      )",
       DecidingStage::capture,
       "Computerzug von Schwarz: C3\n"
       "Schlagen: eine gegnerische Gruppe hat nur eine Freiheit.\n"
       "Geschlagen wird die gegnerische Gruppe bei B3 (1 Stein).\n"
       "Geschlagen wird die gegnerische Gruppe bei C4 (1 Stein).\n"},
      {"an escape", R"(
        XO...
        .....
        .....
        .....
        .....
      )",
       DecidingStage::escape,
       "Computerzug von Schwarz: A4\n"
       "Flucht: eine eigene Gruppe hat nur eine Freiheit.\n"
       "Gerettet wird die eigene Gruppe bei A5 (1 Stein), danach mit 2 Freiheiten.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    stone played;
    const MoveReasons r = explain(fromAscii(c.position), colour::black, 0, played);
    EXPECT_EQ(r.stage, c.stage);
    EXPECT_EQ(reasonsText(r, colour::black, 5), c.text);
  }
}

// Evaluation moves whose first candidate was unsafe, found in games the
// computer plays against itself: the text names the point played, says
// why each candidate before it was skipped, and lists the groups.
TEST(ReasonsText, EvaluationMoveWhoseFirstCandidateWasUnsafe) {
  int found = 0;
  for (unsigned seed = 1; seed <= 40 && found < 3; ++seed) {
    FixedRandom random(seed);
    setTraceEnabled(false);
    game g(9, 9, 0);
    for (const stone& s : {stone(colour::black, 4, 4), stone(colour::white, 5, 5),
                           stone(colour::black, 6, 4), stone(colour::white, 5, 6)})
      g.play(s);
    for (int turn = 0; turn < 60; ++turn) {
      const std::uint8_t c = g.toMove();
      board scratch = g.current();
      MoveReasons r;
      const stone move = chooseMoveExplained(scratch, c, PlayerSettings{3, seed % 2 == 0}, &r);
      if (r.stage == DecidingStage::evaluation && r.candidates.size() >= 2 &&
          r.candidates[0].verdict != CandidateCheck::safe) {
        ++found;
        const std::string text = reasonsText(r, c, 9);
        SCOPED_TRACE(text);
        const std::string name = pointName(move.x, move.y, 9);
        EXPECT_EQ(text.rfind("Computerzug von " + std::string(c == colour::white ? "Weiß" : "Schwarz") +
                                 ": " + name + "\n",
                             0),
                  0u);
        EXPECT_NE(text.find("Bewertung: der beste sichere Kandidat."), std::string::npos);
        EXPECT_NE(text.find("1. " + pointName(r.candidates[0].point.x, r.candidates[0].point.y, 9) +
                            " (Einfluss " + std::to_string(r.candidates[0].influence) + "): unsicher"),
                  std::string::npos);
        EXPECT_NE(text.find(name + " (Einfluss " + std::to_string(r.candidates.back().influence) +
                            "): sicher – gespielt"),
                  std::string::npos);
        EXPECT_EQ(r.candidates.back().point.x, move.x);
        EXPECT_NE(text.find("Gruppe bei "), std::string::npos);
        EXPECT_NE(text.find("Ziel: "), std::string::npos);
      }
      if (move.x < 1 || endsGame(g.apply(move))) break;
    }
    setTraceEnabled(true);
  }
  EXPECT_GT(found, 0);
}

// The searching level says how far it read and what that proved or
// estimated, from the mover's view.
TEST(ReasonsText, Search) {
  const struct {
    ReadingOutcome outcome;
    int score;
    const char* last;
  } cases[] = {
      {ReadingOutcome::estimate, 135, "Bewertung aus der Sicht von Weiß: +1,35 (geschätzt).\n"},
      {ReadingOutcome::estimate, -7, "Bewertung aus der Sicht von Weiß: -0,07 (geschätzt).\n"},
      {ReadingOutcome::estimate, 0, "Bewertung aus der Sicht von Weiß: +0,00 (geschätzt).\n"},
      {ReadingOutcome::win, 999995, "Ergebnis: Weiß gewinnt, bewiesen.\n"},
      {ReadingOutcome::loss, -999990,
       "Ergebnis: Weiß verliert, bewiesen; gespielt wird, was am längsten hält.\n"},
      {ReadingOutcome::draw, 0, "Ergebnis: unentschieden, bewiesen.\n"},
  };
  for (const auto& c : cases) {
    MoveReasons r;
    r.stage = DecidingStage::search;
    r.played = stone(colour::white, 3, 8);
    r.depth = 6;
    r.positions = 24817;
    r.score = c.score;
    r.outcome = c.outcome;
    EXPECT_EQ(reasonsText(r, colour::white, 10),
              std::string("Computerzug von Weiß: C3\n"
                          "Vorausberechnung: der Zug mit der besten gelesenen Fortsetzung.\n"
                          "Gelesen: Tiefe 6, 24.817 Stellungen.\n") +
                  c.last);
  }
  // Counts in German, in groups of three.
  const struct {
    std::uint64_t positions;
    const char* text;
  } counts[] = {{1, "1 Stellung"},
                {999, "999 Stellungen"},
                {1000, "1.000 Stellungen"},
                {255488, "255.488 Stellungen"},
                {1234567, "1.234.567 Stellungen"}};
  for (const auto& c : counts) {
    MoveReasons r;
    r.stage = DecidingStage::search;
    r.positions = c.positions;
    EXPECT_NE(reasonsText(r, colour::black, 9).find(std::string(", ") + c.text + ".\n"),
              std::string::npos)
        << c.text;
  }
}

TEST(MoveListLine, MovesAndPasses) {
  EXPECT_EQ(moveListLine(12, stone(colour::black, 3, 8), colour::black, 10), "12. Schwarz C3");
  EXPECT_EQ(moveListLine(13, stone(colour::empty), colour::white, 10), "13. Weiß passt");
}

// A pass carries no colour: it belongs to the side after the move before,
// and after the setup to the side after its last stone.
TEST(MoveListLine, ListLeavesOutTheSetupAndGivesEachPassItsSide) {
  const std::vector<stone> setup{stone(colour::black, 5, 5), stone(colour::white, 5, 6),
                                 stone(colour::black, 6, 6), stone(colour::white, 6, 5)};
  std::vector<stone> moves = setup;
  moves.insert(moves.end(), {stone(colour::empty), stone(colour::white, 1, 1), stone(colour::empty),
                             stone(colour::empty)});
  EXPECT_EQ(moveListLines(moves, 9), (std::vector<std::string>{"1. Schwarz passt", "2. Weiß A9",
                                                                "3. Schwarz passt", "4. Weiß passt"}));
  EXPECT_EQ(moveListLines(setup, 9), std::vector<std::string>{});
}

}  // namespace
