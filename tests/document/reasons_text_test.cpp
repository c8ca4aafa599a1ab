/*
 * Checks the German explanation of a computer move and the lines of the move list. Positions drawn
 * as text go through explain, which chooses the move twice from equal seeds, plainly and with
 * reasons, and compares move and trace before reasonsText turns the reasons into words. Other
 * tests fill a MoveReasons by hand to fix its figures, or pick fitting moves out of games the
 * computer plays against itself. Random source, trace sink and trace switch are shared by the
 * whole program, so the code that sets one puts it back before the objects it refers to are gone.
 */
#include "document/reasons_text.h"
#include "document/status_text.h"

#include <gtest/gtest.h>

#include <algorithm>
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
  // Registers itself for as long as it lives. The destructor leaves no source registered rather
  // than the previous one, so two of these must not overlap: the end of the first would unregister
  // the second.
  explicit FixedRandom(unsigned seed) : engine_(seed) { setRandomSource(this); }
  ~FixedRandom() override { setRandomSource(nullptr); }
  // The mask keeps the low 31 bits, so the conversion to int can't give a negative number.
  int next() override { return static_cast<int>(engine_() & 0x7FFFFFFF); }
  void seed(unsigned value) override { engine_.seed(value); }
  std::time_t now() override { return 7; }

 private:
  std::minstd_rand engine_;
};

// The choice with its reasons, checked against the plain choice: the same
// move and the same trace, byte for byte.
MoveReasons explain(const board& position, std::uint8_t c, int level, stone& played) {
  // The sinks below hold references to these strings, so the sink has to be cleared before the
  // function returns.
  std::string plainTrace, explainedTrace;
  // Each choice gets a copy of its own, so nothing the first does to its board can reach the
  // second.
  board first = position;
  stone plain;
  {
    // The inner block ends this source before the next one registers, and both start from seed 3.
    // Drawing on from one source would give the second choice different numbers.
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
  // EXPECT and not ASSERT: a failing ASSERT returns without a value, which doesn't compile in a
  // function that returns MoveReasons.
  EXPECT_EQ(played, plain);
  EXPECT_EQ(explainedTrace, plainTrace);
  EXPECT_EQ(reasons.played, played);
  return reasons;
}

// Whole games at every level and style, each move chosen with and without
// its reasons from the same random numbers: the same moves, the same trace.
TEST(ReasonsText, AskingForReasonsChangesNoMoveAndNoTraceLine) {
  // Four levels in two styles make eight games, each from the same four opening stones and at most
  // 40 turns long.
  for (int level = 0; level <= 3; ++level)
    for (const bool aggressive : {false, true}) {
      SCOPED_TRACE(testing::Message() << "level " << level << (aggressive ? " aggressive" : ""));
      game g(9, 9, 0);
      for (const stone& s : {stone(colour::black, 4, 4), stone(colour::white, 5, 5),
                             stone(colour::black, 6, 4), stone(colour::white, 5, 6)})
        g.play(s);
      for (int turn = 0; turn < 40; ++turn) {
        const std::uint8_t c = g.toMove();
        std::string plainTrace, explainedTrace;
        board first = g.current(), second = g.current();
        stone plain, explained;
        {
          // The seed changes with turn and level but is the same in both blocks of a turn: level
          // 2, turn 5 gives 5 + 22 = 27 twice.
          FixedRandom random(unsigned(turn + 11 * level));
          setTraceSink([&](std::string_view m) { plainTrace += m; });
          plain = chooseMove(first, c, PlayerSettings{level, aggressive});
        }
        {
          FixedRandom random(unsigned(turn + 11 * level));
          setTraceSink([&](std::string_view m) { explainedTrace += m; });
          MoveReasons reasons;
          explained = chooseMoveExplained(second, c, PlayerSettings{level, aggressive}, &reasons);
        }
        // Cleared before the ASSERTs, since a failing one leaves the test at once and the sink
        // would still refer to strings that no longer exist.
        setTraceSink({});
        ASSERT_EQ(explained, plain) << "turn " << turn;
        ASSERT_EQ(explainedTrace, plainTrace) << "turn " << turn;
        // A pass has x = 0 and ends the game here without being applied. Otherwise apply, called
        // inside the condition, is what advances the game to the next turn.
        if (plain.x < 1 || endsGame(g.apply(plain))) break;
      }
    }
}

// White's stone at (2, 2) has black on three sides and its last liberty at (3, 2). Rows are named
// from the bottom, so on a board of 9 y = 2 becomes 9 + 1 - 2 = 8 and the move is C8.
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

// White's stone at (3, 3) has two liberties, (4, 3) and (3, 4). Black takes the first, D5, and
// leaves C4. If white runs there, the black stones at (2, 4) and (4, 4) leave the two stones only
// (3, 5), so they are in atari again.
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
            "Ins Atari kommt die gegnerische Gruppe bei C5 (1 Stein): ihr bleibt nur die Freiheit "
            "C4.\n");
}

