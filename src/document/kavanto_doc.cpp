#include "document/kavanto_doc.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "document/command_entries.h"
#include "document/command_ids.h"
#include "document/services.h"
#include "document/settings_file.h"
#include "language/translation.h"
#include "record/analysis_property.h"
#include "record/start_position.h"
#include "record/sgf.h"

namespace {

// What the settings file gets for a flag: the number it held while that
// still means the flag, else 0 or 1.
int storedFlag(bool flag, int stored) { return (stored != 0) == flag ? stored : flag ? 1 : 0; }

std::string colourName(std::uint8_t c) {
  return c == colour::white ? translate("Weiß") : translate("Schwarz");
}

std::string resultText(bool draw, std::uint8_t winner, int played) {
  if (draw)
    return translate("Zweimal aufeinander folgendes Passen.\nDas Spiel endet unentschieden.");
  return withArguments(translate("%1 hat im %2. Zug gewonnen."),
                       {colourName(winner), std::to_string(played)});
}

int movesPlayed(const game& g) { return g.nmoves() - g.setupMoves(); }

// The record up to `played` moves after its setup; one without a setup,
// taken back to its empty board, starts afresh (a record keeps no board
// before its first move).
std::unique_ptr<game> recordUpTo(const game& g, int played) {
  if (g.setupMoves() + played == 0)
    return std::make_unique<game>(g.current().width(), g.current().height(), 0);
  return g.upTo(g.setupMoves() + played);
}

// Today as game files write a date, "2025-01-03".
std::string today() {
  const std::chrono::year_month_day date{
      std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(date.year()), unsigned(date.month()),
                unsigned(date.day()));
  return text;
}

std::string computerName(int level, int thinkMs) {
  if (level < 0 || level >= int(std::size(cmd::levelCommands))) return "Kavanto";
  const std::string name = translate(commandEntry(cmd::levelCommands[level])->text);
  if (level != meisterLevel) return withArguments(translate("Kavanto (%1)"), {name});
  return withArguments(translate("Kavanto (%1, Bedenkzeit %2 ms)"),
                       {name, std::to_string(thinkMs)});
}

}  // namespace

CKavantoDoc::CKavantoDoc(SettingsUse use) : settingsUse_(use) {
  const SettingsRead read = loadSettings(settingsPath());
  const KavantoSettings& s = read.settings;
  settingsProblem_ = read.problem;
  boardSize = s.boardSize;
  gameType = static_cast<GameType>(s.gameType);
  hellesHolz = s.hellesHolz != 0;
  storedHellesHolz_ = s.hellesHolz;
  difLevel = s.difLevel;
  playAgressive = s.playAgressive;
  thinkMs = s.thinkMs;
  trainingSets = readTrainingSets(settingsPath());
  meisterLearning = readMeisterLearning(settingsPath());
  startPos = s.startPos;
  showTransparent = s.showTransparent != 0;
  storedShowTransparent_ = s.showTransparent;
  registerCommands();
}

CKavantoDoc::~CKavantoDoc() {
  if (settingsSaved_) return;
  // An exception leaving a destructor would end the program through std::terminate, so anything
  // thrown is dropped here.
  try {
    if (const std::string problem = SaveSettings(); !problem.empty())
      std::fprintf(stderr, "kavanto: %s\n", problem.c_str());
  } catch (...) {
  }
}

std::string CKavantoDoc::SaveSettings() {
  settingsSaved_ = true;
  // Printing from the command line changes no setting; rewriting a file
  // that could not be read would lose what it holds.
  if (settingsUse_ == SettingsUse::readOnly || !settingsProblem_.empty()) return {};
  KavantoSettings s;
  s.boardSize = boardSize;
  s.gameType = static_cast<int>(chosenGameType());
  s.hellesHolz = storedFlag(hellesHolz, storedHellesHolz_);
  s.difLevel = difLevel;
  s.playAgressive = playAgressive;
  s.thinkMs = thinkMs;
  s.startPos = startPos;
  s.showTransparent = storedFlag(showTransparent, storedShowTransparent_);
  std::string problem = saveSettings(settingsPath(), s);
  if (problem.empty() && !SaveTraining())
    problem = withArguments(translate("Die Trainingswerte können nicht in „%1“ gespeichert werden. "
                                      "Die Änderungen dieses Laufs gehen verloren."),
                            {settingsPath().string()});
  return problem;
}

