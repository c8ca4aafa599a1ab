#include <QApplication>

#include "shell/kavanto_app.h"

int main(int argc, char* argv[]) {
  QApplication qt(argc, argv);
  // The application object ends the loop itself once the document is gone.
  QApplication::setQuitOnLastWindowClosed(false);
  CKavantoApp app;
  QObject::connect(&app, &CKavantoApp::exited, &qt, [](int status) { QApplication::exit(status); },
                   Qt::QueuedConnection);
  if (!app.InitInstance(QApplication::arguments().mid(1))) return app.exitCode();
  return QApplication::exec();
}
