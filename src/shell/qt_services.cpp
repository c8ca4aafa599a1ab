#include "shell/qt_services.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <cstdio>

#include "base/fatal_error.h"
#include "shell/post_quit.h"

namespace {

QtMessageBoxService* installedBoxes = nullptr;
QtQuitService quitter;

void fatalErrorBox(const char* message) {
  // Without a running application there is no way to show a box; standard
  // error already has the message.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || !installedBoxes) return;
  installedBoxes->show(message, "Error!", MessageOwner::mainWindow);
}

}  // namespace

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
  // A box waits for the user: the computer's wait cursor would say otherwise.
  QList<QCursor> lifted;
  while (const QCursor* c = QGuiApplication::overrideCursor()) {
    lifted.prepend(*c);
    QGuiApplication::restoreOverrideCursor();
  }
  box.exec();
  for (const QCursor& c : lifted) QGuiApplication::setOverrideCursor(c);
}

void QtCursorService::setCursor(CursorShape shape) {
  // At most one override, so that the arrow after a wait really restores.
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  switch (shape) {
    case CursorShape::wait:
      QGuiApplication::setOverrideCursor(Qt::WaitCursor);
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
  if (!dialogs) return;
  installedBoxes = boxes;
  SetFatalErrorHook(fatalErrorBox);
}

void uninstallQtServices() {
  setCursorService(nullptr);
  setQuitService(nullptr);
  setMessageBoxService(nullptr);
  if (GetFatalErrorHook() == fatalErrorBox) SetFatalErrorHook(nullptr);
  installedBoxes = nullptr;
}

bool dialogsWanted() {
  const QByteArray v = qgetenv("KAVANTO_NO_DIALOGS");
  return v.isEmpty() || v == "0";
}