bool CKavantoDoc::SaveTraining() {
  if (settingsUse_ == SettingsUse::readOnly || !settingsProblem_.empty()) return true;
  return writeTrainingSets(settingsPath(), trainingSets) &&
         writeMeisterLearning(settingsPath(), meisterLearning);
}

// Game files are SGF. Saving with no game writes an empty board of
// boardSize; opening replaces the game in progress by the one read, or
// throws std::runtime_error with the reason and leaves everything as it was.
// Only a game opened counts as unchanged: a save may still fail to reach its file.
void CKavantoDoc::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    SgfWriteOptions options;
    if (currentGame) {
      // A game stopped with the training has no result to write.
      const bool over = !running && !abandoned;
      options.outcome =
          SgfOutcome{over, over ? winner : std::uint8_t(0), over && resigned != colour::empty};
      options.info = fullGameInfo();
      const FileExtras kept = keptExtras();
      const GameAnalysis analysed = analysis();
      options.rootExtras = kept.root + analysisProperty(analysed, analysed.positions.size());
      options.moveExtras = kept.moves;
      ar.out() << writeSgf(*currentGame, options);
    } else {
      ar.out() << writeSgf(game(boardSize, boardSize, 0), options);
    }
    return;
  }
  std::string text;
  char chunk[4096];
  while (ar.in().read(chunk, sizeof chunk) || ar.in().gcount() > 0) {
    text.append(chunk, static_cast<std::size_t>(ar.in().gcount()));
    if (text.size() > maxSgfFileSize) throw std::runtime_error(translate("die Datei ist zu groß"));
  }
  SgfRecord file;
  SgfGame read;
  std::string error;
  if (!parseSgf(text, file, error) || !restoreGame(file, read, error))
    throw std::runtime_error(error);
  const board& b = read.record->current();
  if (b.width() != b.height())
    throw std::runtime_error(translate("das Brett ist nicht quadratisch"));
  if (b.width() < smallestGameSize || b.width() > largestGameSize)
    throw std::runtime_error(withArguments(
        translate("die Brettgröße %1×%1 wird hier nicht unterstützt (%2×%2 bis %3×%3)"),
        {std::to_string(b.width()), std::to_string(smallestGameSize),
         std::to_string(largestGameSize)}));
  boardSize = b.width();
  previousBoard = b;
  lastMove = stone(colour::empty);
  previousMove = stone(colour::empty);
  captured = read.captured;
  winner = read.winner;
  resigned = read.resigned ? opponent(read.winner) : std::uint8_t(colour::empty);
  abandoned = false;
  // An empty board is a game too: other programs save a new game before its first move.
  currentGame = std::move(read.record);
  running = !read.over;
  if (movesPlayed(*currentGame) > 0) lastMove = currentGame->moves().back();
  beginGame();
  fileMoves_ = currentGame->moves();
  gameInfo = std::move(file.info);
  if (std::optional<GameAnalysis> analysed = takeAnalysisProperty(file.rootExtras)) {
    analysis_ = std::move(*analysed);
    analysedMoves_.assign(currentGame->moves().begin() + currentGame->setupMoves(),
                          currentGame->moves().end());
  }
  fileExtras_ = {std::move(file.rootExtras), std::move(file.moveExtras)};
  movesBeyondEnd_ = read.movesBeyondEnd;
  fileHoldsMore_ = read.movesBeyondEnd > 0 || file.variations;
  SetModifiedFlag(false);
  ++changes_;
  ++games_;
  UpdateAllViews(nullptr, hintAll);
}

