#include "shell/kavanto_app.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>

#include "shell/about_dlg.h"
#include "dib/dib_image.h"
#include "document/command_ids.h"
#include "document/kavanto_doc.h"
#include "document/reasons_text.h"
#include "document/status_text.h"
#include "turns/background_turns.h"
#include "turns/turn_driver.h"
#include "record/atomic_file.h"
#include "record/file_error.h"
#include "record/sgf.h"
#include "view/kavanto_view.h"
#include "shell/main_frame.h"
#include "shell/resources.h"

namespace {

const char* const registryKey = "Local AppWizard-Generated Applications";
const char* const recentGroup = "Recent File List";
const char* const lastFolderKey = "Settings/LastFolder";
const char* const coordinatesKey = "Settings/Coordinates";
const char* const geometryKey = "Window/Geometry";
const char* const stateKey = "Window/State";  // toolbar and panels
const char* const statusBarKey = "Window/StatusBar";

// The rules as this program plays them.
const char* const rulesText =
    "Kavanto spielt Go mit einer Regel mehr: Wer zuerst schlägt, gewinnt.\n\n"
    "• Schwarz und Weiß setzen abwechselnd einen Stein auf einen freien Schnittpunkt.\n"
    "• Der erste Zug, der gegnerische Steine schlägt, gewinnt die Partie.\n"
    "• Ein Zug, der nur eigene Steine vom Brett nimmt (zwei oder mehr), verliert.\n"
    "• Ein einzelner Stein ohne Freiheit ist nicht erlaubt: er brächte die Stellung davor zurück.\n"
    "• Keine Stellung darf sich wiederholen.\n"
    "• Zweimal hintereinander Passen beendet die Partie unentschieden.\n"
    "• Aufgabe: der Gegner gewinnt.\n\n"
    "Startpositionen:\n"
    "1: der Kreuzschnitt in der Mitte eines 10 × 10-Bretts, Schwarz beginnt.\n"
    "2: 9 × 9 mit drei schwarzen und einem weißen Stein, Weiß beginnt.\n"
    "3: 9 × 9 mit drei schwarzen und einem weißen Stein, Schwarz beginnt.";

// "Kavanto-Partien (*.sgf)" from the document string, then all files.
QString gameFileFilter() {
  const QStringList parts = documentStrings();
  return QStringLiteral("%1 (*%2);;Alle Dateien (*)").arg(parts.value(3), parts.value(4));
}

// KAVANTO_PICTURE_PATH, when set, replaces the folders where pictures are
// looked up: a colon-separated list, "." for the working directory.
void usePictureFoldersFromEnvironment() {
  std::vector<std::filesystem::path> folders;
  for (const QString& dir : qEnvironmentVariable("KAVANTO_PICTURE_PATH").split(u':', Qt::SkipEmptyParts))
    folders.emplace_back(dir.toStdString());
  if (!folders.empty()) setPictureFolders(std::move(folders));
}

// The whole of a regular file, up to one byte beyond what a game file may
// hold: 0, or the errno. Opened without blocking, so that a named pipe or a
// device is refused before anything waits for it.
int readRegularFile(const QString& path, std::string& text) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno;
  int code = 0;
  struct stat info;
  if (::fstat(fd, &info) != 0)
    code = errno;
  else if (!S_ISREG(info.st_mode))
    code = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
  text.assign(maxSgfFileSize + 1, '\0');
  std::size_t size = 0;
  while (code == 0 && size < text.size()) {
    const ssize_t n = ::read(fd, text.data() + size, text.size() - size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) code = errno;
    if (n <= 0) break;
    size += static_cast<std::size_t>(n);
  }
  text.resize(size);
  ::close(fd);
  return code;
}

}  // namespace

const char* const commandLineHelp =
    "Aufruf: kavanto [--print | --print-pdf DATEI.pdf] [PARTIE]\n"
    "Go-Variante, bei der gewinnt, wer zuerst Steine schlägt: das Spielfenster, mit der\n"
    "SGF-Datei PARTIE geöffnet, wenn sie genannt ist.\n"
    "  --print-pdf DATEI  das Brett in die PDF-Datei DATEI zeichnen und enden\n"
    "  --print            das Brett auf dem Standarddrucker drucken und enden\n"
    "  --help             diese Hilfe zeigen und enden\n"
    "  --version          die Versionsnummer zeigen und enden\n";

