// Looking back at a saved game in the real window, headless: the keys, the
// toolbar, the menu and the move list show earlier positions, and none of
// them changes the game, its file or the title's mark.
#include <QListWidget>
#include <QToolBar>
#include <QtTest>
#include <functional>

#include "document/command_ids.h"
#include "document/kavanto_doc.h"
#include "window_fixture.h"

// Drives the real window through saved four-move games and checks two rules: looking at an earlier
// position leaves the game untouched, and playing on from there asks before moves are lost. The
// data-driven test gets its steps as stored functions, which is why the function type is
// registered here for QFETCH. Both tests start from openSavedGame, so the document begins
// unmodified and carries a file name; a later change would show up in the modified mark or the
// title. Expected positions count the moves on the board, from 0 for the start to 4 for the end.
Q_DECLARE_METATYPE(std::function<void()>)

class GameReviewTest : public QObject, WindowFixture {
  Q_OBJECT

 private:
  QString status() const { return app_->frame()->gameStatus()->text(); }
  QListWidget* moveList() { return frame()->moveListPanel()->findChild<QListWidget*>(); }

  // The cell as the view draws it now.
  QImage cell(int x, int y) {
    view()->grab();
    // QImage comparison takes the format into account, so every picture is brought to the same
    // one, without alpha, before tests compare them.
    return view()->grab(view()->cellRect(x, y)).toImage().convertToFormat(QImage::Format_RGB32);
  }