bool CKavantoDoc::OnNewDocument() { return CDocument::OnNewDocument(); }

void CKavantoDoc::NewGame() {
  currentGame.reset();
  currentGame = newGameRecord(startPos, boardSize);
  boardSize = currentGame->current().width();
  // State first, so that a view painting at once shows no mark of the old game.
  running = true;
  captured.clear();
  resigned = colour::empty;
  abandoned = false;
  lastMove = stone(colour::empty);
  previousMove = stone(colour::empty);
  // The new game is not the file's: saving it must not overwrite that file.
  SetPathName({});
  beginGame();
  gameInfo.set("DT", today());
  // Nothing played yet: nothing to lose.
  SetModifiedFlag(false);
  ++changes_;
  ++games_;
  UpdateAllViews(nullptr, hintAll);
}

bool CKavantoDoc::NewGame(const NewGameChoice& choice) {
  if (!SaveModified()) return false;
  startPos = choice.startPos;
  if (startHasOwnSize(choice.startPos)) boardSize = newGameSize(choice.startPos, choice.size);
  difLevel = choice.level;
  // Training plays computer against computer only.
  if (choice.type != GameType::computerComputer) training = false;
  chooseGameType(choice.type);
  NewGame();
  return true;
}

std::uint8_t CKavantoDoc::HumanColor() const {
  if (!currentGame) return colour::empty;
  const std::uint8_t toMove = shownGame()->toMove();
  switch (gameType) {
    case GameType::humanHuman: return toMove;
    case GameType::humanComputer: return toMove == colour::black ? colour::black : colour::empty;
    case GameType::computerHuman: return toMove == colour::white ? colour::white : colour::empty;
    default: return colour::empty;
  }
}

void CKavantoDoc::ApplyMove(stone move) {
  if (!currentGame) return;
  const bool byPerson = HumanColor() != colour::empty;
  if (shown_ && !playOnFromShown()) return;
  // A game that is over takes no more moves; an undo reopens it.
  if (!running) return;
  previousBoard = currentGame->current();
  previousMove = lastMove;
  ++changes_;
  MoveOutcome outcome = currentGame->apply(move, &captured);
  if (isRefused(outcome)) {
    captured.clear();
  } else {
    SetModifiedFlag();
    personPlayed_ = personPlayed_ || byPerson;
    forgetTakenBack();
  }
  // The setup never counts as a pass: neither the first move of a game nor
  // the first after undoing to the setup can be a second pass.
  if (outcome == MoveOutcome::secondPass && movesPlayed(*currentGame) <= 1)
    outcome = MoveOutcome::none;
  lastMove = move;

  const bool over = endsGame(outcome);
  // The result first: views show it as they repaint.
  if (over) {
    running = false;
    winner = winnerOf(outcome, move.colour);
  }
  UpdateAllViews(nullptr, hintChanged);
  if (!over || training) return;
  showMessageBox(resultText(outcome == MoveOutcome::secondPass, winner, movesPlayed(*currentGame)),
                 translate("Spielende"), MessageOwner::mainWindow);
}

void CKavantoDoc::Pass() {
  if (HumanColor() != colour::empty) ApplyMove(stone(colour::empty));
}

