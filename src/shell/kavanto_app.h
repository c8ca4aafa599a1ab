#pragma once

#include <QObject>
#include <QPointer>
#include <QSettings>
#include <QStringList>
#include <QTranslator>
#include <atomic>
#include <memory>
#include <thread>
#include <optional>
#include <system_error>

#include "language/language_choice.h"
#include "document/command_table.h"
#include "document/game_record.h"
#include "view/kavanto_view.h"
#include "shell/command_line.h"
#include "shell/main_frame.h"
#include "player/game_analysis.h"
#include "search/search.h"
#include "shell/qt_services.h"

class AnalysisGraph;
class CKavantoDoc;
class QDockWidget;
class QPagedPaintDevice;
class QProgressDialog;

// The application object: creates the document, then the main window with
// its bars, then the board view, and destroys them in the reverse order
// (the document last, so that it writes the settings). Says when the
// settings file cannot be read or written. Its jobs are in a file each:
// start and end here, the files in game_files.cpp, printing in
// printing.cpp, what surrounds the board in status_bar.cpp.
class CKavantoApp : public QObject {
  Q_OBJECT
 public:
  CKavantoApp();
  ~CKavantoApp() override;

  // Start-up. arguments without the program name. False when the program
  // is to end at once; exitCode() then says with which status.
  bool InitInstance(const QStringList& arguments);
  // Destroys window and view, then the document, and emits exited.
  void ExitInstance();
  int exitCode() const { return exitCode_; }

  CKavantoDoc* document() const { return doc_.get(); }
  CMainFrame* frame() const { return frame_; }
  CKavantoView* view() const { return view_; }
  const CommandRoute& route() const { return route_; }
  // The application's own commands: files, rules, about, exit.
  const CommandTable& commands() const { return commands_; }
  QtMessageBoxService& messageBoxes() { return boxes_; }

  // The file commands; false when the file could not be read or written
  // (the user has been told why).
  bool OpenDocumentFile(const QString& path);
  bool SaveDocumentFile(const QString& path);
  void OnFileOpen();
  // True when the game was saved; false when the dialog was cancelled or
  // the file could not be written.
  bool OnFileSave();
  bool OnFileSaveAs();
  void OnAppAbout();
  // "Neues Spiel …" and "Spielinformationen …", each through its dialog.
  void OnNewGameChoice();
  void OnGameInformation();
  // "Partie analysieren …": asks for the budget, then reads every position
  // of the game on a thread of its own behind a progress box whose
  // "Abbrechen" stops it at once. The analysis goes to the document when
  // it finished on the game that is still there.
  void OnAnalyseGame();
  // Starts the analysis of the game at that budget without asking (tests).
  bool analyseGame(std::uint64_t budget);
  bool analysing() const { return analysis_ != nullptr; }
  // Stops an analysis under way and waits for its thread.
  void cancelAnalysis();
  AnalysisGraph* analysisGraph() const;
  // The game record (record_page.h) printed from the Datei menu: through
  // the print dialog, in the preview, or into a PDF file named in a file
  // dialog. ExportPdf writes the file whole or not at all and tells the
  // player when it could not, the file that was there kept as it was.
  void OnFilePrint();
  void OnFilePrintPreview();
  void OnExportPdf();
  bool ExportPdf(const QString& path);
  // The record as a PDF file, for the command line; false, said on
  // standard error, when it cannot be written.
  bool PrintToPdf(const QString& path);
  // The same on the system's default printer; false when there is none.
  bool PrintToPrinter();
  // The record as printed now, the date today's.
  GameRecord currentRecord() const;

  QStringList recentFiles() const { return recent_; }


  // The settings store of the recent-file list.
  static QSettings* createFrameworkSettings();

 signals:
  // The program is to end with this status (main's event loop listens).
  void exited(int status);

 private:
  // The document, the frame with its bars and the view; false when the
  // frame cannot be made.
  bool createWindow();
  // Prints what the command line asks for; false when it cannot.
  bool printAndEnd(const CommandLine& line);
  // Shows the window as the player left it.
  void showWindow();
  void registerCommands();
  void addRecentFile(const QString& path);
  void removeRecentFile(const QString& path);
  void saveRecentFiles();
  void updateTitle();
  // Where the file dialogs start: the folder last used, else the documents folder.
  QString dialogFolder() const;
  void rememberDialogFolder(const QString& path);
  enum class FileAction { open, save };
  void reportFileError(const QString& path, FileAction action, const QString& reason);
  // One page of the record on the device; false when it cannot be painted.
  bool paintRecord(QPagedPaintDevice& device) const;
  // The record as the bytes of a PDF file; empty when it cannot be made.
  QByteArray recordPdf() const;
  std::error_code writeRecordPdf(const QString& path) const;
  void togglePrintOnWood();
  void chooseLanguage(std::optional<Language> language);

  QTranslator toolkitTexts_;
  // Keeps the title on the document's name, which a new game clears.
  struct TitleView : CView {
    CKavantoApp* app = nullptr;
    void OnUpdate(CView*, long) override {
      app->updateTitle();
      app->updateGameStatus();
      app->updatePanels();
    }
  };
  void updateGameStatus();
  void updatePanels();
  void OnHelpRules();

  std::unique_ptr<QSettings> settings_;
  std::unique_ptr<CKavantoDoc> doc_;
  QPointer<CMainFrame> frame_;
  QPointer<CKavantoView> view_;
  CommandTable commands_;
  CommandRoute route_;
  QtMessageBoxService boxes_;
  QtCursorService cursors_;
  QStringList recent_;
  TitleView titleView_;
  int exitCode_ = 0;
  bool exiting_ = false;
  bool dialogs_ = false;  // messages in boxes; without, standard error alone
  bool printing_ = false;
  bool printOnWood_ = false;  // the printed board on the wood, else white paper
  // The language chosen in the menu for the next start; none: the system's.
  std::optional<Language> chosenLanguage_;
  // The window's place and size before training grew it for the panels,
  // and those it grew to.
  std::optional<QRect> beforeTraining_;
  QRect grownForTraining_;

  // The analysis under way: its thread, what it has done, its box.
  struct RunningAnalysis {
    std::atomic<bool> stop{false};
    std::atomic<int> done{0};
    std::atomic<bool> finished{false};
    int total = 0;
    std::uint64_t changes = 0;  // the document's when it began
    GameAnalysis result;        // written by the thread until finished
    std::thread worker;
  };
  void collectAnalysis();
  std::unique_ptr<RunningAnalysis> analysis_;
  QPointer<QProgressDialog> progress_;
  QPointer<QDockWidget> graphPanel_;
  QPointer<AnalysisGraph> graph_;
};
