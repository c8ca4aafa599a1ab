// The window in the player's language: chosen in "Ansicht → Sprache" for the
// next start, every text of the window and its boxes in English, and no text
// that passes by the catalogue.
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QtTest>
#include <map>
#include <string>

#include "document/command_ids.h"
#include "language/start_language.h"
#include "language/translation.h"
#include "shell/window_settings.h"
#include "window_fixture.h"

namespace {

// Installs the texts of a language as the program does at its start, with an
// environment of the test's own.
void installForTest(std::map<std::string, std::string> variables, std::optional<Language> chosen) {
  const auto problem = installLanguage(
      [&](const char* name) -> const char* {
        const auto it = variables.find(name);
        return it == variables.end() ? nullptr : it->second.c_str();
      },
      chosen);
  QVERIFY2(!problem, problem ? problem->c_str() : "");
}

// Every text the window shows in its frame: menu titles and items, the
// buttons' tips, the panels' titles, the status bar and the title bar.
QStringList windowTexts(CMainFrame& frame) {
  QStringList texts;
  std::function<void(const QMenu&)> addMenu = [&](const QMenu& menu) {
    texts << menu.title();
    for (const QAction* a : menu.actions()) {
      if (a->isSeparator() || !a->isVisible()) continue;
      if (a->menu())
        addMenu(*a->menu());
      else
        texts << a->text();
    }
  };
  for (const QAction* top : frame.menuBar()->actions())
    if (top->menu()) addMenu(*top->menu());
  for (const QToolBar* bar : frame.findChildren<QToolBar*>())
    for (const QAction* a : bar->actions())
      if (!a->isSeparator()) texts << a->toolTip();
  for (const QDockWidget* dock : frame.findChildren<QDockWidget*>()) texts << dock->windowTitle();
  texts << frame.gameStatus()->text() << frame.windowTitle();
  return texts;
}

}  // namespace

class LanguageTest : public QObject, WindowFixture {
  Q_OBJECT

  QString status() { return frame()->gameStatus()->text(); }

  // An item's tick as the menu shows it when it opens.
  bool ticked(int id) {
    QAction* item = frame()->menuAction(id);
    auto* menu = qobject_cast<QMenu*>(item->parent());
    menu->popup(QPoint(0, 0));
    const bool checked = item->isChecked();
    menu->hide();
    return checked;
  }

 private slots:
  void initTestCase() { useOwnFolders(); }
  void init() { forgetSettings(); }
  void cleanup() {
    app_.reset();
    installCatalogue(std::nullopt);
    installPseudoTranslation(false);
  }

  // The choice is kept for the next start, where it wins over the
  // environment; "Wie im System eingestellt" forgets it.
  void chosenInTheMenuForTheNextStart() {
    start();
    BoxAnswerer boxes;
    const std::unique_ptr<QSettings> store(CKavantoApp::createFrameworkSettings());
    QCOMPARE(chosenLanguage(*store), std::nullopt);
    QVERIFY(ticked(cmd::languageOfSystem));

    menuCommand(cmd::languageEnglish);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 1, slow);
    QVERIFY2(boxes.boxes[0].text.contains("nächsten Start"), qPrintable(boxes.boxes[0].text));
    QVERIFY(boxes.boxes[0].text.contains("starts again"));
    store->sync();
    QCOMPARE(chosenLanguage(*store), std::optional(Language::english));

    // The window of this start stays German.
    QCOMPARE(frame()->menuBar()->actions().value(0)->text(), QStringLiteral("&Datei"));

    app_.reset();
    start();
    QVERIFY(ticked(cmd::languageEnglish));
    QVERIFY(!ticked(cmd::languageGerman));
    QVERIFY(!ticked(cmd::languageOfSystem));