void CKavantoDoc::Undo() {
  if (!currentGame || movesPlayed(*currentGame) <= 0) return;
  // The view repaints what differs from the board it showed; the last move
  // ringed on an earlier position may lie elsewhere: all of it then.
  previousBoard = shownGame()->current();
  const long repaint = shown_ ? hintAll : hintChanged;
  shown_.reset();
  const int n = movesPlayed(*currentGame) == 1 || gameType == GameType::humanHuman ? 1 : 2;
  const std::vector<stone>& moves = currentGame->moves();
  TakenBack taken{{moves.end() - n, moves.end()},
                  IsModified(),
                  running,
                  abandoned,
                  personPlayed_,
                  winner,
                  resigned,
                  captured,
                  lastMove};
  // A game on an empty board keeps no board before its first move.
  if (n == currentGame->nmoves()) {
    const board& b = currentGame->current();
    currentGame = std::make_unique<game>(b.width(), b.height(), 0);
  } else if (!currentGame->undo(n)) {
    return;
  }
  takenBack_.push_back(std::move(taken));
  ++changes_;
  // Taken back to the setup, nothing a person played is left.
  personPlayed_ = personPlayed_ && movesPlayed(*currentGame) > 0;
  lastMove = movesPlayed(*currentGame) > 0 ? currentGame->moves().back() : stone(colour::empty);
  previousMove = stone(colour::empty);
  running = true;
  captured.clear();
  resigned = colour::empty;
  abandoned = false;
  SetModifiedFlag();
  UpdateAllViews(nullptr, repaint);
}

void CKavantoDoc::Redo() {
  if (!currentGame || takenBack_.empty()) return;
  previousBoard = shownGame()->current();
  const long repaint = shown_ ? hintAll : hintChanged;
  shown_.reset();
  TakenBack taken = std::move(takenBack_.back());
  takenBack_.pop_back();
  // The moves were legal on this very record before the undo.
  for (const stone& move : taken.moves) currentGame->play(move);
  ++changes_;
  previousMove = lastMove;
  lastMove = taken.lastMove;
  running = taken.running;
  abandoned = taken.abandoned;
  personPlayed_ = taken.personPlayed;
  winner = taken.winner;
  resigned = taken.resigned;
  captured = std::move(taken.captured);
  SetModifiedFlag(taken.modified);
  UpdateAllViews(nullptr, repaint);
}

int CKavantoDoc::playedMoves() const { return currentGame ? movesPlayed(*currentGame) : 0; }

int CKavantoDoc::shownMove() const { return shown_ ? movesPlayed(*shown_) : playedMoves(); }

void CKavantoDoc::ShowMove(int move) {
  if (!currentGame) return;
  const int last = playedMoves();
  move = std::clamp(move, 0, last);
  if (move == shownMove()) return;
  shown_ = move == last ? nullptr : recordUpTo(*currentGame, move);
  UpdateAllViews(nullptr, hintAll);
}

stone CKavantoDoc::shownLastMove() const {
  if (!shown_) return lastMove;
  return movesPlayed(*shown_) > 0 ? shown_->moves().back() : stone(colour::empty);
}

bool CKavantoDoc::playOnFromShown() {
  const int dropped = currentGame->nmoves() - shown_->nmoves();
  Question q;
  q.text = withArguments(
      translatePlural("Von der gezeigten Stellung aus weiterspielen?\nDer Zug danach geht dabei "
                      "verloren.",
                      "Von der gezeigten Stellung aus weiterspielen?\nDie %1 Züge danach gehen "
                      "dabei verloren.",
                      dropped),
      {std::to_string(dropped)});
  q.caption = "Kavanto";
  q.answers = {translate("Weiterspielen"), translate("Abbrechen")};
  // Nothing is dropped unless the person says so.
  q.byDefault = 1;
  q.escape = 1;
  q.unattended = 1;
  if (askQuestion(q) != 0) return false;
  // The record shown is the game up to there.
  currentGame = std::move(shown_);
  forgetTakenBack();
  running = true;
  captured.clear();
  resigned = colour::empty;
  abandoned = false;
  lastMove = movesPlayed(*currentGame) > 0 ? currentGame->moves().back() : stone(colour::empty);
  previousMove = stone(colour::empty);
  ++changes_;
  SetModifiedFlag();
  return true;
}

