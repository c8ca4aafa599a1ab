#include "shell/kavanto_app.h"

#include <QApplication>
#include <QDockWidget>
#include <QLibraryInfo>
#include <QStatusBar>
#include <QTimer>

#include <cstdio>

#include "dib/dib_image.h"
#include "document/command_ids.h"
#include "document/kavanto_doc.h"
#include "language/start_language.h"
#include "language/translation.h"
#include "shell/about_dlg.h"
#include "shell/analysis_graph.h"
#include "shell/translated.h"
#include "shell/game_info_dlg.h"
#include "shell/new_game_dlg.h"
#include "shell/command_line.h"
#include "shell/main_frame.h"
#include "shell/resources.h"
#include "shell/rules.h"
#include "shell/window_settings.h"
#include "turns/background_turns.h"
#include "view/kavanto_view.h"

namespace {

// The settings store's folder bears the program's name; the folder it had
// before is read once into it.
const char* const programName = "kavanto";
const char* const oldStoreFolder = "Local AppWizard-Generated Applications";

// KAVANTO_PICTURE_PATH, when set, replaces the folders where pictures are
// looked up: a colon-separated list, "." for the working directory.
void usePictureFoldersFromEnvironment() {
  std::vector<std::filesystem::path> folders;
  for (const QString& dir :
       qEnvironmentVariable("KAVANTO_PICTURE_PATH").split(u':', Qt::SkipEmptyParts))
    folders.emplace_back(dir.toStdString());
  if (!folders.empty()) setPictureFolders(std::move(folders));
}

}  // namespace

QSettings* CKavantoApp::createFrameworkSettings() {
  return new QSettings(QString::fromLatin1(programName), QString::fromLatin1(programName));
}

CKavantoApp::CKavantoApp() = default;

CKavantoApp::~CKavantoApp() { ExitInstance(); }

