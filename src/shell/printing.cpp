// The game record on paper, in the print preview and in a PDF file: one
// page painted by paintRecordPage for each of them.
#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <cerrno>
#include <cstdio>

#include "document/kavanto_doc.h"
#include "record/atomic_file.h"
#include "record/file_error.h"
#include "shell/kavanto_app.h"
#include "shell/translated.h"
#include "shell/record_page.h"
#include "shell/resources.h"
#include "shell/window_settings.h"
#include "view/picture.h"

namespace {

// These texts are kept untranslated and looked up at each use, so they appear in the language then
// in force.
const char* const pdfFilter = translatable("PDF-Dateien (*.pdf);;Alle Dateien (*)");
const char* const exportTitle = translatable("Als PDF exportieren");
const char* const previewTitle = translatable("Druckvorschau");
const char* const printFailed = translatable("Die Partie kann nicht gedruckt werden.");
// %1 the file's name, %2 why.
const char* const exportFailed = translatable("Die Datei „%1“ kann nicht geschrieben werden: %2.");
// Used when the file was there before the attempt: it is replaced only by a complete new one.
const char* const exportFailedKept = translatable(
    "Die Datei „%1“ kann nicht geschrieben werden: %2. Die vorhandene Datei bleibt unverändert.");

// The margins the page starts with; the print dialog may change them.
const QMarginsF pageMargins(15, 15, 15, 15);

// A4 where the locale measures in metres, Letter in the United States.
QPageSize localPageSize() {
  // Only the US system selects Letter; the British imperial one is a separate value in Qt and gets
  // A4.
  return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                              : QPageSize::A4);
}

// Shared by PDF, printer and preview, so all start from the same page. The margins come last
// because they are checked against the page size and orientation.
void preparePage(QPagedPaintDevice& device) {
  device.setPageSize(localPageSize());
  device.setPageOrientation(QPageLayout::Portrait);
  device.setPageMargins(pageMargins, QPageLayout::Millimeter);
}

}  // namespace

GameRecord CKavantoApp::currentRecord() const {
  const QString path = doc_ ? QString::fromStdString(doc_->GetPathName()) : QString();
  const QDate today = QDate::currentDate();
  // A game without a path passes an empty name; otherwise the folder is dropped and the file name
  // kept. The date is that of the output, not of the game.
  return gameRecord(*doc_,
                    path.isEmpty() ? std::string() : QFileInfo(path).fileName().toStdString(),
                    {today.year(), today.month(), today.day()});
}

// False when there is no document, the device cannot be opened or finishing the page fails. The
// callers turn this into their own messages.
bool CKavantoApp::paintRecord(QPagedPaintDevice& device) const {
  if (!doc_) return false;
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // Without the setting or a view the image stays null.
  const QImage wood = printOnWood_ && view_ ? toImage(view_->wood()) : QImage();
  // Width and height are device pixels inside the margins, so page size, margins and resolution
  // must be set before this call.
  paintRecordPage(painter, QRectF(0, 0, device.width(), device.height()), currentRecord(), wood);
  return painter.end();
}

QByteArray CKavantoApp::recordPdf() const {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    preparePage(writer);
    // Set before painting, as the page's pixel size follows from it: A4 less two margins of 15 mm
    // is 180 mm, or about 2126 pixels at 300 dpi.
    writer.setResolution(300);
    writer.setTitle(QString::fromStdString(currentRecord().title));
    writer.setCreator(QStringLiteral("Kavanto"));
    // An empty array stands for failure, and writeRecordPdf tests for it.
    if (!paintRecord(writer)) return {};
  }
  return buffer.data();
}

std::error_code CKavantoApp::writeRecordPdf(const QString& path) const {
  // The whole PDF is made in memory first, so a failure in painting does not touch the file.
  const QByteArray pdf = recordPdf();
  if (pdf.isEmpty()) return std::error_code(EIO, std::generic_category());
  // A write-protected file is left alone, though its folder would let the
  // rename replace it.
  const QFileInfo existing(path);
  if (existing.exists() && !existing.isWritable())
    return std::error_code(EACCES, std::generic_category());
  return replaceFileAtomically(QFile::encodeName(path).toStdString(),
                               std::string_view(pdf.constData(), std::size_t(pdf.size())));
}

