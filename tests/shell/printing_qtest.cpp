// The printed game record: what its page shows, the menu's preview and PDF
// export, and the command line's PDF.
#include <QPaintEngine>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QtTest>

#include "document/command_ids.h"
#include "document/game_record.h"
#include "record/file_size_limit.h"
#include "shell/record_page.h"
#include "view/picture.h"
#include "window_fixture.h"

namespace {

// A page the size of A4 at 150 dots per inch.
const QSize pageSize(1240, 1754);

// A paint device that keeps the texts painted on it and where, and draws
// nothing else: what a reader finds on the page.
class TextPage : public QPaintDevice {
 public:
  struct Text {
    QString text;
    QRectF box;
    bool bold = false;
  };
  QList<Text> texts;

  QPaintEngine* paintEngine() const override { return &engine_; }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return pageSize.width();
      case PdmHeight: return pageSize.height();
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return 150;
      case PdmWidthMM: return 210;
      case PdmHeightMM: return 297;
      case PdmDepth: return 32;
      case PdmNumColors: return 1 << 24;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
      default: return 0;
    }
  }

 private:
  class Engine : public QPaintEngine {
   public:
    explicit Engine(TextPage& page) : QPaintEngine(AllFeatures), page_(page) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    }
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawLines(const QLineF*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
      const QPointF at = state->transform().map(p);
      page_.texts.push_back(
          {item.text(),
           QRectF(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent()),
           item.font().bold()});
    }
    Type type() const override { return User; }

   private:
    TextPage& page_;
  };
  mutable Engine engine_{*this};
};

QImage pageImage(const GameRecord& record, const QImage& wood) {
  QImage image(pageSize, QImage::Format_RGB32);
  image.fill(Qt::red);  // any pixel the page leaves shows
  QPainter painter(&image);
  paintRecordPage(painter, QRectF(QPointF(), QSizeF(pageSize)), record, wood);
  return image;
}

QList<TextPage::Text> pageTexts(const GameRecord& record) {
  TextPage page;
  QPainter painter(&page);
  paintRecordPage(painter, QRectF(QPointF(), QSizeF(pageSize)), record, QImage());
  painter.end();
  return page.texts;
}

// Counts the pixels within `radius` of `centre` lighter and darker than mid grey.
struct Tones {
  int light = 0, dark = 0;
};
Tones tonesAround(const QImage& image, QPointF centre, double radius) {
  Tones t;
  for (int y = int(centre.y() - radius); y <= int(centre.y() + radius); ++y)
    for (int x = int(centre.x() - radius); x <= int(centre.x() + radius); ++x) {
      if (QPointF(x - centre.x(), y - centre.y()).manhattanLength() > radius) continue;
      (qGray(image.pixel(x, y)) > 128 ? t.light : t.dark)++;
    }
  return t;
}

}  // namespace

class PrintingTest : public QObject, public WindowFixture {
  Q_OBJECT

  // The game of the tests: black takes white's corner stone with move 5.
  void playTheGame() {
    menuCommand(cmd::humanVsHuman);
    menuCommand(cmd::startPosition1);
    menuCommand(cmd::newGame);
    for (const QPoint p : {QPoint(1, 2), QPoint(1, 1), QPoint(3, 3), QPoint(4, 4), QPoint(2, 1)})
      click(p.x(), p.y());
    QVERIFY(!doc().running);
  }

  // The page's texts in the order painted, as one string.
  QString text(const QList<TextPage::Text>& page) {
    QString all;
    for (const TextPage::Text& t : page) all += t.text;
    return all;
  }

  // The box of the first text `wanted`; with `bold`, of the first bold one
  // (the numbers on the stones; the board's own numbers are plain).
  QRectF boxOf(const QList<TextPage::Text>& page, const QString& wanted, bool bold = false) {
    for (const TextPage::Text& t : page)
      if (t.text == wanted && t.bold == bold) return t.box;
    return {};
  }

 private slots:
  void initTestCase() { useOwnFolders(); }
  void init() {
    forgetSettings();
    start();
  }
  void cleanup() { app_.reset(); }

