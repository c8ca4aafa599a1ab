#include <QApplication>

#include "kavanto_app.h"

int main(int argc, char* argv[]) {
  QApplication qt(argc, argv);
  // The application object ends the loop itself once the document is gone.
  QApplication::setQuitOnLastWindowClosed(false);
  CKavantoApp app;
  if (!app.InitInstance(QApplication::arguments().mid(1))) return app.exitCode();
  const int status = QApplication::exec();
  return status;
}
