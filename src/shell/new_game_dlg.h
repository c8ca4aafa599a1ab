#pragma once

#include <QDialog>

#include "document/kavanto_doc.h"

class QComboBox;

// "Neues Spiel …": the board and its start (the three start positions, an
// empty board or the cross-cut on the sizes offered), who plays which colour
// and the level, set to the current choice.
class CNewGameDlg : public QDialog {
 public:
  CNewGameDlg(const CKavantoDoc& doc, QWidget* parent);
  CKavantoDoc::NewGameChoice choice() const;

 private:
  void startChanged();

  QComboBox* start_;
  QComboBox* size_;
  QComboBox* players_;
  QComboBox* level_;
};
