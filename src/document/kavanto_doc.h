#pragma once

#include <string>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "board/board.h"
#include "document/command_table.h"
#include "document/document.h"
#include "player/meister_learning.h"
#include "document/settings_file.h"
#include "board/game.h"
#include "board/stone.h"
#include "board/stones.h"
#include "player/game_analysis.h"
#include "record/game_info.h"

// Who plays which colour; the side named first plays black. The numbers are
// those of the settings file. The type keeps any other number read from it
// unchanged: such a type gives neither side to a human nor to the computer.
enum class GameType : int {
  humanHuman = 0,        // "Mensch gegen Mensch"
  humanComputer = 1,     // "Mensch gegen Computer"
  computerHuman = 2,     // "Computer gegen Mensch"
  computerComputer = 3,  // "Computer gegen Computer"
};

// The single document: the game in progress, the settings that shape play
// and display, and what the view needs to repaint only what changed. Every
// move enters the game through ApplyMove. Construction reads the settings
// file, destruction writes it (settings_file.h says where it lives).
class CKavantoDoc : public CDocument {
 public:
  // Hints passed to UpdateAllViews: hintAll when anything shown may have
  // changed (a new game or board size, the wood, the training panel),
  // hintChanged for the points of a move or an undo, hintPreview when the
  // preview was switched on or off.
  enum : long { hintAll = 0, hintChanged = 1, hintPreview = 2 };

  // readOnly: the settings file is read but never written (printing from
  // the command line changes no setting).
  enum class SettingsUse { readAndWrite, readOnly };
  explicit CKavantoDoc(SettingsUse use = SettingsUse::readAndWrite);
  ~CKavantoDoc() override;

  // Why the settings file could not be read (the document then runs on the
  // defaults and leaves the file as it is), or empty.
  const std::string& settingsProblem() const { return settingsProblem_; }
  // Writes the settings now instead of at destruction; why that failed, or
  // empty. Nothing to say when the file could not be read: it stays as it
  // is, as settingsProblem has said already. Destruction writes only when
  // this was not called; a failure then goes to standard error.
  std::string SaveSettings();
  // Writes the training sets and the learning's state alone, as SaveSettings
  // does, so that a learning round outlives a program that never exits
  // cleanly. False when they cannot be written.
  bool SaveTraining();

  // Saves the game as SGF; opening replaces it by the game read, or throws
  // std::runtime_error and leaves everything as it was. A game opened is
  // unmodified; saving leaves the flag to the caller, who knows whether the
  // file was written.
  void Serialize(CArchive& ar) override;
  // Does not start a game.
  bool OnNewDocument() override;

