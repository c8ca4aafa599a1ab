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

#include "command_ids.h"
#include "kavanto_app.h"
#include "kavanto_doc.h"
#include "settings_file.h"

Q_DECLARE_METATYPE(std::function<void()>)

namespace {

// Generous for a loaded machine running the sanitizer build; waits end as
// soon as their condition holds.
constexpr int slow = 60000;

// Answers every modal box while it lives: records it, with the override
// cursor shown over it, and presses OK. A file dialog gets fileName typed in.
class BoxAnswerer : public QObject {
 public:
  struct Box {
    QString caption, text;
    bool waitCursor = false;
  };
  QList<Box> boxes;
  QString fileName;
  QStringList fileDialogs;

  BoxAnswerer() {
    connect(&timer_, &QTimer::timeout, this, [this] {
      QWidget* w = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(w)) {
        const QCursor* c = QGuiApplication::overrideCursor();
        boxes.push_back({box->windowTitle(), box->text(), c && c->shape() == Qt::WaitCursor});
        box->buttons().value(0)->click();
      } else if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && !fileName.isEmpty()) {
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (!name) return;
        fileDialogs.push_back(dialog->windowTitle());
        name->setText(fileName);
        QTest::keyClick(name, Qt::Key_Return);
      }
    });
    timer_.start(10);
  }

 private:
  QTimer timer_;
};

QByteArray contentsOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class UserFlowsTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir home_;
  std::unique_ptr<CKavantoApp> app_;

  CMainFrame* frame() { return app_->frame(); }
  CKavantoDoc& doc() { return *app_->document(); }
  CKavantoView* view() { return app_->view(); }

  QPoint pixelOf(int x, int y) {
    return QPoint(view()->originX() + (x - 1) * view()->spacing(),
                  view()->originY() + (y - 1) * view()->spacing());
  }
  void click(int x, int y) { QTest::mouseClick(view(), Qt::LeftButton, {}, pixelOf(x, y)); }
  // Two moves: the toolkit drops a move to where the pointer already is,
  // which an earlier test may have left on this very pixel.
  void hover(int x, int y) {
    QTest::mouseMove(view(), pixelOf(x, y) + QPoint(1, 1));
    QTest::mouseMove(view(), pixelOf(x, y));
  }

  // Shortcuts reach the window only while it is active; a closed box may
  // have left none active.
  void key(Qt::Key k) {
    if (QApplication::activeWindow() != frame()) {
      frame()->activateWindow();
      QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), frame(), slow);
    }
    QTest::keyClick(frame(), k, Qt::ControlModifier);
  }

  void menuCommand(int id) {
    QAction* item = frame()->menuAction(id);
    QVERIFY(item);
    auto* menu = qobject_cast<QMenu*>(item->parent());
    menu->popup(QPoint(0, 0));
    item->trigger();
    menu->hide();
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
  void initTestCase() {
    QVERIFY(home_.isValid());
    qputenv("XDG_CONFIG_HOME", home_.path().toUtf8());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home_.path());
    setSettingsLocation(std::filesystem::path(home_.path().toStdString()) / "kavanto.ini");
  }

  void init() {
    QFile::remove(home_.filePath("kavanto.ini"));
    std::unique_ptr<QSettings> s(CKavantoApp::createFrameworkSettings());
    s->clear();
    s->sync();
    app_ = std::make_unique<CKavantoApp>();
    QVERIFY(app_->InitInstance({}));
    QVERIFY(QTest::qWaitForWindowExposed(frame(), slow));
    frame()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame(), slow));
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
    menuCommand(cmd::humanVsComputer);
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
    doc().showTransparent = 1;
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
    QCOMPARE(doc().training, 0);
    QVERIFY(rendered(panel) != withPanel);
    QTRY_COMPARE_WITH_TIMEOUT(onScreen(panel), rendered(panel), slow);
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
    const QImage empty = cell(3, 3);
    hover(3, 3);
    QTRY_VERIFY_WITH_TIMEOUT(onScreen(view()->cellRect(3, 3)) != empty, slow);

    menuCommand(cmd::showPreview);
    QCOMPARE(doc().showTransparent, 0);
    if (mouseMovesOn) hover(7, 7);
    QCOMPARE(cell(3, 3), empty);
    QTRY_COMPARE_WITH_TIMEOUT(onScreen(view()->cellRect(3, 3)), empty, slow);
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
    QCOMPARE(frame()->windowTitle(), QString("erste.sgf - kavanto"));

    key(Qt::Key_N);
    QCOMPARE(frame()->windowTitle(), QString("Unbenannt - kavanto"));
    click(1, 1);
    const QString second = home_.filePath("zweite.sgf");
    answers.fileName = second;
    key(Qt::Key_S);
    QCOMPARE(answers.fileDialogs, QStringList({"Speichern unter"}));
    QCOMPARE(contentsOf(first), saved);
    QVERIFY(contentsOf(second).contains("B[aa]"));
    QCOMPARE(frame()->windowTitle(), QString("zweite.sgf - kavanto"));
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