void CKavantoDoc::Resign() {
  const std::uint8_t loser = HumanColor();
  if (!running || shown_ || loser == colour::empty) return;
  Question q;
  q.text = translate("Wollen Sie die Partie wirklich aufgeben?");
  q.caption = translate("Aufgabe");
  q.answers = {translate("Aufgeben"), translate("Weiterspielen")};
  q.byDefault = 1;  // a Return meant for the board must not end the game
  q.escape = 1;
  q.unattended = 1;
  if (askQuestion(q) != 0) return;
  running = false;
  winner = opponent(loser);
  resigned = loser;
  captured.clear();
  forgetTakenBack();
  SetModifiedFlag();
  personPlayed_ = true;
  ++changes_;
  UpdateAllViews(nullptr, hintChanged);
  if (training) return;
  showMessageBox(withArguments(translate("%1 gibt auf. %2 hat gewonnen."),
                               {colourName(loser), colourName(winner)}),
                 translate("Spielende"), MessageOwner::mainWindow);
}

void CKavantoDoc::beginGame() {
  shown_.reset();
  forgetTakenBack();
  if (nextGameType_) gameType = *nextGameType_;
  nextGameType_.reset();
  personPlayed_ = false;
  fileMoves_.clear();
  gameInfo = {};
  fileExtras_ = {};
  fileHoldsMore_ = false;
  movesBeyondEnd_ = 0;
  analysis_ = {};
  analysedMoves_.clear();
}

GameAnalysis CKavantoDoc::analysis() const {
  if (!currentGame || analysis_.positions.empty()) return {};
  // Position k stands while the first k moves are those analysed.
  const std::vector<stone>& moves = currentGame->moves();
  const std::size_t setup = std::size_t(currentGame->setupMoves());
  std::size_t same = 0;
  while (same < analysedMoves_.size() && setup + same < moves.size() &&
         moves[setup + same] == analysedMoves_[same])
    ++same;
  GameAnalysis kept = analysis_;
  kept.positions.resize(std::min(kept.positions.size(), same + 1));
  return kept;
}

void CKavantoDoc::SetAnalysis(GameAnalysis analysis) {
  if (!currentGame) return;
  analysis_ = std::move(analysis);
  analysedMoves_.assign(currentGame->moves().begin() + currentGame->setupMoves(),
                        currentGame->moves().end());
  SetModifiedFlag();
  UpdateAllViews(nullptr, hintAll);
}

GameInfo CKavantoDoc::fullGameInfo() const {
  GameInfo info = gameInfo;
  const bool blackComputer =
      gameType == GameType::computerHuman || gameType == GameType::computerComputer;
  const bool whiteComputer =
      gameType == GameType::humanComputer || gameType == GameType::computerComputer;
  if (info.get("PB").empty() && blackComputer) info.set("PB", computerName(difLevel, thinkMs));
  if (info.get("PW").empty() && whiteComputer) info.set("PW", computerName(difLevel, thinkMs));
  if (currentGame && !running && !abandoned) {
    const char* result = winner == colour::black ? "B+" : winner == colour::white ? "W+" : "0";
    info.set("RE", std::string(result) + (resigned != colour::empty ? "R" : ""));
  }
  return info;
}

CKavantoDoc::FileExtras CKavantoDoc::keptExtras() const {
  if (!currentGame) return {};
  // A move's properties belong to it only while the game still holds the file's moves up to it.
  const std::vector<stone>& moves = currentGame->moves();
  const std::size_t first = static_cast<std::size_t>(currentGame->setupMoves());
  std::size_t same = 0;
  while (first + same < moves.size() && first + same < fileMoves_.size() &&
         same < fileExtras_.moves.size() && moves[first + same] == fileMoves_[first + same])
    ++same;
  return {fileExtras_.root, {fileExtras_.moves.begin(), fileExtras_.moves.begin() + long(same)}};
}

bool CKavantoDoc::personsGame() const {
  return personPlayed_ && currentGame && movesPlayed(*currentGame) > 0;
}

bool CKavantoDoc::dropsFileMoves() const {
  if (GetPathName().empty() || !currentGame) return false;
  const std::vector<stone>& moves = currentGame->moves();
  return moves.size() < fileMoves_.size() ||
         !std::equal(fileMoves_.begin(), fileMoves_.end(), moves.begin());
}

