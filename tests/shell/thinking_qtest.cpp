// The computer thinks off the window's thread: the window stays usable, and
// whatever replaces the game meanwhile drops the computer's move.
#include <QtTest>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "document/command_ids.h"
#include "shell/resources.h"
#include "turns/background_turns.h"
#include "window_fixture.h"

namespace {

// Answers (n, n) to the n-th request once the test has opened the gate n times.
class Gate {
 public:
  stone operator()(board&, std::uint8_t colour, const PlayerSettings&) {
    std::unique_lock lock(mutex_);
    const int n = ++asked_;
    changed_.wait(lock, [this, n] { return opened_ >= n; });
    return stone(colour, n, n);
  }
  void open() {
    std::lock_guard lock(mutex_);
    ++opened_;
    changed_.notify_all();
  }
  int asked() {
    std::lock_guard lock(mutex_);
    return asked_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int asked_ = 0;
  int opened_ = 0;
};

}  // namespace

class ThinkingTest : public QObject, WindowFixture {
  Q_OBJECT

  void computerThinksAtTheStart(Gate& gate) {
    view()->turns().setChooser(std::ref(gate));
    menuCommand(cmd::computerVsHuman);  // the computer plays black, which begins
    key(Qt::Key_N);
    QTRY_VERIFY_WITH_TIMEOUT(view()->turns().thinking(), slow);
  }

  std::uint8_t at(int x, int y) { return doc().currentGame->current().at(x, y); }

 private slots:
  void initTestCase() { useOwnFolders(); }
  void init() {
    forgetSettings();
    start();
  }
  void cleanup() { app_.reset(); }

  // The window answers while the computer thinks: the pointer over the
  // board is busy (and only there), the status bar says who thinks, a menu
  // opens, the board repaints; "Neues Spiel" then drops the move, and the
  // new game's first move is asked for anew.
  void neuesSpielWhileThinkingDropsTheMove() {
    Gate gate;
    computerThinksAtTheStart(gate);
    QMenu* game = frame()->popup("&Spiel");
    game->popup(QPoint(0, 0));
    QTRY_VERIFY(game->isVisible());
    game->hide();
    QTest::mouseMove(view(), pixelOf(8, 3));
    QTRY_COMPARE(view()->cursor().shape(), Qt::BusyCursor);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QTRY_COMPARE(frame()->gameStatus()->text(), QString("Schwarz denkt nach … (Zug 1)"));
    QVERIFY(!view()->grab().isNull());  // a paint, served while the computer thinks

    key(Qt::Key_N);
    gate.open();
    // The first answer is dropped before the second request is made.
    QTRY_COMPARE_WITH_TIMEOUT(gate.asked(), 2, slow);
    QCOMPARE(doc().currentGame->nmoves(), 4);
    QCOMPARE(at(1, 1), colour::empty);
    gate.open();
    QTRY_COMPARE_WITH_TIMEOUT(doc().currentGame->nmoves(), 5, slow);
    QCOMPARE(at(2, 2), colour::black);
    QCOMPARE(at(1, 1), colour::empty);
    // White's turn now, the human's: a free point takes a stone, the
    // pointer still where it was.
    QTRY_COMPARE(view()->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(frame()->gameStatus()->text(), QString("Weiß am Zug, Zug 2"));
  }

  // The searching level counts its time up to its budget in the status bar.
  void meisterShowsItsThinkingTime() {
    menuCommand(cmd::levelMaster);
    QVERIFY(frame()->executeCommand(cmd::thinkTime1000));  // in a submenu
    menuCommand(cmd::computerVsHuman);
    key(Qt::Key_N);
    const QRegularExpression counting("^Schwarz denkt nach … (\\d),(\\d) von 1 s \\(Zug 1\\)$");
    // Tenths of a second shown, or -1 while the status says something else.
    const auto shownTenths = [&] {
      const QRegularExpressionMatch m = counting.match(frame()->gameStatus()->text());
      return m.hasMatch() ? m.captured(1).toInt() * 10 + m.captured(2).toInt() : -1;
    };
    int first = -1;
    QTRY_VERIFY_WITH_TIMEOUT((first = shownTenths()) >= 0, slow);
    // The time counts up while it thinks; a loaded machine may skip tenths.
    QTRY_VERIFY_WITH_TIMEOUT(shownTenths() > first, slow);
    QTRY_COMPARE_WITH_TIMEOUT(frame()->gameStatus()->text(), QString("Weiß am Zug, Zug 2"), slow);
  }

  // "Zug zurücknehmen" while the computer answers a human move takes the
  // human's move back and drops the answer.
  void undoWhileThinkingDropsTheMove() {
    Gate gate;
    view()->turns().setChooser(std::ref(gate));
    menuCommand(cmd::humanVsComputer);
    key(Qt::Key_N);
    click(4, 6);
    QTRY_VERIFY_WITH_TIMEOUT(view()->turns().thinking(), slow);
    key(Qt::Key_Z);
    QCOMPARE(doc().currentGame->nmoves(), 4);
    gate.open();
    QTRY_VERIFY_WITH_TIMEOUT(!view()->turns().thinking(), slow);
    QCOMPARE(doc().currentGame->nmoves(), 4);
    QCOMPARE(at(1, 1), colour::empty);
  }

  // Closing the window while the computer thinks waits for it and ends cleanly.
  void closingWhileThinking() {
    Gate gate;
    computerThinksAtTheStart(gate);
    std::thread later([&gate] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      gate.open();
    });
    frame()->close();
    QTRY_VERIFY_WITH_TIMEOUT(!app_->frame(), slow);
    later.join();
  }
};

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ThinkingTest test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "thinking_qtest.moc"