// Every group the move decides about is named: two taken at once, an own
// group saved, two saved at once as the one group they become.
TEST(ReasonsText, TheGroupsACaptureOrAnEscapeDecides) {
  // In the first position (3, 3) is the last liberty of both white stones, so each gets its own
  // line. In the second, A4 makes two stones with the liberties A3 and B4. In the third, D4 joins
  // two stones that are each in atari, so one line names the resulting group of three, with D5 and
  // D3 as its liberties.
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
       "Gerettet wird die eigene Gruppe bei A5: nach dem Zug 2 Steine mit 2 Freiheiten.\n"},
      {"an escape that joins two groups in atari", R"(
        .......
        .......
        ..O.O..
        .OX.XO.
        ..O.O..
        .......
        .......
      )",
       DecidingStage::escape,
       "Computerzug von Schwarz: D4\n"
       "Flucht: eine eigene Gruppe hat nur eine Freiheit.\n"
       "Gerettet wird die eigene Gruppe bei E4: nach dem Zug 3 Steine mit 2 Freiheiten.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    stone played;
    const board b = fromAscii(c.position);
    const MoveReasons r = explain(b, colour::black, 0, played);
    // EXPECT lets the remaining positions run after a mismatch, and the trace above says which one
    // failed.
    EXPECT_EQ(r.stage, c.stage);
    EXPECT_EQ(reasonsText(r, colour::black, b.width()), c.text);
  }
}

// Each line of the text on its own, to look for whole lines in it.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  // Cuts at each line break and goes on behind it, so an empty line in the middle stays as an
  // empty string, while a break at the very end adds nothing.
  for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
    lines.push_back(text.substr(from, end - from));
  // Keeps a last line that has no line break: "a\nb" gives "a" and "b".
  if (from < text.size()) lines.push_back(text.substr(from));
  return lines;
}

// The panel describes every group as the board shows it after the move: a
// group the new stone joins counts that stone and the liberties it brought,
// an opponent group beside it has lost one, and the figures are said in
// words. The expected lines start lines of the text that follow each other.
TEST(ReasonsText, GroupsAsTheBoardShowsThemAfterTheMove) {
  // The lines are beginnings only, so those ending in "Raum " leave the number after it open. In
  // the last position black adds D5 to two stones: three stones with seven liberties, as white's
  // C5 fills an eighth point beside them. C5 itself drops from four liberties to three.
  const struct {
    const char* what;
    const char* position;
    int level;
    std::vector<std::string> lines;
  } cases[] = {
      {"an escape joins the stone in atari",
       R"(
        XO...
        .....
        .....
        .....
        .....
      )",
       0,
       {"Gerettet wird die eigene Gruppe bei A5: nach dem Zug 2 Steine mit 2 Freiheiten."}},
      {"a ladder's atari leaves one liberty",
       R"(
        .......
        ..X....
        .XO....
        .X.X...
        .......
        .......
        .......
      )",
       1,
       {"Ins Atari kommt die gegnerische Gruppe bei C5 (1 Stein): ihr bleibt nur die Freiheit "
        "C4."}},
      {"the evaluation's move extends its group",
       R"(
        .......
        .......
        ..O....
        ...X...
        ...X...
        .......
        .......
      )",
       0,
       {"Eigene Gruppen (Schwarz) nach dem Zug:", "D5: 3 Steine, 7 Freiheiten, Raum ",
        "Gegnerische Gruppen (Weiß) nach dem Zug:", "C5: 1 Stein, 3 Freiheiten, Raum "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    stone played;
    const MoveReasons r = explain(fromAscii(c.position), colour::black, c.level, played);
    const std::string text = reasonsText(r, colour::black, fromAscii(c.position).width());
    SCOPED_TRACE(text);
    const std::vector<std::string> lines = linesOf(text);
    bool found = false;
    // Tries each place where the whole run of expected lines still fits. Adding on the left
    // instead of subtracting on the right avoids an unsigned wrap-around when the text has fewer
    // lines than expected.
    for (std::size_t at = 0; !found && at + c.lines.size() <= lines.size(); ++at) {
      found = true;
      for (std::size_t i = 0; i < c.lines.size(); ++i)
        found = found && lines[at + i].rfind(c.lines[i], 0) == 0;
    }
    EXPECT_TRUE(found) << c.lines.front();
    EXPECT_EQ(text.find("Status"), std::string::npos);
    EXPECT_EQ(text.find("Beweglichkeit"), std::string::npos);
  }
}