bool CKavantoApp::InitInstance(const QStringList& arguments) {
  // The toolkit's own dialog texts (file dialogs and their questions) in
  // German like the rest, where the rest is German; the toolkit's own are
  // English, which also stays when the translation is not there.
  if (installedLanguage() == Language::german &&
      toolkitTexts_.load(QStringLiteral("qtbase_de"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&toolkitTexts_);
  QCoreApplication::setOrganizationName(QString::fromLatin1(programName));
  QCoreApplication::setApplicationName(QString::fromLatin1(programName));
  settings_.reset(createFrameworkSettings());
  adoptOldStore(*settings_, QString::fromLatin1(oldStoreFolder));
  recent_ = readRecentFiles(*settings_);
  printOnWood_ = printOnWood(*settings_);
  chosenLanguage_ = chosenLanguage(*settings_);

  const CommandLine line = parseCommandLine(arguments);
  if (!line.error.isEmpty()) {
    std::fprintf(stderr, "kavanto: %s\n%s", qPrintable(line.error),
                 translate(commandLineHelp).c_str());
    exitCode_ = 2;
    return false;
  }
  usePictureFoldersFromEnvironment();
  QApplication::setWindowIcon(applicationIcon());
  printing_ = line.print || !line.printPdf.isEmpty();
  dialogs_ = dialogsWanted() && !printing_;
  installQtServices(&boxes_, &cursors_, dialogs_);
  registerCommands();
  if (!createWindow()) {
    exitCode_ = 1;
    return false;
  }
  if (printing_) {
    exitCode_ = printAndEnd(line) ? 0 : 1;
    return false;
  }
  showWindow();
  // A file that cannot be opened is explained in front of the window; the
  // player goes on without it.
  if (!line.file.isEmpty()) OpenDocumentFile(line.file);
  return true;
}

bool CKavantoApp::createWindow() {
  // Document first: its constructor reads the settings the frame and the
  // view are built from.
  doc_ = std::make_unique<CKavantoDoc>(printing_ ? CKavantoDoc::SettingsUse::readOnly
                                                 : CKavantoDoc::SettingsUse::readAndWrite);
  doc_->saveGame = [this] { return OnFileSave(); };
  // Said on standard error at once, in a box once the window is there.
  if (!doc_->settingsProblem().empty())
    std::fprintf(stderr, "kavanto: %s\n", doc_->settingsProblem().c_str());
  titleView_.app = this;
  doc_->AddView(&titleView_);
  frame_ = new CMainFrame(route_);
  frame_->setCloseQuery([this] { return !doc_ || doc_->SaveModified(); });
  boxes_.setMainWindow(frame_);
  if (!frame_->OnCreate()) {
    std::fprintf(stderr, "kavanto: %s\n",
                 translate("Hauptfenster kann nicht erstellt werden").c_str());
    return false;
  }
  view_ = new CKavantoView(*doc_, frame_);
  frame_->setCentralWidget(view_);
  boxes_.setView(view_);
  cursors_.setView(view_);
  view_->setShowCoordinates(coordinatesShown(*settings_));
  view_->setShowMoveNumbers(moveNumbersShown(*settings_));
  connect(view_, &CKavantoView::noticeChanged, this, [this] { updateGameStatus(); });
  connect(frame_, &CMainFrame::moveChosen, this, [this](int move) {
    if (doc_ && !doc_->training) doc_->ShowMove(move);
  });
  connect(view_, &CKavantoView::ticked, this, [this] {
    updateTitle();
    updateGameStatus();
  });
  graphPanel_ = new QDockWidget(translated("Analyse"), frame_);
  graphPanel_->setObjectName(QStringLiteral("analysis"));
  graph_ = new AnalysisGraph(graphPanel_);
  graphPanel_->setWidget(graph_);
  frame_->addDockWidget(Qt::BottomDockWidgetArea, graphPanel_);
  graphPanel_->hide();
  connect(graph_, &AnalysisGraph::positionChosen, this, [this](int position) {
    if (doc_ && !doc_->training) doc_->ShowMove(position);
  });
  route_.append(&view_->commands());
  route_.append(&doc_->commands());
  route_.append(&frame_->commands());
  route_.append(&commands_);
  frame_->setRecentFiles(recent_);
  updateTitle();
  updateGameStatus();
  updatePanels();
  connect(frame_, &CMainFrame::closing, this, [this] {
    // Not inside the window's own close handling: the window goes with it.
    QTimer::singleShot(0, this, [this] { ExitInstance(); });
  });
  frame_->resize(640, 560);
  // Small enough for any screen, large enough for a board one can play on.
  view_->setMinimumSize(300, 300);
  return true;
}

bool CKavantoApp::printAndEnd(const CommandLine& line) {
  // Nothing to print without the game asked for.
  if (!line.file.isEmpty() && !OpenDocumentFile(line.file)) return false;
  // Any message so far (a missing picture, say) means there is no board
  // worth printing.
  if (boxes_.shown() > 0) return false;
  return line.print ? PrintToPrinter() : PrintToPdf(line.printPdf);
}

void CKavantoApp::showWindow() {
  // Where the player left the window, and what it showed.
  restoreWindow(*settings_, *frame_);
  frame_->show();
  frame_->repaint();
  frame_->updateToolbar();
  if (dialogs_ && !doc_->settingsProblem().empty())
    QTimer::singleShot(0, this, [this] {
      if (doc_) showMessageBox(doc_->settingsProblem(), "Kavanto", MessageOwner::mainWindow);
    });
}

void CKavantoApp::ExitInstance() {
  if (exiting_) return;
  exiting_ = true;
  cancelAnalysis();
  // The frame takes the view with it (its timer stops first); then the
  // document, whose destructor writes the settings.
  route_ = CommandRoute();
  if (view_ && settings_ && !printing_) {
    rememberCoordinates(*settings_, view_->showCoordinates());
    rememberMoveNumbers(*settings_, view_->showMoveNumbers());
  }
  if (frame_ && settings_ && !printing_) rememberWindow(*settings_, *frame_);
  delete frame_.data();
  if (doc_) {
    if (const std::string problem = doc_->SaveSettings(); !problem.empty()) {
      std::fprintf(stderr, "kavanto: %s\n", problem.c_str());
      if (dialogs_) showMessageBox(problem, "Kavanto", MessageOwner::none);
    }
  }
  doc_.reset();
  uninstallQtServices();
  if (settings_) settings_->sync();
  emit exited(exitCode_);
}

void CKavantoApp::registerCommands() {
  commands_.add(cmd::appAbout, [this] { OnAppAbout(); });
  commands_.add(cmd::helpRules, [this] { OnHelpRules(); });
  commands_.add(cmd::appExit, [this] {
    if (frame_) frame_->close();
  });
  commands_.add(cmd::fileNew, [this] {
    if (doc_ && doc_->SaveModified() && doc_->OnNewDocument()) {
      doc_->SetPathName({});
      updateTitle();
    }
  });
  commands_.add(cmd::fileOpen, [this] { OnFileOpen(); });
  commands_.add(cmd::newGameChoice, [this] { OnNewGameChoice(); });
  commands_.add(cmd::gameInformation, [this] { OnGameInformation(); });
  commands_.add(
      cmd::analyseGame, [this] { OnAnalyseGame(); },
      [this](CommandState& s) {
        s.enabled = doc_ && doc_->currentGame && !doc_->training && !analysis_ && view_ &&
                    !view_->turns().thinking();
      });
  commands_.add(cmd::fileSave, [this] { OnFileSave(); });
  commands_.add(cmd::fileSaveAs, [this] { OnFileSaveAs(); });
  // An empty board prints too: the record of a game not yet begun.
  commands_.add(cmd::filePrint, [this] { OnFilePrint(); });
  commands_.add(cmd::filePrintPreview, [this] { OnFilePrintPreview(); });
  commands_.add(cmd::exportPdf, [this] { OnExportPdf(); });
  commands_.add(
      cmd::printOnWood, [this] { togglePrintOnWood(); },
      [this](CommandState& s) { s.checked = printOnWood_; });
  const std::pair<int, std::optional<Language>> languages[] = {
      {cmd::languageOfSystem, std::nullopt},
      {cmd::languageGerman, Language::german},
      {cmd::languageEnglish, Language::english}};
  for (const auto& entry : languages) {
    const std::optional<Language> language = entry.second;
    commands_.add(
        unsigned(entry.first), [this, language] { chooseLanguage(language); },
        [this, language](CommandState& s) { s.checked = chosenLanguage_ == language; });
  }
  for (int i = 0; i < cmd::recentFileCount; ++i) {
    commands_.add(
        unsigned(cmd::fileMru1 + i),
        [this, i] {
          if (i < recent_.size() && doc_ && doc_->SaveModified()) OpenDocumentFile(recent_[i]);
        },
        [this, i](CommandState& s) { s.enabled = i < recent_.size(); });
  }
}

void CKavantoApp::chooseLanguage(std::optional<Language> language) {
  if (language == chosenLanguage_) return;
  chosenLanguage_ = language;
  if (settings_) {
    rememberLanguage(*settings_, language);
    settings_->sync();
  }
  // Menus, panels and boxes are made in one language at the start; said in
  // both, as the reader may know only the one just chosen.
  showMessageBox(translate("Die Sprache wechselt beim nächsten Start von Kavanto.\n"
                           "The language changes when Kavanto starts again."),
                 "Kavanto", MessageOwner::mainWindow);
}

void CKavantoApp::OnHelpRules() {
  showMessageBox(translate(rulesText), translate("Spielregeln"), MessageOwner::mainWindow);
}

void CKavantoApp::OnNewGameChoice() {
  if (!doc_) return;
  CNewGameDlg dialog(*doc_, frame_);
  if (dialog.exec() != QDialog::Accepted) return;
  if (doc_->NewGame(dialog.choice())) updateTitle();
}

void CKavantoApp::OnGameInformation() {
  if (!doc_) return;
  CGameInfoDlg dialog(doc_->fullGameInfo(), frame_);
  if (dialog.exec() != QDialog::Accepted) return;
  doc_->EditGameInfo(dialog.edited(doc_->gameInfo));
  updateTitle();
}

void CKavantoApp::OnAppAbout() {
  CAboutDlg about(frame_);
  about.exec();
}
