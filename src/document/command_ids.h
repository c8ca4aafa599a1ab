#pragma once

// Ids of every command and of the window's strings, in one 16-bit number
// space: menu, toolbar, keys and the string table all speak these numbers.
// The window's ids keep the framework's traditional values, which name the
// toolbar and the status bar in the saved window layout.
namespace cmd {
enum : int {
  // The game's commands.
  computerVsComputer = 32771,
  computerVsHuman = 32772,  // computer black, human white
  humanVsComputer = 32773,  // human black, computer white
  humanVsHuman = 32774,
  suggestMove = 32775,  // the view's: the hint
  undoMove = 32776,
  newGame = 32777,
  resign = 32778,
  lightWood = 32779,
  darkWood = 32780,
  levelVeryEasy = 32781,
  levelEasy = 32782,
  levelMedium = 32783,
  levelHard = 32784,
  aggressive = 32785,
  defensive = 32786,
  manualTraining = 32788,  // no handler: always greyed
  autoTraining = 32789,
  startPosition1 = 32790,
  startPosition2 = 32791,
  startPosition3 = 32792,
  pass = 32797,
  showPreview = 32799,
  levelMaster = 32800,
  thinkTime100 = 32801,  // "Bedenkzeit" of the searching level
  thinkTime250 = 32802,
  thinkTime1000 = 32803,
  thinkTime5000 = 32804,
  resetTraining = 32805,    // the searching level's training sets back to their start
  showCoordinates = 32810,  // the view's: letters and numbers around the board
  showMoveNumbers = 32811,  // the view's: each stone's move number on it
  redoMove = 32812,         // "Wiederholen" after "Zug zurücknehmen"
  showFirstMove = 32813,    // stepping through the game: its start position
  showPreviousMove = 32814,
  showNextMove = 32815,
  showLastMove = 32816,  // the game's own position again
  exportPdf = 32820,        // the printed record into a PDF file
  printOnWood = 32821,      // the printed board on the wood instead of white paper
  newGameChoice = 32822,    // "Neues Spiel…": board, start, sides and level, then a new game
  gameInformation = 32823,  // "Spielinformationen…": players, date, result and the like
  analyseGame = 32824,      // "Partie analysieren…": Meister reads every position of the game
  languageOfSystem = 32830,  // the texts' language as the user's environment asks
  languageGerman = 32831,
  languageEnglish = 32832,

  // The window's commands and strings.
  documentStrings = 128,
  appTitle = 57344,
  idleMessage = 57345,
  fileNew = 57600,
  fileOpen = 57601,
  fileClose = 57602,
  fileSave = 57603,
  fileSaveAs = 57604,
  filePageSetup = 57605,
  filePrintSetup = 57606,
  filePrint = 57607,
  filePrintDirect = 57608,
  filePrintPreview = 57609,
  fileMru1 = 57616,  // 57616..57631 are recent-file slots; four are used
  editClear = 57632,
  editClearAll = 57633,
  editCopy = 57634,
  editCut = 57635,
  editFind = 57636,
  editPaste = 57637,
  editRepeat = 57640,
  editReplace = 57641,
  editSelectAll = 57642,
  editUndo = 57643,
  editRedo = 57644,
  windowSplit = 57653,
  appAbout = 57664,
  appExit = 57665,
  helpRules = 57666,
  nextPane = 57680,
  prevPane = 57681,
  viewToolbar = 59392,
  viewStatusBar = 59393,
  viewReasons = 59420,   // the "Begründung" panel
  viewMoveList = 59421,  // the "Partieverlauf" panel
};
// The Level menu's commands by the document's difLevel.
constexpr int levelCommands[] = {levelVeryEasy, levelEasy, levelMedium, levelHard, levelMaster};
constexpr int recentFileCount = 4;
constexpr int recentFileSlots = 16;  // the ids fileMru1 .. fileMru1 + 15
}  // namespace cmd
