// Shows the real window with a game in progress and the "Ansicht" menu open, and
// saves the screen as a PNG. Run under an X server (scripts/screenshot-window).
#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "document/command_ids.h"
#include "shell/kavanto_app.h"
#include "document/kavanto_doc.h"

int main(int argc, char* argv[]) {
  QApplication qt(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  if (argc < 2) {
    std::fprintf(stderr, "usage: kavanto-window-screenshot OUT.png\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  CKavantoApp app;
  QObject::connect(&app, &CKavantoApp::exited, &qt, [] { QApplication::exit(0); },
                   Qt::QueuedConnection);
  if (!app.InitInstance({})) return app.exitCode();
  CMainFrame* frame = app.frame();
  frame->move(0, 0);
  frame->resize(640, 560);

  // Human against human, so that nothing moves while the picture is taken.
  frame->executeCommand(cmd::humanVsHuman);
  frame->executeCommand(cmd::newGame);
  CKavantoDoc& doc = *app.document();
  for (const stone& s : {stone(colour::black, 4, 6), stone(colour::white, 7, 4), stone(colour::black, 7, 6),
                         stone(colour::white, 4, 4), stone(colour::black, 3, 5)})
    doc.ApplyMove(s);

  int status = 1;
  QTimer::singleShot(500, [&] {
    QMenu* menu = frame->popup(QStringLiteral("&Ansicht"));
    frame->menuBar()->setActiveAction(menu->menuAction());
    QTimer::singleShot(500, [&, menu] {
      const QRect area = frame->frameGeometry().united(menu->geometry());
      const QPixmap shot = frame->screen()->grabWindow(0, area.x(), area.y(), area.width(),
                                                       area.height());
      status = shot.save(out, "PNG") ? 0 : 1;
      menu->hide();
      app.ExitInstance();
    });
  });
  QApplication::exec();
  return status;
}
