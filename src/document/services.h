#pragma once

#include <string>
#include <vector>

// Message boxes, cursors and the end of the program, as the toolkit-free
// code asks for them. The GUI installs implementations at start-up; tests
// install recorders. Installed per thread, like the computer player's
// program-wide values.

// Which window owns a message box (and so is blocked while it is open).
enum class MessageOwner {
  none,        // no window yet, or none fits
  mainWindow,  // the application's main window
  view,        // the board view
};

// A modal box with a text, a caption and one OK button. show() returns once
// the box is closed; timer ticks may arrive meanwhile.
class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  virtual void show(const std::string& text, const std::string& caption, MessageOwner owner) = 0;
};

// null restores the default, which writes "caption: text" to standard error.
void setMessageBoxService(MessageBoxService* service);
MessageBoxService* messageBoxService();  // the installed one, or null
// Shows the box through the installed service (or the default).
void showMessageBox(const std::string& text, const std::string& caption,
                    MessageOwner owner = MessageOwner::mainWindow);

// A modal box that asks: a text, a caption and one button per answer, in
// order. The answer is the index of the button pressed.
struct Question {
  std::string text;
  std::string caption;
  std::vector<std::string> answers;
  int byDefault = 0;   // the answer the Return key gives
  int escape = 0;      // the answer when the box is closed without a button
  int unattended = 0;  // the answer when there is nobody to ask
  MessageOwner owner = MessageOwner::mainWindow;
};

class QuestionService {
 public:
  virtual ~QuestionService() = default;
  virtual int ask(const Question& question) = 0;
};

// null restores the default, which writes "caption: text" to standard error
// and gives the unattended answer.
void setQuestionService(QuestionService* service);
QuestionService* questionService();
int askQuestion(const Question& question);

// The system's standard cursor shapes the program sets directly.
enum class CursorShape {
  arrow,
  wait,        // while the computer thinks
  notAllowed,  // over a point where the human may not play
};

class CursorService {
 public:
  virtual ~CursorService() = default;
  virtual void setCursor(CursorShape shape) = 0;
};

// null restores the default, which does nothing.
void setCursorService(CursorService* service);
CursorService* cursorService();
void setCursor(CursorShape shape);

// Ends the program with an exit code. The GUI ends it once control is back
// in its event loop and no modal box is open, so that a box shown just
// before the request stays until it is answered.
class QuitService {
 public:
  virtual ~QuitService() = default;
  virtual void quit(int exitCode) = 0;
};

// null restores the default, which does nothing: without an event loop
// there is nothing to end in order, and ending the process on the spot
// would skip what its owner still has to do (saving the settings, say).
void setQuitService(QuitService* service);
QuitService* quitService();
void requestQuit(int exitCode);
