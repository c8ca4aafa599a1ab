#include "shell/post_quit.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {
// One request at a time: several failed loads end the program once.
bool quitPending = false;

void quitWhenNoModal(int code) {
  if (QApplication::activeModalWidget()) {
    QTimer::singleShot(50, QCoreApplication::instance(), [code] { quitWhenNoModal(code); });
    return;
  }
  quitPending = false;
  QCoreApplication::exit(code);
}
}  // namespace

void postQuit(int code) {
  if (!QCoreApplication::instance() || quitPending) return;
  quitPending = true;
  QTimer::singleShot(0, QCoreApplication::instance(), [code] { quitWhenNoModal(code); });
}