CommandLine parseCommandLine(const QStringList& arguments) {
  CommandLine line;
  for (int i = 0; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    if (a == QLatin1String("--print-pdf")) {
      if (i + 1 >= arguments.size()) {
        line.error = QStringLiteral("--print-pdf braucht einen Dateinamen");
        return line;
      }
      line.printPdf = arguments[++i];
    } else if (a == QLatin1String("--print")) {
      line.print = true;
    } else if (a.startsWith(u'-') && a.size() > 1) {
      line.error = QStringLiteral("unbekannte Option %1").arg(a);
      return line;
    } else if (!line.file.isEmpty()) {
      line.error = QStringLiteral("nur eine Datei kann geöffnet werden");
      return line;
    } else {
      line.file = a;
    }
  }
  if (line.print && !line.printPdf.isEmpty())
    line.error = QStringLiteral("--print und --print-pdf schließen einander aus");
  return line;
}

QSettings* CKavantoApp::createFrameworkSettings() {
  return new QSettings(QString::fromLatin1(registryKey), QStringLiteral("kavanto"));
}

CKavantoApp::CKavantoApp() = default;

CKavantoApp::~CKavantoApp() {
  ExitInstance();
}

bool CKavantoApp::InitInstance(const QStringList& arguments) {
  // The toolkit's own dialog texts (file dialogs and their questions) in
  // German like the rest; English stays when the translation is not there.
  if (toolkitTexts_.load(QStringLiteral("qtbase_de"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&toolkitTexts_);
  // The framework's own settings: the recent-file list, four entries.
  QCoreApplication::setOrganizationName(QString::fromLatin1(registryKey));
  QCoreApplication::setApplicationName(QStringLiteral("kavanto"));
  settings_.reset(createFrameworkSettings());
  settings_->beginGroup(QString::fromLatin1(recentGroup));
  for (int i = 1; i <= cmd::recentFileCount; ++i) {
    const QString f = settings_->value(QStringLiteral("File%1").arg(i)).toString();
    if (!f.isEmpty() && !recent_.contains(f)) recent_.push_back(f);
  }
  settings_->endGroup();

  const CommandLine line = parseCommandLine(arguments);
  if (!line.error.isEmpty()) {
    std::fprintf(stderr, "kavanto: %s\n%s", qPrintable(line.error), commandLineHelp);
    exitCode_ = 2;
    return false;
  }

  usePictureFoldersFromEnvironment();
  QApplication::setWindowIcon(applicationIcon());
  const bool printing = line.print || !line.printPdf.isEmpty();
  printing_ = printing;
  const bool dialogs = dialogsWanted() && !printing;
  installQtServices(&boxes_, &cursors_, dialogs);
  registerCommands();

  // Document first: its constructor reads the settings the frame and the
  // view are built from.
  doc_ = std::make_unique<CKavantoDoc>(printing ? CKavantoDoc::SettingsUse::readOnly
                                                : CKavantoDoc::SettingsUse::readAndWrite);
  doc_->saveGame = [this] { return OnFileSave(); };
  dialogs_ = dialogs;
  // Said on standard error at once, in a box once the window is there.
  if (!doc_->settingsProblem().empty())
    std::fprintf(stderr, "kavanto: %s\n", doc_->settingsProblem().c_str());
  titleView_.app = this;
  doc_->AddView(&titleView_);
  frame_ = new CMainFrame(route_);
  frame_->setCloseQuery([this] { return !doc_ || doc_->SaveModified(); });
  boxes_.setMainWindow(frame_);
  if (!frame_->OnCreate()) {
    std::fprintf(stderr, "kavanto: Hauptfenster kann nicht erstellt werden\n");
    exitCode_ = 1;
    return false;
  }
  view_ = new CKavantoView(*doc_, frame_);
  frame_->setCentralWidget(view_);
  boxes_.setView(view_);
  cursors_.setView(view_);
  view_->setShowCoordinates(settings_->value(QLatin1String(coordinatesKey), true).toBool());
  connect(view_, &CKavantoView::noticeChanged, this, [this] { updateGameStatus(); });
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
  if (printing) {
    // Nothing to print without the game asked for.
    if (!line.file.isEmpty() && !OpenDocumentFile(line.file)) {
      exitCode_ = 1;
      return false;
    }
    // Any message so far (a missing picture, say) means there is no board
    // worth printing.
    if (boxes_.shown() > 0) {
      exitCode_ = 1;
      return false;
    }
    // The layout comes from the window's client area, as on screen; the
    // window need not be shown for it.
    frame_->setAttribute(Qt::WA_DontShowOnScreen);
    frame_->show();
    exitCode_ = (line.print ? PrintToPrinter() : PrintToPdf(line.printPdf)) ? 0 : 1;
    return false;
  }
  // Where the player left the window, and what it showed.
  frame_->restoreGeometry(settings_->value(QLatin1String(geometryKey)).toByteArray());
  frame_->restoreState(settings_->value(QLatin1String(stateKey)).toByteArray());
  frame_->statusBar()->setVisible(settings_->value(QLatin1String(statusBarKey), true).toBool());
  frame_->show();
  frame_->repaint();
  frame_->updateToolbar();
  if (dialogs_ && !doc_->settingsProblem().empty())
    QTimer::singleShot(0, this, [this] {
      if (doc_) showMessageBox(doc_->settingsProblem(), "Kavanto", MessageOwner::mainWindow);
    });
  // A file that cannot be opened is explained in front of the window; the
  // player goes on without it.
  if (!line.file.isEmpty()) OpenDocumentFile(line.file);
  return true;
}

void CKavantoApp::ExitInstance() {
  if (exiting_) return;
  exiting_ = true;
  // The frame takes the view with it (its timer stops first); then the
  // document, whose destructor writes the settings.
  route_ = CommandRoute();
  if (view_ && settings_ && !printing_)
    settings_->setValue(QLatin1String(coordinatesKey), view_->showCoordinates());
  if (frame_ && settings_ && !printing_) {
    settings_->setValue(QLatin1String(geometryKey), frame_->saveGeometry());
    settings_->setValue(QLatin1String(stateKey), frame_->saveState());
    // Closed, the window is hidden by now and with it every bar: what counts
    // is whether the bar itself was hidden.
    settings_->setValue(QLatin1String(statusBarKey), !frame_->statusBar()->isHidden());
  }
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
  commands_.add(cmd::fileSave, [this] { OnFileSave(); });
  commands_.add(cmd::fileSaveAs, [this] { OnFileSaveAs(); });
  for (int i = 0; i < cmd::recentFileCount; ++i) {
    commands_.add(
        unsigned(cmd::fileMru1 + i),
        [this, i] {
          if (i < recent_.size() && doc_ && doc_->SaveModified()) OpenDocumentFile(recent_[i]);
        },
        [this, i](CommandState& s) { s.enabled = i < recent_.size(); });
  }
}

void CKavantoApp::OnHelpRules() { showMessageBox(rulesText, "Spielregeln", MessageOwner::mainWindow); }

void CKavantoApp::updateGameStatus() {
  if (!frame_ || !doc_ || !frame_->gameStatus()) return;
  QString text = QString::fromStdString(gameStatusText(*doc_));
  if (doc_->training) {
    const TrainingTally& t = doc_->trainingTally;
    text = QStringLiteral("Training: %1 Partien, Siege Schwarz %2, Weiß %3 – %4")
               .arg(t.games)
               .arg(t.blackWins)
               .arg(t.whiteWins)
               .arg(text);
  }
  if (view_ && !view_->notice().isEmpty()) text += QStringLiteral(" – ") + view_->notice();
  frame_->gameStatus()->setText(text);
}

void CKavantoApp::updatePanels() {
  if (!frame_ || !doc_ || !view_) return;
  // The training panels beside the board: the window grows until they fit.
  if (doc_->training && !printing_ && !frame_->isMaximized() && !frame_->isFullScreen()) {
    const int missing = view_->widthForPanels() - view_->width();
    if (missing > 0) frame_->resize(frame_->width() + missing, frame_->height());
  }
  const BackgroundTurns::Explained* last = view_->turns().reasonsOnBoard(*doc_);
  frame_->setReasons(
      !last ? QStringLiteral("Noch kein Computerzug.")
            : QString::fromStdString(reasonsText(last->reasons, last->colour, doc_->boardSize)));
  QStringList lines;
  if (doc_->currentGame) {
    const std::vector<stone>& moves = doc_->currentGame->moves();
    // A pass of the document has no colour: it is the side after the move before.
    std::uint8_t mover = moves.size() >= 4 ? moves[3].colour : std::uint8_t(colour::black);
    for (std::size_t i = 4; i < moves.size(); ++i) {
      mover = moves[i].colour == colour::black || moves[i].colour == colour::white
                  ? moves[i].colour
                  : opponent(mover);
      lines << QString::fromStdString(moveListLine(int(i) - 3, moves[i], mover, doc_->boardSize));
    }
  }
  frame_->setMoveList(lines);
}

void CKavantoApp::OnAppAbout() {
  CAboutDlg about(frame_);
  about.exec();
}

QString CKavantoApp::dialogFolder() const {
  const QString last = settings_ ? settings_->value(QLatin1String(lastFolderKey)).toString() : QString();
  if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void CKavantoApp::rememberDialogFolder(const QString& path) {
  if (!settings_) return;
  settings_->setValue(QLatin1String(lastFolderKey), QFileInfo(path).absolutePath());
  settings_->sync();
}

void CKavantoApp::OnFileOpen() {
  if (!doc_ || !doc_->SaveModified()) return;
  const QString path = QFileDialog::getOpenFileName(frame_, QStringLiteral("Öffnen"), dialogFolder(),
                                                    gameFileFilter());
  if (path.isEmpty()) return;
  rememberDialogFolder(path);
  OpenDocumentFile(path);
}

bool CKavantoApp::OnFileSave() {
  if (!doc_) return false;
  if (doc_->GetPathName().empty()) return OnFileSaveAs();
  return SaveDocumentFile(QString::fromStdString(doc_->GetPathName()));
}

bool CKavantoApp::OnFileSaveAs() {
  if (!doc_) return false;
  QString suggested = QString::fromStdString(doc_->GetPathName());
  if (suggested.isEmpty()) suggested = QDir(dialogFolder()).filePath(documentStrings().value(2));
  QString path = QFileDialog::getSaveFileName(frame_, QStringLiteral("Speichern unter"), suggested,
                                              gameFileFilter());
  if (path.isEmpty()) return false;
  // A name without a suffix is a game file all the same.
  if (QFileInfo(path).suffix().isEmpty()) path += documentStrings().value(4);
  rememberDialogFolder(path);
  return SaveDocumentFile(path);
}

bool CKavantoApp::OpenDocumentFile(const QString& path) {
  if (!doc_) return false;
  const QFileInfo info(path);
  std::string text;
  if (const int code = readRegularFile(path, text)) {
    reportFileError(path, QStringLiteral("geöffnet"),
                    code == ENOENT ? QStringLiteral("sie ist nicht vorhanden")
                                   : QStringLiteral("sie kann nicht gelesen werden"));
    removeRecentFile(path);
    return false;
  }
  std::istringstream in(std::move(text));
  CArchive ar(in);
  try {
    doc_->Serialize(ar);
  } catch (const std::exception& e) {
    reportFileError(path, QStringLiteral("geöffnet"), QString::fromUtf8(e.what()));
    return false;
  }
  doc_->SetPathName(info.absoluteFilePath().toStdString());
  doc_->SetModifiedFlag(false);
  addRecentFile(info.absoluteFilePath());
  updateTitle();
  return true;
}

bool CKavantoApp::SaveDocumentFile(const QString& path) {
  if (!doc_) return false;
  std::ostringstream out;
  CArchive ar(out);
  try {
    doc_->Serialize(ar);
  } catch (const std::exception& e) {
    reportFileError(path, QStringLiteral("gespeichert"), QString::fromUtf8(e.what()));
    return false;
  }
  // A write-protected game is left alone, though its folder would let the
  // rename replace it.
  const QFileInfo existing(path);
  const bool writeProtected = existing.exists() && !existing.isWritable();
  const std::error_code failure =
      writeProtected ? std::error_code(EACCES, std::generic_category())
                     : replaceFileAtomically(QFile::encodeName(path).toStdString(), out.str());
  if (failure) {
    reportFileError(path, QStringLiteral("gespeichert"),
                    QString::fromStdString(fileErrorReason(failure.value())));
    return false;
  }
  const QFileInfo info(path);
  doc_->SetPathName(info.absoluteFilePath().toStdString());
  doc_->SetModifiedFlag(false);
  addRecentFile(info.absoluteFilePath());
  updateTitle();
  return true;
}

void CKavantoApp::reportFileError(const QString& path, const QString& what, const QString& reason) {
  // As the document words its own reasons: the file's name, then why.
  const QString text = QStringLiteral("Die Datei „%1“ kann nicht %2 werden: %3.")
                           .arg(QFileInfo(path).fileName(), what, reason);
  showMessageBox(text.toStdString(), "Kavanto", MessageOwner::mainWindow);
}

void CKavantoApp::updateTitle() {
  if (!frame_ || !doc_) return;
  const QString path = QString::fromStdString(doc_->GetPathName());
  frame_->setDocumentName(path.isEmpty() ? QStringLiteral("Unbenannt") : QFileInfo(path).fileName());
}

void CKavantoApp::addRecentFile(const QString& path) {
  if (printing_) return;  // printing from the command line changes no setting
  recent_.removeAll(path);
  recent_.prepend(path);
  while (recent_.size() > cmd::recentFileCount) recent_.removeLast();
  saveRecentFiles();
}

void CKavantoApp::removeRecentFile(const QString& path) {
  if (recent_.removeAll(QFileInfo(path).absoluteFilePath()) + recent_.removeAll(path) > 0)
    saveRecentFiles();
}

void CKavantoApp::saveRecentFiles() {
  if (frame_) frame_->setRecentFiles(recent_);
  if (!settings_) return;
  settings_->beginGroup(QString::fromLatin1(recentGroup));
  for (int i = 1; i <= cmd::recentFileCount; ++i) {
    const QString key = QStringLiteral("File%1").arg(i);
    if (i <= recent_.size())
      settings_->setValue(key, recent_[i - 1]);
    else
      settings_->remove(key);
  }
  settings_->endGroup();
  settings_->sync();
}

bool CKavantoApp::PrintToPdf(const QString& path) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  if (!printPage(printer, QStringLiteral("%1 kann nicht geschrieben werden").arg(path))) return false;
  if (!QFileInfo(path).isFile() || QFileInfo(path).size() == 0) {
    std::fprintf(stderr, "kavanto: %s kann nicht geschrieben werden\n", qPrintable(path));
    return false;
  }
  return true;
}

bool CKavantoApp::PrintToPrinter() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) {
    std::fprintf(stderr, "kavanto: kein Drucker eingerichtet\n");
    return false;
  }
  QPrinter printer(info, QPrinter::HighResolution);
  return printPage(printer,
                   QStringLiteral("auf %1 kann nicht gedruckt werden").arg(info.printerName()));
}

bool CKavantoApp::printPage(QPrinter& printer, const QString& failure) {
  if (!view_) return false;
  printer.setDocName(frame_ ? frame_->windowTitle() : QStringLiteral("kavanto"));
  QPainter painter;
  if (!painter.begin(&printer)) {
    std::fprintf(stderr, "kavanto: %s\n", qPrintable(failure));
    return false;
  }
  // The drawing is laid out for the view's client area; scaled to fill the
  // page, keeping its proportions.
  const QSize client = view_->size();
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  const double scale = std::min(double(page.width()) / client.width(),
                                double(page.height()) / client.height());
  painter.scale(scale, scale);
  view_->OnDraw(painter);
  if (painter.end()) return true;
  std::fprintf(stderr, "kavanto: %s\n", qPrintable(failure));
  return false;
}
