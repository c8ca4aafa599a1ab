/*
 * Checks the status texts against literal German and English strings. Each test puts a document
 * into a state, by playing moves, running a command or setting fields directly, and compares what
 * the text functions return for it. In the whole status bar the game's state has the training's
 * tally or learning round before it and a notice after it. The language and the question service
 * are installed outside the document, so a test that changes one has to put it back before it
 * ends.
 */
#include "document/status_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "document/command_ids.h"
#include "document/doc_recorders.h"
#include "document/kavanto_doc.h"
#include "language/start_language.h"
#include "language/translation.h"

namespace {

// Shows the texts in `language` for as long as it lives; German again after.
class TextsIn {
 public:
  // The lookup passed in answers null to every name, which leaves the choice to `language`.
  explicit TextsIn(Language language) {
    const auto problem = installLanguage([](const char*) -> const char* { return nullptr; }, language);
    // gtest evaluates the streamed part only when the comparison fails, and then `problem` holds a
    // value to dereference.
    EXPECT_EQ(problem, std::nullopt) << *problem;
  }
  ~TextsIn() { installCatalogue(std::nullopt); }
};

TEST(PointName, LettersWithoutIFromTheLeftNumbersFromTheBottom) {
  // y counts from the top, the printed number from the bottom: y 5 on size 10 gives 10 + 1 - 5 =
  // 6. Column 8 is H and column 9 is J. A column outside 1 to size gives an empty name.
  const struct {
    int x, y, size;
    const char* name;
  } cases[] = {{1, 1, 10, "A10"}, {1, 10, 10, "A1"}, {8, 5, 10, "H6"}, {9, 5, 10, "J6"},
               {10, 10, 10, "K1"}, {5, 5, 9, "E5"},  {0, 1, 9, ""},     {10, 1, 9, ""}};
  for (const auto& c : cases) EXPECT_EQ(pointName(c.x, c.y, c.size), c.name) << c.x << "," << c.y;
}

// The status text through a game's life, for each way it ends.
TEST(GameStatusText, FollowsTheGame) {
  // Declared before the documents, so both outlive each of them.
  SettingsFolder settings;
  BoxRecorder boxes;
  const stone pass(colour::empty);
  const auto b = [](int x, int y) { return stone(colour::black, x, y); };
  const auto w = [](int x, int y) { return stone(colour::white, x, y); };
  // While the game runs the text names the next move, once it is over the last one played: one
  // move gives "Zug 2", a capture on the third gives "Zug 3". The first capture already decides
  // the game.
  const struct {
    const char* what;
    std::vector<stone> moves;
    std::string text, english;
  } cases[] = {
      {"a new game", {}, "Schwarz am Zug, Zug 1", "Black to play, move 1"},
      {"one move", {b(1, 1)}, "Weiß am Zug, Zug 2", "White to play, move 2"},
      {"a pass", {b(1, 1), pass}, "Weiß passt. Schwarz am Zug, Zug 3",
       "White passes. Black to play, move 3"},
      {"a capture of one stone",
       {b(1, 2), w(1, 1), b(2, 1)},
       "Schwarz hat gewonnen: 1 Stein geschlagen (Zug 3)",
       "Black wins: 1 stone captured (move 3)"},
      {"a capture of two stones",
       {b(1, 2), w(1, 1), b(2, 2), w(2, 1), b(3, 1)},
       "Schwarz hat gewonnen: 2 Steine geschlagen (Zug 5)",
       "Black wins: 2 stones captured (move 5)"},
      {"two passes", {pass, pass}, "Unentschieden: zweimal gepasst (Zug 2)",
       "Draw: two passes in a row (move 2)"},
      // Black fills the last liberty of its own three corner stones.
      {"a self-capture",
       {b(1, 1), w(2, 2), b(2, 1), w(3, 1), b(9, 9), w(1, 3), b(1, 2)},
       "Schwarz hat sich selbst geschlagen. Weiß hat gewonnen (Zug 7)",
       "Black captured its own stones. White wins (move 7)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CKavantoDoc doc;
    EXPECT_EQ(gameStatusText(doc), "Neues Spiel: Strg+N");
    doc.gameType = GameType::humanHuman;
    doc.startPos = 1;
    doc.NewGame();
    for (const stone& m : c.moves) doc.ApplyMove(m);
    // The four setup stones of start position 1 count here but not in the text's move number, and
    // a pass counts as a move: two passes make 6. A move that was not taken shows up here before
    // the texts are compared.
    EXPECT_EQ(doc.currentGame->nmoves(), 4 + int(c.moves.size()));
    EXPECT_EQ(gameStatusText(doc), c.text);
    // German has to be compared first; this object switches the language until the end of the loop
    // body, and its destructor restores German for the next case.
    const TextsIn english(Language::english);
    EXPECT_EQ(gameStatusText(doc), c.english);
  }
}

// While Meister learns, the status bar says what its round is doing.
TEST(StatusBarText, SaysWhatTheLearningRoundIsDoing) {
  SettingsFolder settings;
  // Self-play names the game in progress, one more than those finished, but stops at the total: 0
  // reads "1 von 700" and 700 stays "700 von 700". Testing and measuring give the count as it is,
  // with a singular for 1, and labelling gives none.
  const struct {
    LearningPhase phase;
    int phaseGames;
    std::string text, english;
  } cases[] = {
      {LearningPhase::selfPlay, 0,
       "Meister lernt, Runde 3: spielt gegen sich selbst, Partie 1 von 700",
       "Master learning, round 3: playing itself, game 1 of 700"},
      {LearningPhase::selfPlay, 700,
       "Meister lernt, Runde 3: spielt gegen sich selbst, Partie 700 von 700",
       "Master learning, round 3: playing itself, game 700 of 700"},
      {LearningPhase::labelling, 0,
       "Meister lernt, Runde 3: bewertet die Stellungen seiner Partien",
       "Master learning, round 3: labelling the positions of its games"},
      {LearningPhase::testing, 1, "Meister lernt, Runde 3: prüft den angepassten Satz, 1 Partie",
       "Master learning, round 3: testing the fitted set, 1 game"},
      {LearningPhase::measuring, 400,
       "Meister lernt, Runde 3: misst den Satz für die Lernkurve, 400 Partien",
       "Master learning, round 3: measuring the set for the learning curve, 400 games"},
  };
  for (const auto& c : cases) {
    CKavantoDoc doc;
    doc.training = true;
    doc.meisterLearning.running = true;
    // The text shows one more than this value: 2 reads "Runde 3".
    doc.meisterLearning.round = 2;
    doc.meisterLearning.selfPlayGames = 700;
    doc.meisterLearning.phase = c.phase;
    doc.meisterLearning.phaseGames = c.phaseGames;
    // No game is started, so the tail is the hint for a new one. It is fixed in German here; the
    // English check below has to ask for it again.
    const std::string tail = " – " + gameStatusText(doc);
    EXPECT_EQ(statusBarText(doc, ""), c.text + tail);
    const TextsIn english(Language::english);
    EXPECT_EQ(statusBarText(doc, ""), c.english + " – " + gameStatusText(doc));
  }
}

// "Aufgabe" asks first; only "Aufgeben" ends the game, for the opponent.
TEST(GameStatusText, Resignation) {
  SettingsFolder settings;
  BoxRecorder boxes;
  // Answers with the index of the button set in `answer` and keeps each question's text, so the
  // test can count how often it was asked.
  struct Answer : QuestionService {
    int answer = 0;
    std::vector<std::string> asked;
    int ask(const Question& q) override {
      asked.push_back(q.text);
      return answer;
    }
  } questions;
  setQuestionService(&questions);
  CKavantoDoc doc;
  doc.gameType = GameType::humanComputer;  // the human plays black
  doc.startPos = 1;
  doc.NewGame();
  questions.answer = 1;  // "Weiterspielen"
  doc.commands().execute(cmd::resign);
  EXPECT_TRUE(doc.running);
  questions.answer = 0;  // "Aufgeben"
  doc.commands().execute(cmd::resign);
  EXPECT_FALSE(doc.running);
  EXPECT_EQ(doc.winner, colour::white);
  EXPECT_EQ(doc.resigned, colour::black);
  EXPECT_EQ(questions.asked.size(), 2u);
  // No move was played and the setup stones don't count, hence move 0.
  EXPECT_EQ(gameStatusText(doc), "Schwarz gibt auf. Weiß hat gewonnen (Zug 0)");
  // Only the resignation that went through shows a box; its text leaves out the move number.
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "Schwarz gibt auf. Weiß hat gewonnen.");
  EXPECT_FALSE(doc.commands().state(cmd::resign).enabled);
  // Read back from its file as a resignation.
  std::ostringstream out;
  // An archive over an output stream makes Serialize write, one over an input stream makes it
  // read.
  CArchive store(out);
  doc.Serialize(store);
  EXPECT_NE(out.str().find("RE[W+R]"), std::string::npos);
  CKavantoDoc other;
  std::istringstream in(out.str());
  CArchive load(in);
  other.Serialize(load);
  // The result names White as the winner by resignation; the opened document has to hold the other
  // side as the one that resigned.
  EXPECT_EQ(other.resigned, colour::black);
  EXPECT_EQ(gameStatusText(other), gameStatusText(doc));
  // `questions` is a local object, so the service must be unset before it goes out of scope.
  setQuestionService(nullptr);
}

}  // namespace

