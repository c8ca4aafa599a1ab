// The board on paper or in a PDF file, laid out as the window shows it.
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "record/file_error.h"
#include "shell/kavanto_app.h"

bool CKavantoApp::PrintToPdf(const QString& path) {
  // The PDF writer would open a named pipe or a device and wait on it.
  if (const QFileInfo target(path); target.exists() && !target.isFile()) {
    std::fprintf(stderr, "kavanto: %s kann nicht geschrieben werden: %s\n", qPrintable(path),
                 fileErrorReason(target.isDir() ? EISDIR : EINVAL).c_str());
    return false;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  if (!printPage(printer, QStringLiteral("%1 kann nicht geschrieben werden").arg(path)))
    return false;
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
  const double scale =
      std::min(double(page.width()) / client.width(), double(page.height()) / client.height());
  painter.scale(scale, scale);
  view_->OnDraw(painter);
  if (painter.end()) return true;
  std::fprintf(stderr, "kavanto: %s\n", qPrintable(failure));
  return false;
}
