#pragma once

#include <QDialog>

// The "Info über Kavanto" box: icon, name and version, one OK button.
class CAboutDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CAboutDlg(QWidget* parent = nullptr);
};
