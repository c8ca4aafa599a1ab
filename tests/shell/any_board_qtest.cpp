// "Neues Spiel …", "Spielinformationen …" and game files from other
// programs, through the real window.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "document/command_ids.h"
#include "record/start_position.h"
#include "shell/game_info_dlg.h"
#include "shell/new_game_dlg.h"
#include "window_fixture.h"

class AnyBoardTest : public QObject, WindowFixture {
  Q_OBJECT

  // Runs `fill` on the dialog the command opens, then presses its button `button`.
  template <typename Dialog, typename Fill>
  void answerDialog(int command, Fill fill, QDialogButtonBox::StandardButton button) {
    bool answered = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
      auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
      if (!dialog || answered) return;
      answered = true;
      fill(*dialog);
      // Pressed whatever the checks in fill found, so that the dialog never stays open.
      dialog->template findChild<QDialogButtonBox*>()->button(button)->click();
    });
    poll.start(10);
    menuCommand(command);
    QVERIFY(answered);
  }

  static void choose(QDialog& d, const char* name, int value) {
    auto* box = d.findChild<QComboBox*>(name);
    QVERIFY2(box, name);
    const int index = box->findData(value);
    QVERIFY2(index >= 0, name);
    box->setCurrentIndex(index);
  }

  QString writeFile(const char* name, const QByteArray& text) {
    const QString path = home_.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(text);
    return path;
  }

 private slots:
  void initTestCase() { useOwnFolders(); }
  void init() {
    forgetSettings();
    start();
  }
  void cleanup() { app_.reset(); }

  // Each start on each board the dialog offers, with its side and level;
  // Ctrl+N then starts the same again.
  void newGameDialogStartsTheBoardChosen_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("side");      // of the board that results
    QTest::addColumn<int>("setup");     // its setup stones
    for (int size : newGameSizes) {
      QTest::addRow("empty %d", size) << emptyBoardStart << size << size << 0;
      QTest::addRow("cross-cut %d", size) << crossCutStart << size << size << 4;
    }
    // The start positions keep their own board whatever size is chosen.
    QTest::addRow("position 2") << 2 << 19 << 9 << 4;
  }
  void newGameDialogStartsTheBoardChosen() {
    QFETCH(int, start);
    QFETCH(int, size);
    QFETCH(int, side);
    QFETCH(int, setup);
    BoxAnswerer answers;  // "Verwerfen" for the game played when Ctrl+N starts again
    answerDialog<CNewGameDlg>(
        cmd::newGameChoice,
        [&](QDialog& d) {
          choose(d, "start", start);
          choose(d, "size", size);
          choose(d, "players", int(GameType::humanHuman));
          choose(d, "level", 3);
        },
        QDialogButtonBox::Ok);
    QVERIFY(doc().currentGame);
    QCOMPARE(doc().boardSize, side);
    QCOMPARE(doc().currentGame->current().width(), side);
    QCOMPARE(doc().currentGame->setupMoves(), setup);
    QCOMPARE(doc().gameType, GameType::humanHuman);
    QCOMPARE(doc().difLevel, 3);
    // A click on the board plays there: the view lays out the new size.
    click(1, 1);
    QCOMPARE(doc().currentGame->nmoves(), setup + 1);
    QCOMPARE(doc().currentGame->current().at(1, 1), doc().currentGame->moves().back().colour);
    key(Qt::Key_N);
    QCOMPARE(doc().currentGame->nmoves(), setup);
    QCOMPARE(doc().currentGame->current().width(), side);
  }

  void newGameDialogCancelledChangesNothing() {
    BoxAnswerer answers;
    key(Qt::Key_N);
    click(1, 1);
    const game* before = doc().currentGame.get();
    const int startPos = doc().startPos;
    answerDialog<CNewGameDlg>(
        cmd::newGameChoice, [&](QDialog& d) { choose(d, "start", emptyBoardStart); },
        QDialogButtonBox::Cancel);
    QCOMPARE(doc().currentGame.get(), before);
    QCOMPARE(doc().startPos, startPos);
  }

  // The dialog shows what the file holds and what the window knows itself;
  // what the player writes is saved, the rest of the file kept.
  void gameInformationIsShownEditedAndSaved() {
    const QString path = writeFile(
        "fremd.sgf", "(;GM[1]FF[4]SZ[19]HA[2]AB[pd][dp]PB[Lee]DT[2024-05-01]KM[0.5]C[Vorgabe]"
                     ";W[dd]C[erster Zug];B[pp])");
    QVERIFY(app_->OpenDocumentFile(path));
    QCOMPARE(doc().boardSize, 19);
    QCOMPARE(doc().currentGame->setupMoves(), 2);
    QString shownBlack, shownDate;
    answerDialog<CGameInfoDlg>(
        cmd::gameInformation,
        [&](QDialog& d) {
          shownBlack = d.findChild<QLineEdit*>("PB")->text();
          shownDate = d.findChild<QLineEdit*>("DT")->text();
          d.findChild<QLineEdit*>("PW")->setText("Cho");
          d.findChild<QLineEdit*>("GN")->setText("Lehrpartie");
        },
        QDialogButtonBox::Ok);
    QCOMPARE(shownBlack, QString("Lee"));
    QCOMPARE(shownDate, QString("2024-05-01"));
    QCOMPARE(doc().gameInfo.get("PW"), std::string("Cho"));
    QVERIFY(doc().IsModified());
    key(Qt::Key_S);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    for (const char* part : {"PB[Lee]", "PW[Cho]", "GN[Lehrpartie]", "DT[2024-05-01]", "KM[0.5]",
                             "C[Vorgabe]", "AB[pd][dp]", ";W[dd]C[erster Zug];B[pp]"})
      QVERIFY2(saved.contains(part), saved.constData());
  }

  // A file that holds more than the window shows (a game of Go that goes on
  // after its first capture, which opens up to it and says so, or variations)
  // is never written over: "Speichern" asks for a new name.
  void aFileHoldingMoreIsNeverOverwritten_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("moves");    // those the window shows
    QTest::addColumn<QString>("box");  // what the box on opening says, if one opens
    QTest::newRow("beyond the capture")
        << QByteArray("(;SZ[9];B[ab];W[aa];B[ba];W[ee];B[ff];W[gg])") << 3
        << QString("noch 3 Züge");
    QTest::newRow("variations") << QByteArray("(;SZ[9];B[ee];W[dc](;B[cd];W[gg])(;B[gc]))") << 4
                                << QString();
  }
  void aFileHoldingMoreIsNeverOverwritten() {
    QFETCH(QByteArray, text);
    QFETCH(int, moves);
    QFETCH(QString, box);
    const QString path = writeFile("weiter.sgf", text);
    BoxAnswerer answers;
    QVERIFY(app_->OpenDocumentFile(path));
    if (!box.isEmpty()) {
      QTRY_COMPARE_WITH_TIMEOUT(answers.boxes.size(), 1, slow);
      QVERIFY2(answers.boxes[0].text.contains(box), qPrintable(answers.boxes[0].text));
      QVERIFY(!doc().running);
      QCOMPARE(doc().winner, colour::black);
    }
    QCOMPARE(doc().currentGame->nmoves(), moves);
    const qsizetype boxes = answers.boxes.size();
    // A name of each row's own: the folder stays from row to row.
    const QString copy = home_.filePath(QString("kopie %1.sgf").arg(QTest::currentDataTag()));
    answers.fileName = copy;
    key(Qt::Key_S);
    QCOMPARE(answers.fileDialogs.size(), 1);
    QCOMPARE(answers.boxes.size(), boxes);
    QFile original(path);
    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(original.readAll(), text);
    QVERIFY(QFile::exists(copy));
    // Saved under its new name, the game is that file's: it saves there at once.
    key(Qt::Key_S);
    QCOMPARE(answers.fileDialogs.size(), 1);
  }
};

QTEST_MAIN(AnyBoardTest)
#include "any_board_qtest.moc"