// The evaluation's figures in words: a group with one liberty is in atari,
// one with territory of its own is safe; the aggressive style ranks the
// points where the opponent is slightly stronger first.
TEST(ReasonsText, EvaluationFiguresInWords) {
  // Filled by hand, with no move chosen, so each figure in the expected text can be traced to a
  // value set here.
  MoveReasons r;
  r.stage = DecidingStage::evaluation;
  r.evaluated = true;
  r.played = stone(colour::white, 2, 2);
  // The candidates stand in order of their distance from this value: -5 is 15 away and comes
  // before 0, which is 20 away.
  r.bias = -20;
  r.target = stone(colour::black, 5, 5);
  // The first candidate is unsafe, so its line gives the reason. The second is the point in
  // r.played and is marked as played, with its influence of 0 written as +0.
  r.candidates = {{stone(colour::white, 3, 3), -5, CandidateCheck::selfAtari},
                  {stone(colour::white, 2, 2), 0, CandidateCheck::safe}};
  // White is the mover, so the white group is listed as its own and the two black ones as the
  // opponent's. The single stone with one liberty also checks both singular forms. The values 100,
  // 0 and 50 don't appear in the text.
  r.groups = {{stone(colour::white, 1, 1), 6, 4, 100, 9, true},
              {stone(colour::black, 5, 5), 1, 1, 0, 0, false},
              {stone(colour::black, 7, 7), 2, 3, 50, 4, false}};
  EXPECT_EQ(reasonsText(r, colour::white, 9),
            "Computerzug von Weiß: B8\n"
            "Bewertung: der beste sichere Kandidat.\n"
            "Ziel: Angriff auf die gegnerische Gruppe bei E5.\n"
            "Kandidaten, zuerst die mit Einfluss nahe -20:\n"
            "1. C7, Einfluss -5: unsicher, der neue Stein hätte nur eine Freiheit\n"
            "2. B8, Einfluss +0: sicher – gespielt\n"
            "Einfluss: positiv, wo Weiß überwiegt, negativ, wo Schwarz überwiegt.\n"
            "\n"
            "Eigene Gruppen (Weiß) nach dem Zug:\n"
            "A9: 6 Steine, 4 Freiheiten, sicher durch eigenes Gebiet, Raum 9.\n"
            "Gegnerische Gruppen (Schwarz) nach dem Zug:\n"
            "E5: 1 Stein, 1 Freiheit, in Atari, Raum 0.\n"
            "G3: 2 Steine, 3 Freiheiten, Raum 4.\n"
            "Raum: freie Punkte, die die Gruppe mit ihrem Einfluss beherrscht.\n");
}

