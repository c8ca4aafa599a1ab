// Shows the real window and saves the screen as a PNG. Run under an X server
// (scripts/screenshot-window). Scenes: "game" (default), a game in progress
// with the "Ansicht" menu open; "reasons", the computer's move with the
// Begründung and Partieverlauf panels; "training", automatic training at the
// default size.
#include <QApplication>
#include <QDockWidget>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "document/command_ids.h"
#include "language/start_language.h"
#include "shell/resources.h"
#include "shell/kavanto_app.h"
#include "document/kavanto_doc.h"

int main(int argc, char* argv[]) {
  // In the language of the environment, as the program itself.
  if (const auto problem = installLanguage(&std::getenv, std::nullopt))
    std::fprintf(stderr, "kavanto-window-screenshot: %s\n", problem->c_str());
  QApplication qt(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  if (argc < 2) {
    std::fprintf(stderr, "usage: kavanto-window-screenshot OUT.png [game|reasons|training]\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  const QString scene = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("game");
  CKavantoApp app;
  QObject::connect(&app, &CKavantoApp::exited, &qt, [] { QApplication::exit(0); },
                   Qt::QueuedConnection);
  if (!app.InitInstance({})) return app.exitCode();
  CMainFrame* frame = app.frame();
  frame->move(0, 0);
  frame->resize(640, 560);

  CKavantoDoc& doc = *app.document();
  int status = 1;
  const auto shoot = [&](int delay) {
    QTimer::singleShot(delay, [&] {
      const QPixmap shot = frame->screen()->grabWindow(0, frame->frameGeometry().x(),
                                                       frame->frameGeometry().y(),
                                                       frame->frameGeometry().width(),
                                                       frame->frameGeometry().height());
      status = shot.save(out, "PNG") ? 0 : 1;
      app.ExitInstance();
    });
  };
  if (scene == QLatin1String("reasons")) {
    // The human's moves are given; the computer answers with white.
    frame->executeCommand(cmd::humanVsComputer);
    frame->executeCommand(cmd::levelHard);
    frame->executeCommand(cmd::newGame);
    frame->executeCommand(cmd::viewReasons);
    frame->executeCommand(cmd::viewMoveList);
    frame->resize(900, 560);
    doc.ApplyMove(stone(colour::black, 4, 6));
    QTimer::singleShot(700, [&] {
      doc.ApplyMove(stone(colour::black, 3, 4));
      shoot(1200);
    });
    QApplication::exec();
    return status;
  }
  if (scene == QLatin1String("training")) {
    frame->executeCommand(cmd::autoTraining);
    shoot(4000);
    QApplication::exec();
    return status;
  }

  // Human against human, so that nothing moves while the picture is taken.
  frame->executeCommand(cmd::humanVsHuman);
  frame->executeCommand(cmd::newGame);
  for (const stone& s : {stone(colour::black, 4, 6), stone(colour::white, 7, 4), stone(colour::black, 7, 6),
                         stone(colour::white, 4, 4), stone(colour::black, 3, 5)})
    doc.ApplyMove(s);

  QTimer::singleShot(500, [&] {
    // Menus are named by their German titles in every language.
    QMenu* menu = frame->findChild<QMenu*>(QStringLiteral("&Ansicht"));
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