  // The header, the numbers on the stones and the list as a reader finds
  // them on the page.
  void thePageNamesPlayersResultAndMoves() {
    BoxAnswerer answers;
    playTheGame();
    const GameRecord record = gameRecord(doc(), "partie.sgf", {2025, 3, 7});
    const QList<TextPage::Text> page = pageTexts(record);
    const QString all = text(page);
    for (const char* wanted :
         {"Kavanto-Partie: partie.sgf", "Schwarz: Mensch – Weiß: Mensch", "Datum: 07.03.2025",
          "Ergebnis: Schwarz hat gewonnen: 1 Stein geschlagen (Zug 5)", "1. Schwarz A9",
          "2. Weiß A10", "3. Schwarz C8", "4. Weiß D7", "5. Schwarz B10"})
      QVERIFY2(all.contains(QString::fromUtf8(wanted)),
               qPrintable(QString::fromUtf8(wanted) + " not in " + all));
    // Each stone's number inside its stone; the board lies above the list.
    const QImage image = pageImage(record, QImage());
    for (const QString number : {"1", "3", "5"}) {
      const QRectF box = boxOf(page, number, true);
      QVERIFY2(!box.isNull(), qPrintable(number));
      // White digits on a black stone.
      const Tones t = tonesAround(image, box.center(), box.height() * 0.8);
      QVERIFY2(t.light > 0 && t.dark > 2 * t.light, qPrintable(number));
    }
    const QRectF four = boxOf(page, "4", true);
    QVERIFY(!four.isNull());
    const Tones t = tonesAround(image, four.center(), four.height() * 0.8);
    QVERIFY2(t.dark > 0 && t.light > 2 * t.dark, "black digits on a white stone");
  }

  // White paper unless the wood is asked for; the page's margin stays white.
  void paperOrWood() {
    BoxAnswerer answers;
    playTheGame();
    const GameRecord record = gameRecord(doc(), "", {2025, 3, 7});
    const QList<TextPage::Text> page = pageTexts(record);
    // Beside the letter A above the board, inside the board's square.
    const QRectF a = boxOf(page, "A");
    QVERIFY(!a.isNull());
    const QPoint beside = (a.topLeft() - QPointF(a.width(), 0)).toPoint();
    const QImage wood = toImage(view()->wood());
    QVERIFY(!wood.isNull());
    const QImage paper = pageImage(record, QImage());
    const QImage onWood = pageImage(record, wood);
    QCOMPARE(paper.pixel(beside), qRgb(255, 255, 255));
    QVERIFY2(onWood.pixel(beside) != qRgb(255, 255, 255), "no wood under the board");
    QCOMPARE(onWood.pixel(2, 2), qRgb(255, 255, 255));
    QCOMPARE(onWood.pixel(2, pageSize.height() - 3), qRgb(255, 255, 255));
  }

  // The menu's choice reaches the printed page, and is remembered.
  void printOnWoodIsAChoiceKept() {
    QVERIFY(!app_->commands().state(cmd::printOnWood).checked);
    menuCommand(cmd::printOnWood);
    QVERIFY(app_->commands().state(cmd::printOnWood).checked);
    app_.reset();
    start();
    QVERIFY(app_->commands().state(cmd::printOnWood).checked);
  }