// Evaluation moves whose first candidate was unsafe, found in games the
// computer plays against itself: the text names the point played, says
// why each candidate before it was skipped, and lists the groups.
TEST(ReasonsText, EvaluationMoveWhoseFirstCandidateWasUnsafe) {
  int found = 0;
  // The limit of three is looked at only between games, so a game that has several fitting moves
  // still checks them all.
  for (unsigned seed = 1; seed <= 40 && found < 3; ++seed) {
    FixedRandom random(seed);
    // Nothing between here and the switch back on returns early: the checks are EXPECTs and the
    // break leaves only the inner loop.
    setTraceEnabled(false);
    game g(9, 9, 0);
    for (const stone& s : {stone(colour::black, 4, 4), stone(colour::white, 5, 5),
                           stone(colour::black, 6, 4), stone(colour::white, 5, 6)})
      g.play(s);
    for (int turn = 0; turn < 60; ++turn) {
      const std::uint8_t c = g.toMove();
      // The choice works on this copy; the game itself moves on only through apply at the end of
      // the turn.
      board scratch = g.current();
      MoveReasons r;
      const stone move = chooseMoveExplained(scratch, c, PlayerSettings{3, seed % 2 == 0}, &r);
      // Needs a second candidate, because the one played stands last in the list and the first
      // must be a different, rejected one.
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
        // Builds the signed form the text uses, with a plus for zero as well: 3 gives "+3", 0
        // gives "+0" and -5 gives "-5".
        const auto influence = [](int v) {
          std::string text = v < 0 ? "" : "+";
          return text += std::to_string(v);
        };
        // The leading line break ties the match to the start of a line, so "1. " can't be found
        // inside "11. ".
        EXPECT_NE(
            text.find("\n1. " + pointName(r.candidates[0].point.x, r.candidates[0].point.y, 9) +
                      ", Einfluss " + influence(r.candidates[0].influence) + ": unsicher"),
            std::string::npos);
        EXPECT_NE(text.find(". " + name + ", Einfluss " + influence(r.candidates.back().influence) +
                            ": sicher – gespielt\n"),
                  std::string::npos);
        EXPECT_EQ(r.candidates.back().point.x, move.x);
        EXPECT_NE(text.find(" nach dem Zug:\n"), std::string::npos);
        EXPECT_NE(text.find("Ziel: "), std::string::npos);
      }
      if (move.x < 1 || endsGame(g.apply(move))) break;
    }
    setTraceEnabled(true);
  }
  // Without this the test would pass even if no game had produced a fitting move and nothing had
  // been checked.
  EXPECT_GT(found, 0);
}

// The searching level says how far it read and what that proved or
// estimated, from the mover's view.
TEST(ReasonsText, Search) {
  // Estimated scores are in hundredths: 135 reads +1,35, and -7 reads -0,07, keeping its sign
  // although the whole part is zero. For the proven outcomes the expected line names the result
  // and leaves the score out.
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
    // 1 checks the singular, 999 and 1000 the two sides of the first separator, and 1234567 a
    // number with two of them.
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
    // The comma before and the full stop after enclose the whole count, so a wrong number that
    // merely ends in the right digits doesn't match.
    EXPECT_NE(reasonsText(r, colour::black, 9).find(std::string(", ") + c.text + ".\n"),
              std::string::npos)
        << c.text;
  }
}

// The passing stone has no colour, so "Weiß" can come only from the separate colour argument. C3
// is y = 8 on a board of 10: 10 + 1 - 8 = 3.
TEST(MoveListLine, MovesAndPasses) {
  EXPECT_EQ(moveListLine(12, stone(colour::black, 3, 8), colour::black, 10), "12. Schwarz C3");
  EXPECT_EQ(moveListLine(13, stone(colour::empty), colour::white, 10), "13. Weiß passt");
}

// A pass carries no colour: it belongs to the side after the move before,
// and after the setup to the side after its last stone.
TEST(MoveListLine, ListLeavesOutTheSetupAndGivesEachPassItsSide) {
  game g(9, 9, 0);
  for (const stone& s : {stone(colour::black, 5, 5), stone(colour::white, 5, 6),
                         stone(colour::black, 6, 6), stone(colour::white, 6, 5)})
    ASSERT_EQ(g.play(s), 1);
  // Numbering starts after this point, so the four stones before it get no line and the list is
  // still empty.
  g.markSetup();
  EXPECT_EQ(moveListLines(g), std::vector<std::string>{});
  // White placed the last setup stone, so the first pass is black's. After white's A9 the next
  // pass is black's again, and the one after that white's.
  for (const stone& m : {stone(colour::empty), stone(colour::white, 1, 1), stone(colour::empty),
                         stone(colour::empty)})
    ASSERT_EQ(g.play(m), 1);
  EXPECT_EQ(moveListLines(g), (std::vector<std::string>{"1. Schwarz passt", "2. Weiß A9",
                                                         "3. Schwarz passt", "4. Weiß passt"}));
}

}  // namespace
