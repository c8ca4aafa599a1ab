#include <QApplication>
#include <cstdio>
#include <string_view>

#include "base/version.h"
#include "shell/kavanto_app.h"


int main(int argc, char* argv[]) {
  // Answered before the toolkit starts, so that they work without a display.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") return std::fputs(commandLineHelp, stdout) < 0 ? 1 : 0;
    if (arg == "--version") return std::printf("kavanto %s\n", kavantoVersion) < 0 ? 1 : 0;
  }
  QApplication qt(argc, argv);
  // The application object ends the loop itself once the document is gone.
  QApplication::setQuitOnLastWindowClosed(false);
  CKavantoApp app;
  QObject::connect(&app, &CKavantoApp::exited, &qt, [](int status) { QApplication::exit(status); },
                   Qt::QueuedConnection);
  if (!app.InitInstance(QApplication::arguments().mid(1))) return app.exitCode();
  return QApplication::exec();
}
