/*
 * Puts the toolkit-free code's message, question, cursor and quit services onto Qt widgets.
 * installQtServices hands the caller's objects to the service setters, and the fatal error hook, a
 * plain function, reaches the same message box object through a file-level pointer. Both box calls
 * block until answered, or print to standard error when dialogs are off. The pointers to boxes and
 * cursors are not owned here, so they have to outlive the installation, which uninstallQtServices
 * ends.
 */
#include "shell/qt_services.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

#include "base/fatal_error.h"
#include "shell/post_quit.h"

namespace {

// Set only when installing with dialogs; null makes fatalErrorBox do nothing.
QtMessageBoxService* installedBoxes = nullptr;
QtQuitService quitter;

void fatalErrorBox(const char* message) {
  // Without a running application there is no way to show a box; standard
  // error already has the message.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || !installedBoxes) return;
  installedBoxes->show(message, "Error!", MessageOwner::mainWindow);
}

}  // namespace

// The widgets are held in QPointers, which turn null when a widget is destroyed, so a box meant
// for a vanished view falls back to the main window and then to no owner.
QWidget* QtMessageBoxService::ownerWidget(MessageOwner owner) const {
  switch (owner) {
    case MessageOwner::mainWindow: return main_.data();
    case MessageOwner::view: return view_ ? view_.data() : main_.data();
    case MessageOwner::none: break;
  }
  return nullptr;
}

void QtMessageBoxService::show(const std::string& text, const std::string& caption,
                               MessageOwner owner) {
  ++shown_;
  if (!dialogs_) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(caption),
                  QString::fromStdString(text), QMessageBox::Ok, ownerWidget(owner));
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

int QtMessageBoxService::ask(const Question& question) {
  ++shown_;
  if (!dialogs_) {
    std::fprintf(stderr, "%s: %s\n", question.caption.c_str(), question.text.c_str());
    return question.unattended;
  }
  QMessageBox box(QMessageBox::Question, QString::fromStdString(question.caption),
                  QString::fromStdString(question.text), QMessageBox::NoButton,
                  ownerWidget(question.owner));
  box.setWindowModality(Qt::ApplicationModal);
  QList<QAbstractButton*> buttons;
  // Each answer's first letter is its key (Alt+V: "Verwerfen").
  for (const std::string& answer : question.answers)
    buttons.push_back(box.addButton(u'&' + QString::fromStdString(answer), QMessageBox::ActionRole));
  // Indexes outside the list, such as -1, leave the choice of default button to Qt; the same test
  // guards the escape button.
  if (question.byDefault >= 0 && question.byDefault < buttons.size())
    box.setDefaultButton(qobject_cast<QPushButton*>(buttons[question.byDefault]));
  if (question.escape >= 0 && question.escape < buttons.size())
    box.setEscapeButton(buttons[question.escape]);
  box.exec();
  // The answer is the button's position in question.answers: clicking the second of three returns
  // 1. A box closed without one of these buttons gives index -1 and therefore returns
  // question.escape.
  const qsizetype chosen = buttons.indexOf(box.clickedButton());
  return chosen >= 0 ? int(chosen) : question.escape;
}

void QtCursorService::setCursor(CursorShape shape) {
  switch (shape) {
    case CursorShape::wait:
      // Only the board waits: the rest of the window answers meanwhile.
      if (view_) view_->setCursor(Qt::BusyCursor);
      break;
    case CursorShape::notAllowed:
      if (view_) view_->setCursor(Qt::ForbiddenCursor);
      break;
    case CursorShape::arrow:
      if (view_) view_->setCursor(Qt::ArrowCursor);
      break;
  }
}

void QtQuitService::quit(int exitCode) { postQuit(exitCode); }

void installQtServices(QtMessageBoxService* boxes, QtCursorService* cursors, bool dialogs) {
  setCursorService(cursors);
  setQuitService(&quitter);
  boxes->setDialogs(dialogs);
  setMessageBoxService(boxes);
  setQuestionService(boxes);
  if (!dialogs) return;
  installedBoxes = boxes;
  SetFatalErrorHook(fatalErrorBox);
}

void uninstallQtServices() {
  setCursorService(nullptr);
  setQuitService(nullptr);
  setMessageBoxService(nullptr);
  setQuestionService(nullptr);
  // Clears the hook only while it is still this one, so that a hook set by other code in the
  // meantime stays in place.
  if (GetFatalErrorHook() == fatalErrorBox) SetFatalErrorHook(nullptr);
  installedBoxes = nullptr;
}

bool dialogsWanted() {
  const QByteArray v = qgetenv("KAVANTO_NO_DIALOGS");
  return v.isEmpty() || v == "0";
}
