#include <QTest>
#include <QTimer>
#include <fstream>
#include <memory>
#include <vector>

#include "document/command_ids.h"
#include "view/picture.h"
#include "view_fixture.h"

// Missing and broken pictures: a box per file, each followed by a request
// to end the program with status 1.
class ViewPictures : public QObject {
  Q_OBJECT
  std::unique_ptr<BoxRecorder> boxes;
  std::unique_ptr<QuitRecorder> quits;

 private slots:
  void init() {
    boxes = std::make_unique<BoxRecorder>();
    quits = std::make_unique<QuitRecorder>(*boxes);
  }
  void cleanup() {
    quits.reset();
    boxes.reset();
  }

  void badPicturesAtStart_data() {
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<QString>("broken");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("black.bmp missing") << QStringList{"black.bmp"} << QString() << QStringList{"black.bmp"};
    QTest::newRow("two missing, reported in load order")
        << QStringList{"btrans.bmp", "wmask.bmp"} << QString() << QStringList{"wmask.bmp", "btrans.bmp"};
    QTest::newRow("broken white.bmp") << QStringList{} << QString("white.bmp") << QStringList{"white.bmp"};
    // The black stone without its mask: its rim for dark wood is not made.
    QTest::newRow("bmask.bmp missing") << QStringList{"bmask.bmp"} << QString() << QStringList{"bmask.bmp"};
    QTest::newRow("a preview missing") << QStringList{"bmtrans.bmp"} << QString() << QStringList{"bmtrans.bmp"};
  }
  void badPicturesAtStart() {
    QFETCH(QStringList, missing);
    QFETCH(QString, broken);
    QFETCH(QStringList, captions);
    std::vector<std::string> skip;
    for (const QString& m : missing) skip.push_back(m.toStdString());
    ViewWorld world(skip);
    if (!broken.isEmpty()) writeFile(world.folder() / broken.toStdString(), {'B', 'M', 0, 0});
    CKavantoDoc doc;
    CKavantoView view(doc);
    view.resize(640, 480);
    QCOMPARE(boxes->shown.size(), std::size_t(captions.size()));
    for (int i = 0; i < captions.size(); ++i) {
      QCOMPARE(boxes->shown[i].text, std::string("Cannot load Bitmap file"));
      QCOMPARE(QString::fromStdString(boxes->shown[i].caption), captions[i]);
    }
    QVERIFY(view.wood().loaded());  // the loads after a failure still happen
    const QImage image = render(view);
    const bool drawn = at(image, 1, 0) == testpics::lightWood;
    // Without one of the five pictures the board needs, nothing is drawn.
    QCOMPARE(drawn, captions == QStringList{"bmtrans.bmp"});
    std::vector<QuitRecorder::Request> afterEachBox;
    for (int i = 1; i <= captions.size(); ++i) afterEachBox.push_back({1, std::size_t(i)});
    QCOMPARE(quits->requests, afterEachBox);
  }

  void allPicturesPresentEndsNothing() {
    ViewWorld world;
    CKavantoDoc doc;
    CKavantoView view(doc);
    QTest::qWait(300);
    QVERIFY(boxes->shown.empty());
    QVERIFY(quits->requests.empty());
  }

  // The dark wood is first needed when it is chosen, from the menu or in the
  // settings; its box comes once the event loop runs, after a drawing in
  // between, not inside the command or the drawing.
  void missingDarkWoodIsReportedAfterTheDrawing_data() {
    QTest::addColumn<bool>("fromSettings");
    QTest::newRow("Dunkles Holz chosen") << false;
    QTest::newRow("dark wood in the settings") << true;
  }
  void missingDarkWoodIsReportedAfterTheDrawing() {
    QFETCH(bool, fromSettings);
    ViewWorld world({"holz.bmp"});
    if (fromSettings) std::ofstream(world.folder() / "kavanto.ini") << "[Setup]\nhellesHolz=0\n";
    CKavantoDoc doc;
    CKavantoView view(doc);
    view.resize(640, 480);
    if (!fromSettings) QVERIFY(doc.commands().execute(cmd::darkWood));
    const QImage image = render(view);
    QCOMPARE(at(image, 1, 0), 0xFF123456u);  // nothing drawn
    QVERIFY(!view.wood().loaded());
    QVERIFY(boxes->shown.empty());
    QVERIFY(quits->requests.empty());
    QTRY_COMPARE_WITH_TIMEOUT(quits->requests.size(), std::size_t{1}, 3000);
    QCOMPARE(quits->requests[0], (QuitRecorder::Request{1, 1}));
    QCOMPARE(boxes->shown.size(), std::size_t{1});
    QCOMPARE(boxes->shown[0].caption, std::string("holz.bmp"));
    // Back to the light wood: drawn again.
    QVERIFY(doc.commands().execute(cmd::lightWood));
    QCOMPARE(at(render(view), 1, 0), testpics::lightWood);
  }
};

QTEST_MAIN(ViewPictures)
#include "view_pictures_qtest.moc"
