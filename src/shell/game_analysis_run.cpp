// "Partie analysieren": the analysis of the game on a thread of its own,
// its progress box and the graph beside the board.
#include <QDockWidget>
#include <QInputDialog>
#include <QProgressDialog>
#include <QTimer>

#include "document/kavanto_doc.h"
#include "search/analyse_game.h"
#include "shell/analysis_graph.h"
#include "shell/kavanto_app.h"
#include "shell/translated.h"

AnalysisGraph* CKavantoApp::analysisGraph() const { return graph_.data(); }

void CKavantoApp::OnAnalyseGame() {
  if (!doc_ || !doc_->currentGame || analysis_) return;
  bool chosen = false;
  const int thousands = QInputDialog::getInt(
      frame_, translated("Partie analysieren"),
      translated("Tausend Stellungen, die der Meister je Stellung der Partie liest:"),
      int(defaultAnalysisBudget / 1000), int(smallestAnalysisBudget / 1000),
      int(largestAnalysisBudget / 1000), 50, &chosen);
  // The dialog counts in thousands: 250 entered there becomes a budget of 250000.
  if (chosen) analyseGame(std::uint64_t(thousands) * 1000);
}

bool CKavantoApp::analyseGame(std::uint64_t budget) {
  if (!doc_ || !doc_->currentGame || analysis_) return false;
  const game& current = *doc_->currentGame;
  // The thread reads this copy, so the document's game may change while the analysis runs.
  std::shared_ptr<const game> copy = current.upTo(current.nmoves());
  analysis_ = std::make_unique<RunningAnalysis>();
  RunningAnalysis& run = *analysis_;
  // The position after the setup and one for each later move: 40 moves, 4 of them setup, give 40 -
  // 4 + 1 = 37.
  run.total = current.nmoves() - current.setupMoves() + 1;
  run.changes = doc_->changes();
  AnalysisSettings settings;
  settings.budget = budget;
  settings.aggressive = doc_->playAgressive != 0;
  settings.weights = doc_->trainingSets.masterWeights();
  // Holding run by reference works because the heap object keeps its address when analysis_ is
  // moved from, and the thread is joined before that object is freed.
  run.worker = std::thread([&run, copy, settings] {
    run.result = ::analyseGame(
        *copy, settings, [&run](int done, int) { run.done.store(done); }, &run.stop);
    // Stored last, so whoever reads true also sees the complete result.
    run.finished.store(true);
  });
  progress_ = new QProgressDialog(translated("Der Meister analysiert die Partie …"),
                                  translated("Abbrechen"), 0, run.total, frame_);
  progress_->setObjectName(QStringLiteral("analysis progress"));
  progress_->setWindowTitle(translated("Partie analysieren"));
  progress_->setWindowModality(Qt::WindowModal);
  progress_->setMinimumDuration(0);
  // Otherwise the box would reset and hide itself on reaching the maximum, before collectAnalysis
  // has fetched the result.
  progress_->setAutoClose(false);
  progress_->setAutoReset(false);
  progress_->setValue(0);
  connect(progress_, &QProgressDialog::canceled, this, [this] { cancelAnalysis(); });
  // Being a child of the box, the timer is deleted with it, which ends the polling.
  auto* poll = new QTimer(progress_);
  connect(poll, &QTimer::timeout, this, [this] { collectAnalysis(); });
  poll->start(50);
  progress_->show();
  return true;
}

void CKavantoApp::cancelAnalysis() {
  if (!analysis_) return;
  analysis_->stop.store(true);
  // The thread writes into the object freed next, and destroying a std::thread that is still
  // joinable ends the program.
  analysis_->worker.join();
  analysis_.reset();
  if (progress_) progress_->deleteLater();
}

void CKavantoApp::collectAnalysis() {
  if (!analysis_) return;
  if (progress_) progress_->setValue(analysis_->done.load());
  if (!analysis_->finished.load()) return;
  analysis_->worker.join();
  // Leaves analysis_ empty, so analysing() is already false when the document receives the result.
  std::unique_ptr<RunningAnalysis> run = std::move(analysis_);
  if (progress_) progress_->deleteLater();
  // A game changed meanwhile has moved on from what was read.
  if (doc_ && doc_->changes() == run->changes && int(run->result.positions.size()) == run->total)
    doc_->SetAnalysis(std::move(run->result));
}