bool CKavantoApp::ExportPdf(const QString& path) {
  // Asked before writing, since afterwards the file may exist because of this very call.
  const bool existed = QFileInfo::exists(path);
  const std::error_code failure = writeRecordPdf(path);
  if (!failure) return true;
  // Both arguments go in with one arg() call, so a "%2" in the file name stays as it is.
  const QString text = translated(existed ? exportFailedKept : exportFailed)
                           .arg(QFileInfo(path).fileName(),
                                QString::fromStdString(fileErrorReason(failure.value())));
  showMessageBox(text.toStdString(), "Kavanto", MessageOwner::mainWindow);
  return false;
}

void CKavantoApp::OnExportPdf() {
  if (!doc_) return;
  // The game file's name, or the untitled game's, with the PDF suffix.
  QString game = QString::fromStdString(doc_->GetPathName());
  if (game.isEmpty()) game = QDir(dialogFolder()).filePath(documentStrings().value(2));
  // Only the last suffix is dropped: "a.b.txt" suggests "a.b", and ".pdf" is added below.
  const QString suggested = QFileInfo(game).dir().filePath(QFileInfo(game).completeBaseName());
  QString path = QFileDialog::getSaveFileName(
      frame_, translated(exportTitle), suggested + QStringLiteral(".pdf"), translated(pdfFilter));
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
  // The folder is remembered only after a successful export.
  if (ExportPdf(path)) rememberDialogFolder(path);
}

void CKavantoApp::OnFilePrint() {
  if (!doc_) return;
  QPrinter printer(QPrinter::HighResolution);
  // Comes before the dialog, so these are defaults that the user's choices there replace.
  preparePage(printer);
  printer.setDocName(QString::fromStdString(currentRecord().title));
  QPrintDialog dialog(&printer, frame_);
  // Cancelling is not an error and ends without a message.
  if (dialog.exec() != QDialog::Accepted) return;
  if (!paintRecord(printer))
    showMessageBox(translate(printFailed), "Kavanto", MessageOwner::mainWindow);
}

void CKavantoApp::OnFilePrintPreview() {
  if (!doc_) return;
  QPrinter printer(QPrinter::HighResolution);
  preparePage(printer);
  printer.setDocName(QString::fromStdString(currentRecord().title));
  QPrintPreviewDialog preview(&printer, frame_);
  preview.setWindowTitle(translated(previewTitle));
  // The preview asks for the page again whenever its settings change, so the record is laid out
  // anew for the target's current size. The preview lives on the stack, and the connection ends
  // with it.
  connect(&preview, &QPrintPreviewDialog::paintRequested, this,
          [this](QPrinter* target) { paintRecord(*target); });
  preview.exec();
}

void CKavantoApp::togglePrintOnWood() {
  printOnWood_ = !printOnWood_;
  // While printing_ is set the change holds for this run and is not stored.
  if (settings_ && !printing_) rememberPrintOnWood(*settings_, printOnWood_);
}

// Writes the same file as ExportPdf but reports failure on stderr, without a message box.
bool CKavantoApp::PrintToPdf(const QString& path) {
  if (const std::error_code failure = writeRecordPdf(path)) {
    std::fprintf(stderr, "kavanto: %s\n",
                 withArguments(translate("%1 kann nicht geschrieben werden: %2"),
                               {path.toStdString(), fileErrorReason(failure.value())})
                     .c_str());
    return false;
  }
  return true;
}

// Prints to the default printer without a dialog. A null info means there is none, and that gets
// its own message before a printer is set up.
bool CKavantoApp::PrintToPrinter() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) {
    std::fprintf(stderr, "kavanto: %s\n", translate("kein Drucker eingerichtet").c_str());
    return false;
  }
  QPrinter printer(info, QPrinter::HighResolution);
  preparePage(printer);
  printer.setDocName(QString::fromStdString(currentRecord().title));
  if (paintRecord(printer)) return true;
  std::fprintf(stderr, "kavanto: %s\n",
               withArguments(translate("auf %1 kann nicht gedruckt werden"),
                             {info.printerName().toStdString()})
                   .c_str());
  return false;
}
