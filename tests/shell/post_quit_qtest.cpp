// The end of the program as the shell carries it out: once control is back
// in the event loop, after any open box.
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include "document/services.h"
#include "shell/post_quit.h"
#include "shell/qt_services.h"

namespace {

// Runs the application's event loop until something ends it, or for
// `timeoutMs` (then the result is -99).
int runEventLoop(int timeoutMs) {
  QTimer timeout;
  timeout.setSingleShot(true);
  QObject::connect(&timeout, &QTimer::timeout, [] { QCoreApplication::exit(-99); });
  timeout.start(timeoutMs);
  return QCoreApplication::exec();
}

}  // namespace

class PostQuit : public QObject {
  Q_OBJECT

 private slots:
  // The test's own dialog is its only window; closing it must not end the
  // loop under test.
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  // A box open when the quit request arrives stays open until it is
  // answered; the program ends afterwards.
  void quitWaitsForAnOpenBox() {
    int answer = -1;
    QTimer::singleShot(0, [&] {
      QDialog box;
      box.setModal(true);
      QTimer::singleShot(400, &box, &QDialog::accept);
      answer = box.exec();
    });
    postQuit(1);
    QCOMPARE(runEventLoop(5000), 1);
    QCOMPARE(answer, int(QDialog::Accepted));
  }

  // Several failed loads end the program once, with the first one's code.
  void laterRequestsWhileOneIsPendingChangeNothing() {
    postQuit(1);
    postQuit(2);
    QCOMPARE(runEventLoop(3000), 1);
    QCOMPARE(runEventLoop(300), -99);
  }

  // The toolkit-free code's request reaches the loop through the installed
  // services, and no longer once they are gone.
  void theInstalledServiceEndsTheLoop() {
    QtMessageBoxService boxes;
    QtCursorService cursors;
    installQtServices(&boxes, &cursors, false);
    requestQuit(1);
    uninstallQtServices();
    QCOMPARE(runEventLoop(3000), 1);
    requestQuit(1);
    QCOMPARE(runEventLoop(300), -99);
  }
};

QTEST_MAIN(PostQuit)
#include "post_quit_qtest.moc"