namespace {

// The whole status bar: the training's tally in front, the window's notice
// behind the game's state.
TEST(StatusBarText, TallyThenStateThenNotice) {
  SettingsFolder settings;
  BoxRecorder boxes;
  CKavantoDoc doc;
  EXPECT_EQ(statusBarText(doc, ""), "Neues Spiel: Strg+N");
  doc.gameType = GameType::humanHuman;
  doc.NewGame();
  // An empty notice adds no dash, a filled one is joined with " – ". Row 8 of 10 from the top is
  // 10 + 1 - 8 = 3, so the point is C3.
  EXPECT_EQ(statusBarText(doc, hintNotice(3, 8, 10)), "Schwarz am Zug, Zug 1 – Zugvorschlag: C3");
  // Column 0 stands for a pass.
  EXPECT_EQ(statusBarText(doc, hintNotice(0, 0, 10)), "Schwarz am Zug, Zug 1 – Zugvorschlag: passen");
  const struct {
    int x;
    ReadingOutcome outcome;
    const char* text;
  } hints[] = {
      {3, ReadingOutcome::win, "Zugvorschlag: C3 (gewinnt sicher)"},
      {3, ReadingOutcome::draw, "Zugvorschlag: C3 (sicher unentschieden)"},
      {3, ReadingOutcome::loss, "Zugvorschlag: C3 (verloren; hält am längsten)"},
      {0, ReadingOutcome::loss, "Zugvorschlag: passen (verloren; hält am längsten)"},
  };
  for (const auto& h : hints) EXPECT_EQ(hintNotice(h.x, 8, 10, h.outcome), h.text);
  EXPECT_EQ(statusBarText(doc, loneSuicideNotice(1, 10, 10)),
            "Schwarz am Zug, Zug 1 – A1 ist Selbstmord eines einzelnen Steins und nicht erlaubt");
  doc.training = true;
  doc.trainingTally.games = 12;
  doc.trainingTally.blackWins = 7;
  doc.trainingTally.whiteWins = 4;
  doc.trainingTally.draws = 1;
  EXPECT_EQ(statusBarText(doc, ""),
            "Training, 12 Partien: Schwarz 7, Weiß 4, unentschieden 1 – Schwarz am Zug, Zug 1");
  // Cleared first, or the black wins and the draw of the tally above would still be shown.
  doc.trainingTally = TrainingTally{};
  doc.trainingTally.games = 1;
  doc.trainingTally.whiteWins = 1;
  EXPECT_EQ(statusBarText(doc, ""),
            "Training, 1 Partie: Schwarz 0, Weiß 1, unentschieden 0 – Schwarz am Zug, Zug 1");

  const TextsIn english(Language::english);
  // The notice is worded when hintNotice is called, so it must be built after the switch to
  // English.
  EXPECT_EQ(statusBarText(doc, hintNotice(0, 0, 10, ReadingOutcome::loss)),
            "Training, 1 game: Black 0, White 1, drawn 0 – Black to play, move 1 – "
            "Hint: pass (lost; holds out longest)");
  doc.trainingTally.games = 2;
  doc.trainingTally.draws = 1;
  EXPECT_EQ(statusBarText(doc, loneSuicideNotice(1, 10, 10)),
            "Training, 2 games: Black 0, White 1, drawn 1 – Black to play, move 1 – "
            "A1 would be the suicide of a single stone and is not allowed");
}

}  // namespace

