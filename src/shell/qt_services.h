#pragma once

#include <QPointer>
#include <QWidget>

#include "document/services.h"

// Message boxes, cursors and the end of the program on Qt, for the
// toolkit-free code: boxes are modal, with one OK button, owned by the
// window the caller names. Questions get one button per answer.
// Without dialogs (for scripts and tests that cannot answer a box) each
// message goes to standard error as "caption: text" instead.
class QtMessageBoxService : public MessageBoxService, public QuestionService {
 public:
  void setMainWindow(QWidget* w) { main_ = w; }
  void setView(QWidget* w) { view_ = w; }
  void setDialogs(bool dialogs) { dialogs_ = dialogs; }
  void show(const std::string& text, const std::string& caption, MessageOwner owner) override;
  // Without dialogs the question goes to standard error and gets its
  // unattended answer.
  int ask(const Question& question) override;
  QWidget* ownerWidget(MessageOwner owner) const;
  // How many messages have been shown so far.
  int shown() const { return shown_; }

 private:
  QPointer<QWidget> main_;
  QPointer<QWidget> view_;
  bool dialogs_ = true;
  int shown_ = 0;
};

// The system's cursors, all of them the board view's (the menus and bars
// keep their own, as they answer while the computer thinks): the wait
// cursor is the busy pointer over the board.
class QtCursorService : public CursorService {
 public:
  void setView(QWidget* w) { view_ = w; }
  void setCursor(CursorShape shape) override;

 private:
  QPointer<QWidget> view_;
};

// Ends the program through postQuit, so that a box still open at the
// request is answered first.
class QtQuitService : public QuitService {
 public:
  void quit(int exitCode) override;
};

// Installs the services (the quit service is the module's own) and, with
// dialogs, the fatal error box (without, the report's own text on standard
// error is all there is).
void installQtServices(QtMessageBoxService* boxes, QtCursorService* cursors, bool dialogs);
void uninstallQtServices();

// True unless the environment asks for no dialogs (KAVANTO_NO_DIALOGS set
// to anything but empty or 0).
bool dialogsWanted();