void CKavantoDoc::chooseGameType(GameType type) {
  const bool waited = gameTypeWaits();
  if (!personsGame()) gameType = type;
  if (type == gameType)
    nextGameType_.reset();
  else
    nextGameType_ = type;
  // The status bar says that the type waits.
  if (gameTypeWaits() != waited) UpdateAllViews(nullptr, hintAll);
}

void CKavantoDoc::EditGameInfo(GameInfo info) {
  if (info == gameInfo) return;
  gameInfo = std::move(info);
  personPlayed_ = true;
  SetModifiedFlag();
}

void CKavantoDoc::Saved(std::string path) {
  SetPathName(std::move(path));
  SetModifiedFlag(false);
  fileMoves_ = currentGame ? currentGame->moves() : std::vector<stone>{};
  fileHoldsMore_ = false;
  movesBeyondEnd_ = 0;
  fileExtras_ = keptExtras();
}

bool CKavantoDoc::SaveModified() {
  // The computer's moves come again at will, and a game taken back to its
  // setup holds nothing: only a person's play or a file's moves are lost.
  const bool drops = dropsFileMoves();
  if (!IsModified() || !currentGame || movesPlayed(*currentGame) <= 0 || !(personsGame() || drops))
    return true;
  enum { save, discard, cancel };
  const std::string& path = GetPathName();
  const std::string name =
      path.empty() ? translate("Unbenannt") : path.substr(path.find_last_of('/') + 1);
  Question q;
  q.text = withArguments(
      drops ? translate("Die Partie „%1“ wurde geändert.\nBeim Speichern gehen Züge verloren, die "
                        "nur in der Datei stehen.\nMöchten Sie die Änderungen trotzdem speichern?")
            : translate("Die Partie „%1“ wurde geändert.\nMöchten Sie die Änderungen speichern?"),
      {name});
  q.caption = "Kavanto";
  q.answers = {translate("Speichern"), translate("Verwerfen"), translate("Abbrechen")};
  q.byDefault = drops ? cancel : save;
  q.escape = cancel;
  // Nobody to ask (no dialogs): the program goes on as it would without
  // the question; the text on standard error says what was dropped.
  q.unattended = discard;
  switch (askQuestion(q)) {
    case save: return saveGame && saveGame();
    case discard: return true;
    default: return false;
  }
}

