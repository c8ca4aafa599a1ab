// What the window says about the game around the board: the title, the
// status bar, and the "Begründung" and "Partieverlauf" panels.
#include <QDockWidget>
#include <QFileInfo>

#include "document/analysis_text.h"
#include "document/kavanto_doc.h"
#include "document/reasons_text.h"
#include "document/status_text.h"
#include "shell/analysis_graph.h"
#include "shell/kavanto_app.h"
#include "shell/translated.h"
#include "turns/background_turns.h"

void CKavantoApp::updateTitle() {
  if (!frame_ || !doc_) return;
  const QString path = QString::fromStdString(doc_->GetPathName());
  frame_->setDocumentName(path.isEmpty() ? translated("Unbenannt") : QFileInfo(path).fileName(),
                          QString::fromStdString(computerLevelText(*doc_)));
  frame_->setWindowModified(doc_->IsModified());
}

void CKavantoApp::updateGameStatus() {
  if (!frame_ || !doc_ || !frame_->gameStatus()) return;
  const std::string notice = view_ ? view_->notice().toStdString() : std::string();
  const std::optional<ThinkingTime> thinking = view_ ? view_->turns().thinkingTime() : std::nullopt;
  const QString text = QString::fromStdString(statusBarText(*doc_, notice, thinking));
  frame_->gameStatus()->setText(text);
  // Whole where a narrow window cuts it off.
  frame_->gameStatus()->setToolTip(text);
}

void CKavantoApp::updatePanels() {
  if (!frame_ || !doc_ || !view_) return;
  // The training panels beside the board: the window grows until they fit,
  // and once training stops goes back to the size and place it had, unless
  // the player has sized or moved it since.
  const bool resizable = !printing_ && !frame_->isMaximized() && !frame_->isFullScreen();
  if (doc_->training && resizable) {
    const int missing = view_->widthForPanels() - view_->width();
    if (missing > 0) {
      if (!beforeTraining_) beforeTraining_ = QRect(frame_->pos(), frame_->size());
      frame_->growWithinScreen(missing);
      grownForTraining_ = QRect(frame_->pos(), frame_->size());
    }
  } else if (!doc_->training && beforeTraining_) {
    if (resizable && frame_->size() == grownForTraining_.size()) {
      frame_->resize(beforeTraining_->size());
      if (frame_->pos() == grownForTraining_.topLeft()) frame_->move(beforeTraining_->topLeft());
    }
    beforeTraining_.reset();
  }
  const GameAnalysis analysis = doc_->analysis();
  const std::string analysed =
      doc_->currentGame ? analysisReasonsText(analysis, *doc_->currentGame, doc_->shownMove()) : "";
  const BackgroundTurns::Explained* last = view_->turns().reasonsOnBoard(*doc_);
  frame_->setReasons(
      !analysed.empty() ? QString::fromStdString(analysed)
      : !last           ? translated("Noch kein Computerzug.")
              : QString::fromStdString(reasonsText(last->reasons, last->colour, doc_->boardSize)));
  QStringList lines;
  if (doc_->currentGame)
    for (const std::string& line : analysedMoveListLines(*doc_->currentGame, analysis))
      lines << QString::fromStdString(line);
  if (graph_ && graphPanel_) {
    if (doc_->currentGame && !analysis.positions.empty()) {
      const game& g = *doc_->currentGame;
      graph_->setAnalysis(analysis, {g.moves().begin() + g.setupMoves(), g.moves().end()},
                          doc_->shownMove());
      if (graphPanel_->isHidden()) graphPanel_->show();
    } else if (!graphPanel_->isHidden()) {
      graphPanel_->hide();
    }
  }
  // The line of the move shown; none at the start position.
  frame_->setMoveList(lines, doc_->shownMove() - 1);
}
