/*
 * Keeps one installed service of each kind per thread and forwards message boxes, questions,
 * cursor changes and quit requests to it. The setters store a bare pointer and take no ownership,
 * so the installer must keep the object alive until it is replaced or reset to null. With nothing
 * installed, texts go to standard error, and cursor and quit requests do nothing.
 */
#include "document/services.h"

#include <cstdio>

namespace {
// A new thread starts with null here, whatever other threads have installed.
thread_local MessageBoxService* messages = nullptr;
thread_local CursorService* cursors = nullptr;
thread_local QuitService* quitter = nullptr;
thread_local QuestionService* questions = nullptr;
}  // namespace

void setMessageBoxService(MessageBoxService* service) { messages = service; }
MessageBoxService* messageBoxService() { return messages; }

void showMessageBox(const std::string& text, const std::string& caption, MessageOwner owner) {
  if (messages) {
    messages->show(text, caption, owner);
    return;
  }
  // Without a window the text must still reach the user.
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

void setQuestionService(QuestionService* service) { questions = service; }
QuestionService* questionService() { return questions; }

int askQuestion(const Question& question) {
  if (questions) return questions->ask(question);
  std::fprintf(stderr, "%s: %s\n", question.caption.c_str(), question.text.c_str());
  return question.unattended;
}

void setCursorService(CursorService* service) { cursors = service; }
CursorService* cursorService() { return cursors; }

void setCursor(CursorShape shape) {
  if (cursors) cursors->setCursor(shape);
}

void setQuitService(QuitService* service) { quitter = service; }
QuitService* quitService() { return quitter; }

void requestQuit(int exitCode) {
  if (quitter) quitter->quit(exitCode);
}
