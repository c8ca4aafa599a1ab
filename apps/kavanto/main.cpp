#include <QApplication>
#include <QSettings>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "base/version.h"
#include "language/start_language.h"
#include "language/translation.h"
#include "shell/kavanto_app.h"
#include "shell/window_settings.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC 12's leak checker misreads the dynamic thread-local blocks of the
// toolkit's plugins under glibc 2.36, and its tracer then crashes at exit
// (depending on nothing but the heap's layout); the blocks are left out of
// its roots. ASAN_OPTIONS still has the last word.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

int main(int argc, char* argv[]) {
  // The player's choice of language from "Ansicht → Sprache" wins over the
  // environment's; read before anything is said, --help included.
  const std::unique_ptr<QSettings> store(CKavantoApp::createFrameworkSettings());
  if (const auto problem = installLanguage(&std::getenv, chosenLanguage(*store)))
    std::fprintf(stderr, "kavanto: %s\n", problem->c_str());
  // Answered before the toolkit starts, so that they work without a display.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h")
      return std::fputs(translate(commandLineHelp).c_str(), stdout) < 0 ? 1 : 0;
    if (arg == "--version") return std::printf("kavanto %s\n", kavantoVersion) < 0 ? 1 : 0;
  }
  QApplication qt(argc, argv);
  // The application object ends the loop itself once the document is gone.
  QApplication::setQuitOnLastWindowClosed(false);
  CKavantoApp app;
  QObject::connect(
      &app, &CKavantoApp::exited, &qt, [](int status) { QApplication::exit(status); },
      Qt::QueuedConnection);
  if (!app.InitInstance(QApplication::arguments().mid(1))) return app.exitCode();
  return QApplication::exec();
}
