#pragma once

#include <span>
#include <string_view>

// Ids of the game commands. They share one 16-bit number space with the
// window's own commands: menu, toolbar, accelerators and the string table
// all use these numbers.
namespace cmd {
enum : int {
  computerVsComputer = 32771,
  computerVsHuman = 32772,  // computer black, human white
  humanVsComputer = 32773,  // human black, computer white
  humanVsHuman = 32774,
  suggestMove = 32775,      // the view's: the hint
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
  manualTraining = 32788,   // no handler: always greyed
  autoTraining = 32789,
  startPosition1 = 32790,
  startPosition2 = 32791,
  startPosition3 = 32792,
  pass = 32797,
  showPreview = 32799,
  levelMaster = 32800,
  thinkTime100 = 32801,     // "Bedenkzeit" of the searching level
  thinkTime250 = 32802,
  thinkTime1000 = 32803,
  thinkTime5000 = 32804,
  resetTraining = 32805,    // the searching level's training sets back to their start
  showCoordinates = 32810,  // the view's: letters and numbers around the board
};
}  // namespace cmd

// A game command's menu text (with "\t" before its accelerator text) and its
// status-bar prompt (empty when it has none). UTF-8.
struct GameCommandText {
  int id;
  std::string_view menuText;
  std::string_view prompt;
};

// Every game command, in menu order: "Spiel", then "Level", then "Ansicht".
std::span<const GameCommandText> gameCommandTexts();
// The entry for id, or null when id is no game command.
const GameCommandText* gameCommandText(int id);

// The string table: status-bar prompts (a line break separates the prompt
// from the tool tip), document string 128, the window title, the idle
// message and the status indicators. Empty for an id without a string.
std::string_view stringResource(int id);