  void press(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { key(k, m); }

  void clickButton(int id) {
    QWidget* button = frame()->toolBar()->widgetForAction(frame()->toolbarAction(id));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
  }

  // Rows count from 0 and positions from 1, so a click on row 1 shows position 2. The item's
  // rectangle is in viewport coordinates, hence the click goes to the viewport and not to the list
  // itself.
  void clickLine(int row) {
    QListWidget* list = moveList();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  }

  // Four moves between people, saved and opened again: the last, white's,
  // on (2, 9).
  void openSavedGame() {
    menuCommand(cmd::humanVsHuman);
    key(Qt::Key_N);
    click(2, 2);
    click(9, 9);
    click(8, 2);
    click(2, 9);
    QCOMPARE(doc().playedMoves(), 4);
    const QString file = home_.filePath("partie.sgf");
    QVERIFY(app_->SaveDocumentFile(file));
    // Opening the file just written makes the game on the board the one from disk, which the
    // unmodified check below and the later title checks start from.
    QVERIFY(app_->OpenDocumentFile(file));
    QVERIFY(!doc().IsModified());
    menuCommand(cmd::viewMoveList);
    QTRY_COMPARE(moveList()->count(), 4);
  }

 private slots:
  void initTestCase() { useOwnFolders(); }

  // Runs before every data row as well as every test, so no row sees the position or the panels
  // the previous one left.
  void init() {
    forgetSettings();
    start();
  }

  void cleanup() { app_.reset(); }

  void eachWayOfMovingChangesNothing_data() {
    QTest::addColumn<std::function<void()>>("steps");
    QTest::addColumn<int>("shown");
    // The steps are only stored here; they run later in the test function, after the game is open
    // and shown at its end, position 4.
    const auto row = [](const char* name, std::function<void()> steps, int shown) {
      QTest::newRow(name) << steps << shown;
    };
    row(
        "Left", [this] { press(Qt::Key_Left); }, 3);
    row(
        "Home", [this] { press(Qt::Key_Home); }, 0);
    // 4 to 3 to 2, then forward to 3.
    row(
        "Left, Left, Right",
        [this] {
          press(Qt::Key_Left);
          press(Qt::Key_Left);
          press(Qt::Key_Right);
        },
        3);
    row(
        "Home, End",
        [this] {
          press(Qt::Key_Home);
          press(Qt::Key_End);
        },
        4);
    row(
        "Right at the end", [this] { press(Qt::Key_Right); }, 4);
    row(
        "toolbar: back", [this] { clickButton(cmd::showPreviousMove); }, 3);
    row(
        "toolbar: start, forward",
        [this] {
          clickButton(cmd::showFirstMove);
          clickButton(cmd::showNextMove);
        },
        1);
    row(
        "menu: to the start", [this] { menuCommand(cmd::showFirstMove); }, 0);
    row(
        "a line of the move list", [this] { clickLine(1); }, 2);
    // Row 2 shows position 3, and Left goes on from there to 2, not from the end of the game.
    row(
        "a line, then Left",
        [this] {
          clickLine(2);
          press(Qt::Key_Left);
        },
        2);
    row(
        "Ctrl+Z, Ctrl+Y",
        [this] {
          press(Qt::Key_Z, Qt::ControlModifier);
          press(Qt::Key_Y, Qt::ControlModifier);
        },
        4);
    row(
        "Ctrl+Z, Ctrl+Shift+Z",
        [this] {
          press(Qt::Key_Z, Qt::ControlModifier);
          press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        },
        4);
  }

  void eachWayOfMovingChangesNothing() {
    QFETCH(std::function<void()>, steps);
    QFETCH(int, shown);
    // Lives through the whole test, so that the count at the end covers every box, including any
    // opened while saving and loading.
    BoxAnswerer answers;
    openSavedGame();
    const std::vector<stone> moves = doc().currentGame->moves();
    // Taken from the window because the text at the end is not of the form "Zug 4 von 4" that
    // earlier positions use.
    const QString atEnd = status();
    // The points of the last two moves at the start and at the end: empty,
    // then black's third move plain and white's last ringed.
    press(Qt::Key_Home);
    const QImage thirdEmpty = cell(8, 2);
    const QImage lastEmpty = cell(2, 9);
    press(Qt::Key_End);
    const QImage thirdPlayed = cell(8, 2);
    const QImage lastPlayed = cell(2, 9);
    // If the pictures did not differ here, the comparisons after the steps would prove nothing.
    QVERIFY(thirdEmpty != thirdPlayed);
    QVERIFY(lastEmpty != lastPlayed);

    steps();
    QCOMPARE(doc().shownMove(), shown);
    QCOMPARE(cell(2, 9), shown == 4 ? lastPlayed : lastEmpty);
    // Three cases for (8, 2): empty up to position 2, ringed at 3 as the latest stone, plain at 4
    // once white's stone has followed.
    if (shown == 3) {
      // Black's stone, ringed as the last move shown.
      QVERIFY(cell(8, 2) != thirdEmpty);
      QVERIFY(cell(8, 2) != thirdPlayed);
    } else {
      QCOMPARE(cell(8, 2), shown == 4 ? thirdPlayed : thirdEmpty);
    }
    QTRY_COMPARE(status(), shown == 4 ? atEnd : QString("Zug %1 von 4").arg(shown));
    // At position 0 this expects -1, which is a list without a current row.
    QTRY_COMPARE(moveList()->currentRow(), shown - 1);
    QCOMPARE(doc().currentGame->moves(), moves);
    QVERIFY(!doc().IsModified());
    QTRY_COMPARE(shownTitle(), QString("partie.sgf - Kavanto"));
    QCOMPARE(answers.boxes.size(), 0);
  }

  // A click on an earlier position asks first; Return keeps the moves.
  void playingOnDropsTheRestOnlyAfterTheQuestion() {
    openSavedGame();
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    const std::vector<stone> moves = doc().currentGame->moves();
    {
      // The inner block ends this answerer before the next one is made, so the second question is
      // counted from zero again.
      BoxAnswerer answers;
      answers.pressReturn = true;
      click(5, 8);
      QTRY_COMPARE(answers.boxes.size(), 1);
      QCOMPARE(answers.boxes[0].text, QString("Von der gezeigten Stellung aus weiterspielen?\n"
                                              "Die 2 Züge danach gehen dabei verloren."));
      QCOMPARE(answers.boxes[0].defaultButton, QString("Abbrechen"));
    }
    QCOMPARE(doc().currentGame->moves(), moves);
    QCOMPARE(doc().shownMove(), 2);
    QVERIFY(!doc().IsModified());

    BoxAnswerer answers;
    answers.answers = {"Weiterspielen"};
    click(5, 8);
    QTRY_COMPARE(answers.boxes.size(), 1);
    // Two moves kept plus the new one. After two moves it is black's turn, so the stone at (5, 8)
    // is black and white is next with move 4.
    QCOMPARE(doc().playedMoves(), 3);
    QCOMPARE(doc().currentGame->moves().back(), stone(colour::black, 5, 8));
    QVERIFY(!doc().showsEarlierPosition());
    QTRY_COMPARE(shownTitle(), QString("partie.sgf* - Kavanto"));
    QTRY_COMPARE(moveList()->count(), 3);
    QTRY_COMPARE(status(), QString("Weiß am Zug, Zug 4"));
  }
};

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // Each test closes its window while the one application has to go on for the next.
  QApplication::setQuitOnLastWindowClosed(false);
  GameReviewTest test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "game_review_qtest.moc"