namespace {

// The level is named while a game with the computer on one side is on the
// board: by its menu text, after the end too.
TEST(ComputerLevelText, NamedWhileTheComputerPlays) {
  SettingsFolder settings;
  BoxRecorder boxes;
  // The level shows when at least one side is the computer, also when both are. Two humans give an
  // empty text, and so does level 7, which has no name.
  const struct {
    GameType type;
    int level;
    const char* text;
  } cases[] = {{GameType::humanComputer, 3, "Schwer"},
               {GameType::computerHuman, 0, "Sehr einfach"},
               {GameType::computerComputer, 4, "Meister"},
               {GameType::humanHuman, 3, ""},
               {GameType::humanComputer, 7, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    CKavantoDoc doc;
    doc.gameType = c.type;
    doc.difLevel = c.level;
    // Type and level are already set here; without a game they are not enough.
    EXPECT_EQ(computerLevelText(doc), "");  // no game yet
    doc.NewGame();
    EXPECT_EQ(computerLevelText(doc), c.text);
    // Ends the game by its flag alone, without a result; the level has to stay.
    doc.running = false;
    EXPECT_EQ(computerLevelText(doc), c.text);
  }
}

}  // namespace

namespace {

// While the computer thinks, its turn says so; the searching level counts
// its time up to its budget.
TEST(GameStatusText, WhileTheComputerThinks) {
  SettingsFolder settings;
  BoxRecorder boxes;
  CKavantoDoc doc;
  doc.gameType = GameType::humanComputer;
  doc.NewGame();
  doc.ApplyMove(stone(colour::black, 1, 1));
  // Elapsed time and budget, in milliseconds. Without a budget no time is shown, however much has
  // passed. Elapsed time is cut to tenths, not rounded: 199 reads 0,1. The budget keeps the
  // decimals it needs, 250 as 0,25 and 1000 as 1, and the elapsed time may run past it.
  const struct {
    ThinkingTime thinking;
    const char* text;
    const char* english;
  } cases[] = {{{0, 0}, "Weiß denkt nach … (Zug 2)", "White is thinking … (move 2)"},
               {{1234, 0}, "Weiß denkt nach … (Zug 2)", "White is thinking … (move 2)"},
               {{0, 250}, "Weiß denkt nach … 0,0 von 0,25 s (Zug 2)",
                "White is thinking … 0.0 of 0.25 s (move 2)"},
               {{199, 100}, "Weiß denkt nach … 0,1 von 0,1 s (Zug 2)",
                "White is thinking … 0.1 of 0.1 s (move 2)"},
               {{300, 1000}, "Weiß denkt nach … 0,3 von 1 s (Zug 2)",
                "White is thinking … 0.3 of 1 s (move 2)"},
               {{12345, 5000}, "Weiß denkt nach … 12,3 von 5 s (Zug 2)",
                "White is thinking … 12.3 of 5 s (move 2)"}};
  for (const auto& c : cases) {
    EXPECT_EQ(gameStatusText(doc, c.thinking), c.text);
    const TextsIn english(Language::english);
    EXPECT_EQ(gameStatusText(doc, c.thinking), c.english);
  }
  // The same position without a thinking time reads as an ordinary turn: the caller's argument
  // decides, not the game type.
  EXPECT_EQ(gameStatusText(doc), "Weiß am Zug, Zug 2");
  doc.ApplyMove(stone(colour::empty));
  // Black is the human's side in this game, yet the text says it is thinking; it goes by the side
  // to move and the argument given.
  EXPECT_EQ(gameStatusText(doc, ThinkingTime{}), "Weiß passt. Schwarz denkt nach … (Zug 3)");
  EXPECT_EQ(statusBarText(doc, "", ThinkingTime{}), "Weiß passt. Schwarz denkt nach … (Zug 3)");
}

}  // namespace