    menuCommand(cmd::languageOfSystem);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 2, slow);
    store->sync();
    QCOMPARE(chosenLanguage(*store), std::nullopt);
  }

  // What an English-speaking player sees: the frame, the status bar, the
  // save question, the end of a game and the rules.
  void theWindowInEnglish() {
    installForTest({{"LANG", "en_US.UTF-8"}}, std::nullopt);
    QCOMPARE(installedLanguage(), Language::english);
    start();
    QStringList titles;
    for (QAction* a : frame()->menuBar()->actions()) titles << a->text();
    QCOMPARE(titles, QStringList({"&File", "&Game", "&Level", "&View", "&Help"}));
    QCOMPARE(frame()->menuAction(cmd::newGame)->text(), QStringLiteral("New game\tCtrl+N"));
    QCOMPARE(frame()->menuAction(cmd::resign)->text(), QStringLiteral("Resign\tCtrl+Shift+A"));
    QCOMPARE(status(), QStringLiteral("New game: Ctrl+N"));

    BoxAnswerer boxes;
    boxes.answers = {QStringLiteral("Discard")};
    menuCommand(cmd::humanVsHuman);
    menuCommand(cmd::startPosition1);
    key(Qt::Key_N);
    QCOMPARE(status(), QStringLiteral("Black to play, move 1"));
    click(4, 6);
    QCOMPARE(status(), QStringLiteral("White to play, move 2"));
    QVERIFY2(shownTitle().startsWith(QStringLiteral("Untitled* - Kavanto")),
             qPrintable(shownTitle()));

    key(Qt::Key_N);  // asks about the game a person played
    QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 1, slow);
    QCOMPARE(
        boxes.boxes[0].text,
        QStringLiteral("The game “Untitled” has been changed.\nDo you want to save the changes?"));
    QCOMPARE(boxes.boxes[0].button, QStringLiteral("Discard"));
    QCOMPARE(boxes.boxes[0].defaultButton, QStringLiteral("Save"));

    key(Qt::Key_P);
    key(Qt::Key_P);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 2, slow);
    QCOMPARE(boxes.boxes[1].caption, QStringLiteral("Game over"));
    QCOMPARE(boxes.boxes[1].text, QStringLiteral("Two passes in a row.\nThe game ends in a draw."));
    QCOMPARE(status(), QStringLiteral("Draw: two passes in a row (move 2)"));

    key(Qt::Key_F1, Qt::NoModifier);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 3, slow);
    QCOMPARE(boxes.boxes[2].caption, QStringLiteral("Rules"));
    QVERIFY(boxes.boxes[2].text.startsWith(QStringLiteral("Kavanto plays Go with one more rule")));
  }

  // At the default size, every item's prompt fits the message pane beside
  // the state of a game just begun, in either language.
  void thePromptsFitAtTheDefaultSize_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("state");
    QTest::newRow("English") << "en_US.UTF-8"
                             << "Black to play, move 1";
    QTest::newRow("German") << "de_DE.UTF-8"
                            << "Schwarz am Zug, Zug 1";
  }
  void thePromptsFitAtTheDefaultSize() {
    QFETCH(QString, locale);
    QFETCH(QString, state);
    installForTest({{"LANG", locale.toStdString()}}, std::nullopt);
    start();
    QCOMPARE(frame()->size(), QSize(640, 560));
    key(Qt::Key_N);
    QCOMPARE(status(), state);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QLabel* pane = frame()->messagePane();
    QStringList cut;
    int prompts = 0;
    std::function<void(QMenu&)> hoverAll = [&](QMenu& menu) {
      menu.popup(QPoint(0, 0));
      QVERIFY(QTest::qWaitForWindowExposed(&menu, slow));
      for (QAction* a : menu.actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        if (a->menu()) {
          hoverAll(*a->menu());
          continue;
        }
        QTest::mouseMove(&menu, menu.actionGeometry(a).center());
        const QString prompt = pane->text();
        if (prompt.isEmpty()) continue;
        ++prompts;
        const int needed = pane->fontMetrics().horizontalAdvance(prompt);
        if (needed > pane->contentsRect().width())
          cut << QStringLiteral("%1 (%2 of %3 pixels)")
                     .arg(prompt)
                     .arg(needed)
                     .arg(pane->contentsRect().width());
      }
      menu.hide();
    };
    for (QAction* top : frame()->menuBar()->actions())
      if (top->menu()) hoverAll(*top->menu());
    QVERIFY2(prompts > 30, qPrintable(QString::number(prompts)));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
  }

  // With every translated text marked, an unmarked text in the window is one
  // that does not go through the catalogue.
  void noTextPassesByTheCatalogue() {
    installForTest({{"LANG", "de_DE.UTF-8"}, {"KAVANTO_PSEUDO_TRANSLATION", "1"}}, std::nullopt);
    start();
    menuCommand(cmd::humanVsComputer);
    key(Qt::Key_N);
    const auto marked = [](const QString& text) {
      // A submenu's path is one text, split into its menus' titles.
      return text.contains(QStringLiteral("⟦")) || text.contains(QStringLiteral("⟧"));
    };
    for (const QString& text : windowTexts(*frame()))
      if (!text.isEmpty()) QVERIFY2(marked(text), qPrintable(text));

    // The boxes of a game between two people: the save question, the end
    // and the rules; "Kavanto" is the program's name in every language.
    BoxAnswerer boxes;
    boxes.answers = {QStringLiteral("⟦Verwerfen⟧")};
    menuCommand(cmd::humanVsHuman);
    key(Qt::Key_N);
    click(4, 6);
    key(Qt::Key_N);
    key(Qt::Key_P);
    key(Qt::Key_P);
    key(Qt::Key_F1, Qt::NoModifier);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 3, slow);
    for (const BoxAnswerer::Box& box : boxes.boxes) {
      QVERIFY2(marked(box.text), qPrintable(box.text));
      QVERIFY2(box.caption == QStringLiteral("Kavanto") || marked(box.caption),
               qPrintable(box.caption));
    }
    QCOMPARE(boxes.boxes[0].button, QStringLiteral("⟦Verwerfen⟧"));
  }
};

QTEST_MAIN(LanguageTest)
#include "language_qtest.moc"