  // "Druckvorschau" shows the record's one page; the preview closes.
  void thePreviewShowsOnePage() {
    int pages = -1;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&] {
      auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
      if (!preview) return;
      auto* widget = preview->findChild<QPrintPreviewWidget*>();
      if (!widget || widget->pageCount() == 0) return;
      pages = widget->pageCount();
      preview->reject();
    });
    closer.start(20);
    menuCommand(cmd::filePrintPreview);
    QCOMPARE(pages, 1);
  }

  // Export through the file dialog: a new file is written whole; one that
  // cannot be written leaves the file that was there as it was, and says so.
  void exportWritesWholeOrKeepsTheOldFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("oldFile");
    QTest::addColumn<int>("sizeLimit");  // 0: none
    QTest::addColumn<QString>("box");    // empty: none
    QTest::newRow("new file") << "partie.pdf" << false << 0 << "";
    QTest::newRow("replaces the old one") << "partie.pdf" << true << 0 << "";
    QTest::newRow("a name without suffix") << "partie" << false << 0 << "";
    QTest::newRow("the write fails")
        << "partie.pdf" << true << 64
        << "Die Datei „partie.pdf“ kann nicht geschrieben werden: die Datei wird zu groß. Die "
           "vorhandene Datei bleibt unverändert.";
    QTest::newRow("no such folder") << "fehlt/partie.pdf" << false << 0
                                    << "Die Datei „partie.pdf“ kann nicht geschrieben werden: ";
  }

  void exportWritesWholeOrKeepsTheOldFile() {
    QFETCH(QString, name);
    QFETCH(bool, oldFile);
    QFETCH(int, sizeLimit);
    QFETCH(QString, box);
    BoxAnswerer answers;
    playTheGame();
    const QString path = home_.filePath(name.endsWith(".pdf") ? name : name + ".pdf");
    const QByteArray old = "alt";
    for (const QString& left :
         QDir(home_.path()).entryList({"*partie*"}, QDir::Files | QDir::Hidden))
      QFile::remove(home_.filePath(left));
    if (oldFile) {
      QFile f(path);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(old);
    }
    answers.fileName = home_.filePath(name);
    // The file dialog asks whether to replace the file from inside the
    // answerer's own answer, which then cannot answer again: this one does.
    QTimer replace;
    connect(&replace, &QTimer::timeout, this, [] {
      auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!question || question->windowTitle() != "Als PDF exportieren") return;
      for (QAbstractButton* b : question->buttons())
        if (question->buttonRole(b) == QMessageBox::YesRole) b->click();
    });
    replace.start(10);
    {
      std::unique_ptr<FileSizeLimit> limit;
      if (sizeLimit > 0) limit = std::make_unique<FileSizeLimit>(sizeLimit);
      menuCommand(cmd::exportPdf);
    }
    QCOMPARE(answers.fileDialogs, QStringList({"Als PDF exportieren"}));
    QStringList said;  // by the program, not by the file dialog
    for (const BoxAnswerer::Box& b : answers.boxes)
      if (b.caption == "Kavanto") said << b.text;
    QFile written(path);
    if (box.isEmpty()) {
      QCOMPARE(said, QStringList());
      QVERIFY(written.open(QIODevice::ReadOnly));
      const QByteArray pdf = written.readAll();
      QVERIFY(pdf.startsWith("%PDF-"));
      QVERIFY(pdf.trimmed().endsWith("%%EOF"));
      return;
    }
    QCOMPARE(said.size(), 1);
    QVERIFY2(said[0].startsWith(box), qPrintable(said[0]));
    if (oldFile) {
      QVERIFY(written.open(QIODevice::ReadOnly));
      QCOMPARE(written.readAll(), old);
    } else {
      QVERIFY(!written.exists());
    }
    // No temporary file left beside it.
    QCOMPARE(QDir(home_.path()).entryList({"*partie*"}, QDir::Files | QDir::Hidden),
             oldFile ? QStringList{"partie.pdf"} : QStringList{});
  }

  // The command line prints the same record: the game file's title, one
  // page, and nothing on standard error from the toolkit.
  void thePdfOfTheCommandLine() {
    QTemporaryDir folder;
    QFile game(folder.filePath("ecke.sgf"));
    QVERIFY(game.open(QIODevice::WriteOnly));
    game.write("(;GM[1]FF[4]SZ[10]AB[ee][ff]AW[ef][fe];B[ab];W[aa];B[cc];W[dd];B[ba])");
    game.close();
    QProcess child;
    child.setWorkingDirectory(folder.path());
    QProcessEnvironment env = childEnvironment(folder.path());
    env.insert("XDG_RUNTIME_DIR", folder.path());
    child.setProcessEnvironment(env);
    child.start(KAVANTO_BINARY, {"--print-pdf", "ecke.pdf", "ecke.sgf"});
    QVERIFY(child.waitForFinished(slow));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(child.readAllStandardError()), QString());
    QFile pdf(folder.filePath("ecke.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    QCOMPARE(bytes.count("/Type /Page\n"), 1);
    // The title, as PDF strings hold it: UTF-16 with its byte order mark.
    QByteArray title("\xfe\xff", 2);
    for (const char16_t c : u"Kavanto-Partie: ecke.sgf") {
      if (!c) break;
      title += char(c >> 8);
      title += char(c & 0xff);
    }
    QVERIFY(bytes.contains(title));
  }
};

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  PrintingTest test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "printing_qtest.moc"
