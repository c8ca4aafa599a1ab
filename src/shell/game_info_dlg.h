#pragma once

#include <QDialog>

#include <string>
#include <utility>
#include <vector>

#include "record/game_info.h"

class QLineEdit;

// "Spielinformationen": the players, the date, the result, the game's name,
// the event, the place and a comment, as the game file keeps them.
class CGameInfoDlg : public QDialog {
 public:
  // shown: what the fields start with (the document's full information).
  CGameInfoDlg(const GameInfo& shown, QWidget* parent);
  // The information with the fields' texts, from `kept` (what the document
  // holds itself); a field left as it was shown changes nothing.
  GameInfo edited(const GameInfo& kept) const;

 private:
  GameInfo shown_;
  std::vector<std::pair<const char*, QLineEdit*>> fields_;  // the identifier and its field
};