  // Lines per side; set by NewGame to the start position's size, or kept
  // (within the sizes a game may have) for an empty board or the cross-cut.
  // Read from the settings before that (at least 1).
  int boardSize;
  bool hellesHolz;        // light wood, else dark
  GameType gameType;
  bool running = false;   // while a game is in progress
  // 2 or 3: 9 x 9 positions; emptyBoardStart, crossCutStart
  // (record/start_position.h) on boardSize; anything else the 10 x 10 cross-cut.
  int startPos;
  bool training = false;  // automatic training on: no end-of-game box
  bool showTransparent;   // preview the human's next stone
  // How the computer plays (the Level menu): 0 "Sehr einfach" .. 3 "Schwer",
  // and non-zero for "Aggressiv". Kept as the settings file has them.
  int difLevel = 0;
  int playAgressive = 0;
  // The searching level's thinking time per move ("Bedenkzeit"), in milliseconds.
  int thinkMs = defaultThinkMs;
  // The searching level's training sets, kept in the settings file; training
  // at levels 0 to 3 leaves them alone.
  TrainingSets trainingSets;
  // The sets beside the board while training: the ones training at levels 0
  // to 3 changes, from the start values at every program start and never
  // saved; a copy of trainingSets once the searching level trains.
  TrainingSets shownSets;
  TrainingTally trainingTally;  // since the program started
  MeisterLearning meisterLearning;  // the searching level's learning in the window
  // Who won the last game: black or white, empty after two passes. Set to
  // empty when training is switched on or off. Meaningless before a game ends.
  std::uint8_t winner = colour::empty;
  std::unique_ptr<game> currentGame;  // null until the first NewGame
  board previousBoard;                // current board before the last move or undo
  stone lastMove{colour::empty};              // all zero: none
  stone previousMove{colour::empty};          // the move before lastMove; all zero: none
  stones captured;  // removed by the last move; non-empty only when it ended the game
  // The game information as the file gave it or the player edited it
  // ("Spielinformationen"); a new game starts with its date.
  GameInfo gameInfo;
  // gameInfo with what the document knows itself: the computer's sides
  // (level and thinking time) where no name is given, the result of a
  // game that is over. What a save writes and the dialog shows.
  GameInfo fullGameInfo() const;
  // The player's edit of the game information: a change a person made,
  // asked about before it is lost like a move of theirs.
  void EditGameInfo(GameInfo info);
  // The moves the opened file holds after the capture that ended the game
  // (an ordinary game of Go goes on); they are not on the board.
  int movesBeyondEnd() const { return movesBeyondEnd_; }
  // Saving over the opened file would lose what it holds beyond the game
  // shown (moves after its end, variations): "Speichern" asks for a name.
  bool fileHoldsMore() const { return fileHoldsMore_; }
  // The side that resigned the game that is over; empty when it ended otherwise.
  std::uint8_t resigned = colour::empty;
  // The game was ended by switching training off: it has no result.
  bool abandoned = false;

  // The game type the menu shows and the settings file keeps. One chosen
  // while the game holds a move a person played waits for the next game (a
  // new one, or a file opened): the computer never takes over a person's
  // game. gameType is the type of the game in the window.
  GameType chosenGameType() const { return nextGameType_.value_or(gameType); }
  bool gameTypeWaits() const { return nextGameType_.has_value(); }

  // Starts a game from startPos, untitled, and asks for a full repaint.
  void NewGame();
  // What "Neues Spiel …" chooses: the start (startPos's values), the board
  // side for the starts that take one, who plays which colour, the level.
  struct NewGameChoice {
    int startPos = 1;
    int size = 9;
    GameType type = GameType::humanComputer;
    int level = 0;
  };
  // Makes the choice the current one (Ctrl+N starts the same again) and
  // starts the game, after asking about the game in progress as a new game
  // does; false when the player kept that game.
  bool NewGame(const NewGameChoice& choice);
  // The colour a human may play now, or empty (no game, or the computer is
  // to move). Ignores running.
  std::uint8_t HumanColor() const;
  // Plays the move (a pass is all zero) and ends the game on a capture or a
  // second consecutive pass, announcing the result unless training. A move
  // the game refuses changes nothing and captures nothing; a game that is
  // over (not running) takes no move at all.
  void ApplyMove(stone move);
  // A pass for the human to move; nothing when no human is to move.
  void Pass();
  // Takes back one move (two against the computer) and reopens the game;
  // shown, an earlier position gives way to the game's last.
  void Undo();
  // "Wiederholen": plays again what the last undo took back and restores
  // the game as it was before it, result and modified flag included. Any
  // other change of the game forgets what was taken back.
  void Redo();
  bool canRedo() const { return !takenBack_.empty(); }
  // "Aufgabe": after the human confirms, the game ends as a win for the
  // opponent of the human to move. Nothing when no human is to move.
  void Resign();

  // Stepping through the game: the board may show an earlier position
  // without changing the game. The position on the board: the game's own,
  // or a copy of the record that ends at the earlier position shown. Null
  // without a game.
  const game* shownGame() const { return shown_ ? shown_.get() : currentGame.get(); }
  bool showsEarlierPosition() const { return shown_ != nullptr; }
  // Moves played after the setup, in the game and up to the position shown.
  int playedMoves() const;
  int shownMove() const;
  // Shows the position after that many moves (clamped to the game); the
  // last one follows the game again as it goes on. Neither the game, its
  // change count nor its modified flag changes.
  void ShowMove(int move);
  // The last move of the position shown, as lastMove is of the game's.
  stone shownLastMove() const;
  // A move may be played on the board: the game runs, or an earlier
  // position of it is shown, from which the game may go on.
  bool takesMoves() const { return currentGame && (running || shown_); }

