// Whole flows a player goes through in the real window, headless: what the
// screen, the cursor and the game files show after each step.
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "document/command_ids.h"
#include "shell/kavanto_app.h"
#include "document/kavanto_doc.h"
#include "document/settings_file.h"
#include "window_fixture.h"

Q_DECLARE_METATYPE(std::function<void()>)

namespace {

QByteArray contentsOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class UserFlowsTest : public QObject, WindowFixture {
  Q_OBJECT

 private:
  // Two moves: the toolkit drops a move to where the pointer already is,
  // which an earlier test may have left on this very pixel.
  void hover(int x, int y) {
    QTest::mouseMove(view(), pixelOf(x, y) + QPoint(1, 1));
    QTest::mouseMove(view(), pixelOf(x, y));
  }

  // What the window really shows there: the backing store, not a new drawing.
  QImage onScreen(const QRect& area) {
    const QPoint at = view()->mapTo(frame(), area.topLeft());
    return frame()
        ->screen()
        ->grabWindow(frame()->winId(), at.x(), at.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }

  // A new drawing of the view's state.
  QImage rendered(const QRect& area) {
    return view()->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
  }

  // A drawing lays out the geometry first: a new game may have changed it.
  QImage cell(int x, int y) {
    view()->grab();
    return rendered(view()->cellRect(x, y));
  }

 private slots:
  void initTestCase() { useOwnFolders(); }

  void init() {
    forgetSettings();
    start();
  }

  void cleanup() { app_.reset(); }

  // The computer's move that ends the game opens "Spielende" while its
  // thinking is over: the box must not show the busy cursor.
  void theEndOfGameBoxAfterAComputerMoveShowsNoWaitCursor() {
    BoxAnswerer answers;
    menuCommand(cmd::humanVsHuman);
    key(Qt::Key_N);
    // Black's corner stone is left with one liberty, white to move.
    click(1, 1);
    click(2, 1);
    click(9, 9);
    QCOMPARE(doc().currentGame->nmoves(), 7);
    // The computer takes white from the next game: the same game opened.
    const QString file = home_.filePath("ecke.sgf");
    QVERIFY(app_->SaveDocumentFile(file));
    menuCommand(cmd::humanVsComputer);
    QVERIFY(app_->OpenDocumentFile(file));
    QTRY_COMPARE_WITH_TIMEOUT(answers.boxes.size(), 1, slow);
    QCOMPARE(answers.boxes[0].caption, QString("Spielende"));
    QCOMPARE(answers.boxes[0].text, QString("Weiß hat im 4. Zug gewonnen."));
    QVERIFY(!answers.boxes[0].waitCursor);
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::overrideCursor(), nullptr, slow);
  }

  // A command from the keyboard while the mouse rests on a previewed point
  // hands the move to another side or another game: the preview may not
  // stay behind in a colour a click would not play.
  void aKeyCommandTakesAwayAPreviewThatNoLongerHolds_data() {
    QTest::addColumn<std::function<void()>>("before");
    QTest::addColumn<Qt::Key>("command");
    QTest::newRow("Passen") << std::function<void()>([] {}) << Qt::Key_P;
    QTest::newRow("Zug zurücknehmen") << std::function<void()>([this] { click(8, 8); })
                                      << Qt::Key_Z;
    QTest::newRow("Neues Spiel, Weiß beginnt")
        << std::function<void()>([this] { menuCommand(cmd::startPosition2); }) << Qt::Key_N;
  }

  void aKeyCommandTakesAwayAPreviewThatNoLongerHolds() {
    QFETCH(std::function<void()>, before);
    QFETCH(Qt::Key, command);
    menuCommand(cmd::humanVsHuman);
    doc().showTransparent = true;
    key(Qt::Key_N);
    before();
    const std::uint8_t mover = doc().HumanColor();
    hover(3, 3);
    QTRY_COMPARE_WITH_TIMEOUT(view()->previewColour(), mover, slow);

    key(command);
    QVERIFY(doc().HumanColor() != mover);
    const QImage shown = cell(3, 3);
    QCOMPARE(view()->previewColour(), std::uint8_t(0));
    // What the cell shows with no preview at all.
    QTest::mouseMove(view(), QPoint(1, 1));
    QTRY_COMPARE_WITH_TIMEOUT(view()->previewX(), -1, slow);
    QCOMPARE(shown, cell(3, 3));

    // Back on the point, the preview returns in the mover's colour.
    hover(3, 3);
    QTRY_COMPARE_WITH_TIMEOUT(view()->previewColour(), doc().HumanColor(), slow);
    QVERIFY(cell(3, 3) != shown);
  }

  // Ending training by choosing a side for a human must take the coefficient
  // panel off the screen, not leave it until something else repaints.
  void theCoefficientPanelGoesWhenAHumanSideEndsTraining() {
    menuCommand(cmd::autoTraining);
    QTRY_VERIFY_WITH_TIMEOUT(doc().currentGame, slow);
    // Beside the board at its right, where no cell reaches.
    const int n = doc().boardSize;
    const QRect panel(view()->originX() + n * view()->spacing() - 20, view()->originY() + 30, 70,
                      40);
    QVERIFY(view()->rect().contains(panel));
    QTRY_COMPARE_WITH_TIMEOUT(onScreen(panel), rendered(panel), slow);
    const QImage withPanel = onScreen(panel);

    menuCommand(cmd::humanVsHuman);
    QVERIFY(!doc().training);
    // The window gives back the width it took for the panels; the same
    // place beside the board then shows no panel.
    QTRY_VERIFY_WITH_TIMEOUT(view()->width() < view()->widthForPanels(), slow);
    const QRect place(view()->originX() + n * view()->spacing() - 20, view()->originY() + 30, 70, 40);
    QVERIFY(view()->rect().contains(place));
    QVERIFY(rendered(place) != withPanel);
    QTRY_COMPARE_WITH_TIMEOUT(onScreen(place), rendered(place), slow);
  }

  // Switching "Zug einblenden" off while a preview shows must not leave a
  // ghost stone behind, whether the mouse moves on or stays off the board.
  void thePreviewGoesWhenZugEinblendenIsSwitchedOff_data() {
    QTest::addColumn<bool>("mouseMovesOn");
    QTest::newRow("mouse moves on") << true;
    QTest::newRow("mouse stays away") << false;
  }

  void thePreviewGoesWhenZugEinblendenIsSwitchedOff() {
    QFETCH(bool, mouseMovesOn);
    menuCommand(cmd::humanVsHuman);
    if (!doc().showTransparent) menuCommand(cmd::showPreview);
    key(Qt::Key_N);
    const QImage bare = cell(3, 3);
    hover(3, 3);
    QTRY_VERIFY_WITH_TIMEOUT(onScreen(view()->cellRect(3, 3)) != bare, slow);

    menuCommand(cmd::showPreview);
    QVERIFY(!doc().showTransparent);
    if (mouseMovesOn) hover(7, 7);
    QCOMPARE(cell(3, 3), bare);
    QTRY_COMPARE_WITH_TIMEOUT(onScreen(view()->cellRect(3, 3)), bare, slow);
  }

  // A new game is no longer the game of the file: "Speichern" must not
  // overwrite that file with it.
  void aNewGameLeavesTheSavedGameAlone() {
    BoxAnswerer answers;
    menuCommand(cmd::humanVsHuman);
    key(Qt::Key_N);
    click(4, 6);
    const QString first = home_.filePath("erste.sgf");
    QVERIFY(app_->SaveDocumentFile(first));
    const QByteArray saved = contentsOf(first);
    QCOMPARE(shownTitle(), QString("erste.sgf - Kavanto"));

    key(Qt::Key_N);
    QCOMPARE(shownTitle(), QString("Unbenannt - Kavanto"));
    click(1, 1);
    const QString second = home_.filePath("zweite.sgf");
    answers.fileName = second;
    key(Qt::Key_S);
    QCOMPARE(answers.fileDialogs, QStringList({"Speichern unter"}));
    QCOMPARE(contentsOf(first), saved);
    QVERIFY(contentsOf(second).contains("B[aa]"));
    QCOMPARE(shownTitle(), QString("zweite.sgf - Kavanto"));
    QCOMPARE(answers.boxes.size(), 0);

    // Going on with an opened game keeps its file.
    QVERIFY(app_->OpenDocumentFile(first));
    click(1, 1);
    key(Qt::Key_S);
    QCOMPARE(answers.fileDialogs.size(), 1);
    QVERIFY(contentsOf(first).contains("W[aa]"));
  }
};

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  UserFlowsTest test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "user_flows_qtest.moc"
