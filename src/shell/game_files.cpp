// "Öffnen", "Speichern", "Speichern unter" and the recent files.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <sstream>

#include "document/kavanto_doc.h"
#include "language/translation.h"
#include "record/atomic_file.h"
#include "record/file_error.h"
#include "record/read_file.h"
#include "record/sgf.h"
#include "shell/kavanto_app.h"
#include "shell/resources.h"
#include "shell/translated.h"
#include "shell/window_settings.h"

namespace {
// "Kavanto-Partien (*.sgf)" from the document string, then all files.
QString gameFileFilter() {
  const QStringList parts = documentStrings();
  return translated("%1 (*%2);;Alle Dateien (*)").arg(parts.value(3), parts.value(4));
}
}  // namespace

QString CKavantoApp::dialogFolder() const {
  const QString last = settings_ ? lastFolder(*settings_) : QString();
  if (!last.isEmpty()) return last;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// Only a folder that worked: one that failed may be one the dialog cannot
// even list without blocking, as /proc.
void CKavantoApp::rememberDialogFolder(const QString& path) {
  if (settings_) rememberFolder(*settings_, QFileInfo(path).absolutePath());
}

void CKavantoApp::OnFileOpen() {
  if (!doc_ || !doc_->SaveModified()) return;
  const QString path =
      QFileDialog::getOpenFileName(frame_, translated("Öffnen"), dialogFolder(), gameFileFilter());
  if (path.isEmpty()) return;
  if (OpenDocumentFile(path)) rememberDialogFolder(path);
}

bool CKavantoApp::OnFileSave() {
  if (!doc_) return false;
  // The file holds more than the game shows: writing over it would lose that.
  if (doc_->GetPathName().empty() || doc_->fileHoldsMore()) return OnFileSaveAs();
  return SaveDocumentFile(QString::fromStdString(doc_->GetPathName()));
}

bool CKavantoApp::OnFileSaveAs() {
  if (!doc_) return false;
  QString suggested = QString::fromStdString(doc_->GetPathName());
  if (suggested.isEmpty()) suggested = QDir(dialogFolder()).filePath(documentStrings().value(2));
  QString path = QFileDialog::getSaveFileName(frame_, translated("Speichern unter"), suggested,
                                              gameFileFilter());
  if (path.isEmpty()) return false;
  // A name without a suffix is a game file all the same.
  if (QFileInfo(path).suffix().isEmpty()) path += documentStrings().value(4);
  if (!SaveDocumentFile(path)) return false;
  rememberDialogFolder(path);
  return true;
}

bool CKavantoApp::OpenDocumentFile(const QString& path) {
  if (!doc_) return false;
  const QFileInfo info(path);
  std::string text;
  if (const int code =
          readRegularFile(QFile::encodeName(path).toStdString(), maxSgfFileSize, text)) {
    // Too large is a fault of the file, not of the path: the recent entry stays.
    if (code == EFBIG) {
      reportFileError(path, FileAction::open, translated("die Datei ist zu groß"));
      return false;
    }
    reportFileError(path, FileAction::open,
                    code == ENOENT ? translated("sie ist nicht vorhanden")
                                   : translated("sie kann nicht gelesen werden"));
    removeRecentFile(path);
    return false;
  }
  std::istringstream in(std::move(text));
  CArchive ar(in);
  try {
    doc_->Serialize(ar);
  } catch (const std::exception& e) {
    reportFileError(path, FileAction::open, QString::fromUtf8(e.what()));
    return false;
  }
  doc_->SetPathName(info.absoluteFilePath().toStdString());
  doc_->SetModifiedFlag(false);
  addRecentFile(info.absoluteFilePath());
  updateTitle();
  if (const int beyond = doc_->movesBeyondEnd(); beyond > 0)
    showMessageBox(
        withArguments(translatePlural("Die Partie endet mit dem ersten Schlagen, das Brett zeigt "
                                      "sie bis dahin.\nDie Datei enthält danach noch %1 Zug.",
                                      "Die Partie endet mit dem ersten Schlagen, das Brett zeigt "
                                      "sie bis dahin.\nDie Datei enthält danach noch %1 Züge.",
                                      beyond),
                      {std::to_string(beyond)}),
        "Kavanto", MessageOwner::mainWindow);
  return true;
}

bool CKavantoApp::SaveDocumentFile(const QString& path) {
  if (!doc_) return false;
  std::ostringstream out;
  CArchive ar(out);
  try {
    doc_->Serialize(ar);
  } catch (const std::exception& e) {
    reportFileError(path, FileAction::save, QString::fromUtf8(e.what()));
    return false;
  }
  // The writer leaves a write-protected game, a pipe or a device alone.
  const std::error_code failure =
      replaceFileAtomically(QFile::encodeName(path).toStdString(), out.str());
  if (failure) {
    reportFileError(path, FileAction::save,
                    QString::fromStdString(fileErrorReason(failure.value())));
    return false;
  }
  const QFileInfo info(path);
  doc_->Saved(info.absoluteFilePath().toStdString());
  addRecentFile(info.absoluteFilePath());
  updateTitle();
  return true;
}

void CKavantoApp::reportFileError(const QString& path, FileAction action, const QString& reason) {
  // As the document words its own reasons: the file's name, then why.
  const QString text =
      (action == FileAction::open ? translated("Die Datei „%1“ kann nicht geöffnet werden: %2.")
                                  : translated("Die Datei „%1“ kann nicht gespeichert werden: %2."))
          .arg(QFileInfo(path).fileName(), reason);
  showMessageBox(text.toStdString(), "Kavanto", MessageOwner::mainWindow);
}

void CKavantoApp::addRecentFile(const QString& path) {
  if (printing_) return;  // printing from the command line changes no setting
  recent_ = withRecentFile(recent_, path);
  saveRecentFiles();
}

void CKavantoApp::removeRecentFile(const QString& path) {
  if (recent_.removeAll(QFileInfo(path).absoluteFilePath()) + recent_.removeAll(path) > 0)
    saveRecentFiles();
}

void CKavantoApp::saveRecentFiles() {
  if (frame_) frame_->setRecentFiles(recent_);
  if (settings_) writeRecentFiles(*settings_, recent_);
}
