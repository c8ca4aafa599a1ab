// The window's settings store in the folder of the program's own name, and
// the one move from the folder it had before.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QtTest>
#include <memory>

#include "shell/kavanto_app.h"
#include "window_fixture.h"

namespace {

const QString oldFolder = QStringLiteral("Local AppWizard-Generated Applications");

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class SettingsStoreTest : public QObject, WindowFixture {
  Q_OBJECT

 private:
  QString oldPath() const { return home_.filePath(oldFolder + "/kavanto.conf"); }
  QString newPath() const { return home_.filePath("kavanto/kavanto.conf"); }

  // A store as an earlier run left it: a recent file, and the coordinates
  // switched off when `coordinates` is false.
  void writeStore(const QString& organisation, const QString& recentFile, bool coordinates) {
    QSettings store(organisation, QStringLiteral("kavanto"));
    store.setValue("Recent File List/File1", recentFile);
    if (!coordinates) store.setValue("Settings/Coordinates", false);
    store.sync();
    QCOMPARE(store.status(), QSettings::NoError);
  }

 private slots:
  void initTestCase() { useOwnFolders(); }

  void init() {
    QVERIFY(QDir(home_.filePath(oldFolder)).removeRecursively());
    QVERIFY(QDir(home_.filePath("kavanto")).removeRecursively());
    QFile::remove(home_.filePath("kavanto.ini"));
  }

  void cleanup() { app_.reset(); }

  void theStoreIsNamedAfterTheProgram() {
    std::unique_ptr<QSettings> store(CKavantoApp::createFrameworkSettings());
    QCOMPARE(store->fileName(), newPath());
  }

  // Which store a start reads, and what it leaves in the new one.
  void theOldStoreIsReadOnceIntoTheNewOne_data() {
    QTest::addColumn<bool>("oldThere");
    QTest::addColumn<bool>("newThere");
    QTest::addColumn<QStringList>("recent");
    QTest::addColumn<bool>("coordinates");
    const QString oldGame = QStringLiteral("/spiele/alt.sgf");
    const QString newGame = QStringLiteral("/spiele/neu.sgf");
    QTest::newRow("old only") << true << false << QStringList({oldGame}) << false;
    QTest::newRow("both: the new one wins") << true << true << QStringList({newGame}) << true;
    QTest::newRow("new only") << false << true << QStringList({newGame}) << true;
    QTest::newRow("neither") << false << false << QStringList() << true;
  }

  void theOldStoreIsReadOnceIntoTheNewOne() {
    QFETCH(bool, oldThere);
    QFETCH(bool, newThere);
    QFETCH(QStringList, recent);
    QFETCH(bool, coordinates);
    // The old store switches the coordinates off, the new one leaves them.
    if (oldThere) writeStore(oldFolder, "/spiele/alt.sgf", false);
    if (newThere) writeStore("kavanto", "/spiele/neu.sgf", true);
    const QByteArray oldBefore = contents(oldPath());
    const QDateTime oldChanged = QFileInfo(oldPath()).lastModified();

    start();
    QCOMPARE(app_->recentFiles(), recent);
    QCOMPARE(view()->showCoordinates(), coordinates);
    app_.reset();
    QCOMPARE(QFileInfo::exists(oldPath()), oldThere);
    QCOMPARE(contents(oldPath()), oldBefore);
    QCOMPARE(QFileInfo(oldPath()).lastModified(), oldChanged);
    QVERIFY(QFileInfo::exists(newPath()));
    if (!oldThere) return;

    // Not read again: what the old store gains later stays there.
    writeStore(oldFolder, "/spiele/spaeter.sgf", false);
    start();
    QCOMPARE(app_->recentFiles(), recent);
    QCOMPARE(view()->showCoordinates(), coordinates);
  }
};

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  SettingsStoreTest test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "settings_store_qtest.moc"