  // "Partie analysieren": the analysis of the game, saved in its file and
  // read back with it. Only its positions whose moves are still the game's.
  GameAnalysis analysis() const;
  // An analysis of the game as it stands now: marks the game changed, so
  // that it may be saved with it.
  void SetAnalysis(GameAnalysis analysis);

  // Counts every change of the game: a new game, a move, an undo, a file
  // opened. Equal counts mean the same game in the same position.
  std::uint64_t changes() const { return changes_; }
  // Counts the games the document has held: a new game, a file opened.
  std::uint64_t games() const { return games_; }

  // Before the game is replaced (a new game, a file opened, training) or
  // the window closes: a game changed since it was last saved or opened asks
  // "Speichern / Verwerfen / Abbrechen". True when the caller may go on.
  // Only a game with moves asks, and only when a person played in it or it
  // no longer holds all moves of its file; then "Abbrechen" is the default.
  bool SaveModified();
  // The game has been written to path: it is unmodified and that file's game.
  void Saved(std::string path);
  // How the window saves the game, asking for a name when it has none;
  // true when it was saved. Unset: "Speichern" saves nothing and stops.
  std::function<bool()> saveGame;

  // The game commands with their update rules, keyed by the ids of
  // command_ids.h. The greyed commands (no handler) are not in it.
  const CommandTable& commands() const { return commands_; }

 private:
  void registerCommands();
  void chooseGameType(GameType type);
  // The game holds a move, and a person played a move, a pass or resigned in it.
  bool personsGame() const;
  // Saving would lose moves of the file the game came from.
  bool dropsFileMoves() const;
  // A new game or a file opened: a waiting game type takes over.
  void beginGame();
  // A person's move on an earlier position: after the question, the moves
  // after it are dropped and the game goes on from there. False when the
  // person keeps them.
  bool playOnFromShown();
  // The game is no longer the one shown before the last undo.
  void forgetTakenBack() { takenBack_.clear(); }

  // What one undo took back, to be put back as it was.
  struct TakenBack {
    std::vector<stone> moves;
    bool modified = false;
    bool running = false;
    bool abandoned = false;
    bool personPlayed = false;
    std::uint8_t winner = colour::empty;
    std::uint8_t resigned = colour::empty;
    stones captured;
    stone lastMove{colour::empty};
  };
  std::vector<TakenBack> takenBack_;  // the newest last
  std::unique_ptr<game> shown_;       // null while the game's own position is shown
  // Properties of the opened file that the game does not use, kept to be written back.
  struct FileExtras {
    std::string root;
    std::vector<std::string> moves;  // one for each move after the setup
  };
  // Those that still fit the game: each move's only while the moves up to it are the file's.
  FileExtras keptExtras() const;

  GameAnalysis analysis_;
  std::vector<stone> analysedMoves_;  // the game's moves after the setup when analysed
  CommandTable commands_;
  SettingsUse settingsUse_;
  std::uint64_t changes_ = 0;
  std::uint64_t games_ = 0;
  std::optional<GameType> nextGameType_;
  bool personPlayed_ = false;
  std::vector<stone> fileMoves_;  // the game as its file holds it
  FileExtras fileExtras_;
  int movesBeyondEnd_ = 0;
  bool fileHoldsMore_ = false;
  // hellesHolz and showTransparent as the settings file is to hold them. A
  // number other than 0 or 1 read from the file goes back unchanged while the
  // flag still means what it did and no command has set it.
  int storedHellesHolz_ = 1;
  int storedShowTransparent_ = 1;
  std::string settingsProblem_;
  bool settingsSaved_ = false;
};