void CKavantoDoc::registerCommands() {
  CommandTable& t = commands_;
  t.add(cmd::newGame, [this] {
    if (SaveModified()) NewGame();
  });
  t.add(
      cmd::pass, [this] { Pass(); },
      [this](CommandState& s) { s.enabled = takesMoves() && HumanColor() != colour::empty; });
  t.add(
      cmd::resign, [this] { Resign(); },
      [this](CommandState& s) { s.enabled = running && !shown_ && HumanColor() != colour::empty; });
  // Training's game is the computer's to play: no taking back while it runs.
  t.add(
      cmd::undoMove, [this] { Undo(); },
      [this](CommandState& s) {
        s.enabled = !training && currentGame && movesPlayed(*currentGame) > 0;
      });
  t.add(
      cmd::redoMove, [this] { Redo(); },
      [this](CommandState& s) { s.enabled = !training && canRedo(); });
  // Training's games come and go too fast to look at.
  const auto stepRule = [this](bool back) {
    return [this, back](CommandState& s) {
      s.enabled = !training && (back ? shownMove() > 0 : shown_ != nullptr);
    };
  };
  t.add(
      cmd::showFirstMove, [this] { ShowMove(0); }, stepRule(true));
  t.add(
      cmd::showPreviousMove, [this] { ShowMove(shownMove() - 1); }, stepRule(true));
  t.add(
      cmd::showNextMove, [this] { ShowMove(shownMove() + 1); }, stepRule(false));
  t.add(
      cmd::showLastMove, [this] { ShowMove(playedMoves()); }, stepRule(false));

  // Choosing a side for a human ends training, and the training panel
  // goes; computer against computer leaves it as it is.
  const std::pair<int, GameType> types[] = {{cmd::computerVsComputer, GameType::computerComputer},
                                            {cmd::computerVsHuman, GameType::computerHuman},
                                            {cmd::humanVsComputer, GameType::humanComputer},
                                            {cmd::humanVsHuman, GameType::humanHuman}};
  for (const auto& [id, value] : types)
    t.add(
        id,
        [this, type = value] {
          chooseGameType(type);
          if (type == GameType::computerComputer || !training) return;
          training = false;
          UpdateAllViews(nullptr, hintAll);
        },
        [this, type = value](CommandState& s) { s.checked = chosenGameType() == type; });

  // Switched off, training stops its game, without a result: no tick plays
  // it on, and the next game is again between computers.
  t.add(
      cmd::autoTraining,
      [this] {
        // Training would play a person's game on and then replace it: it
        // asks about that game and starts with a new one.
        const bool replaces = !training && personsGame();
        if (replaces && !SaveModified()) return;
        training = !training;
        // Training plays on at once, from the game's own position.
        shown_.reset();
        nextGameType_.reset();
        gameType = GameType::computerComputer;
        winner = colour::empty;
        if (!training && running) {
          forgetTakenBack();
          running = false;
          abandoned = true;
          trainingTally.inTraining = false;
          ++changes_;
        }
        if (replaces) NewGame();
        UpdateAllViews(nullptr, hintAll);
      },
      [this](CommandState& s) { s.checked = training; });

  t.add(cmd::resetTraining, [this] {
    trainingSets = TrainingSets{};
    // The curve measured sets that are gone.
    meisterLearning = MeisterLearning{meisterLearning.running, 0, 0, 0, {}};
    UpdateAllViews(nullptr, hintAll);
  });

  for (int value = 0; value < int(std::size(cmd::levelCommands)); ++value)
    t.add(
        cmd::levelCommands[value], [this, level = value] { difLevel = level; },
        [this, level = value](CommandState& s) { s.checked = difLevel == level; });

  const std::pair<int, int> thinkTimes[] = {{cmd::thinkTime100, 100},
                                            {cmd::thinkTime250, 250},
                                            {cmd::thinkTime1000, 1000},
                                            {cmd::thinkTime5000, 5000}};
  for (const auto& [id, value] : thinkTimes)
    t.add(
        id, [this, ms = value] { thinkMs = ms; },
        [this, ms = value](CommandState& s) { s.checked = thinkMs == ms; });

  t.add(
      cmd::aggressive, [this] { playAgressive = 1; },
      [this](CommandState& s) { s.checked = playAgressive != 0; });
  t.add(
      cmd::defensive, [this] { playAgressive = 0; },
      [this](CommandState& s) { s.checked = playAgressive == 0; });

  const std::pair<int, int> positions[] = {
      {cmd::startPosition1, 1}, {cmd::startPosition2, 2}, {cmd::startPosition3, 3}};
  for (const auto& [id, value] : positions)
    t.add(
        id, [this, pos = value] { startPos = pos; },
        [this, pos = value](CommandState& s) { s.checked = startPos == pos; });

  t.add(
      cmd::lightWood,
      [this] {
        hellesHolz = true;
        storedHellesHolz_ = 1;
        UpdateAllViews(nullptr, hintAll);
      },
      [this](CommandState& s) { s.checked = hellesHolz; });
  t.add(
      cmd::darkWood,
      [this] {
        hellesHolz = false;
        storedHellesHolz_ = 0;
        UpdateAllViews(nullptr, hintAll);
      },
      [this](CommandState& s) { s.checked = !hellesHolz; });
  t.add(
      cmd::showPreview,
      [this] {
        showTransparent = !showTransparent;
        storedShowTransparent_ = showTransparent ? 1 : 0;
        UpdateAllViews(nullptr, hintPreview);
      },
      [this](CommandState& s) { s.checked = showTransparent; });
}
