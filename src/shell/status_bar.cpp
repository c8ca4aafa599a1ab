// What the window says about the game around the board: the title, the
// status bar, and the "Begründung" and "Partieverlauf" panels.
#include <QFileInfo>

#include "document/kavanto_doc.h"
#include "document/reasons_text.h"
#include "document/status_text.h"
#include "shell/kavanto_app.h"
#include "turns/background_turns.h"
#include "turns/turn_driver.h"

void CKavantoApp::updateTitle() {
  if (!frame_ || !doc_) return;
  const QString path = QString::fromStdString(doc_->GetPathName());
  frame_->setDocumentName(path.isEmpty() ? QStringLiteral("Unbenannt")
                                         : QFileInfo(path).fileName());
}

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
  if (doc_->currentGame)
    for (const std::string& line : moveListLines(doc_->currentGame->moves(), doc_->boardSize))
      lines << QString::fromStdString(line);
  frame_->setMoveList(lines);
}
