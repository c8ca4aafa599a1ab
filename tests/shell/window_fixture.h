#pragma once

// What the headless window tests share: the real application in folders of
// the test's own, the helpers that drive it like a user, and an answerer for
// the modal boxes it opens.
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "shell/about_dlg.h"
#include "shell/kavanto_app.h"
#include "document/kavanto_doc.h"
#include "document/settings_file.h"

// Long enough for a loaded two-core machine running the sanitizer build;
// the waits end as soon as their condition holds.
constexpr int slow = 60000;

// The environment of the program started as a child in `folder`: headless,
// its settings there, and no dialog to wait for.
inline QProcessEnvironment childEnvironment(const QString& folder) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("XDG_CONFIG_HOME", folder);
  env.insert("KAVANTO_NO_DIALOGS", "1");
  return env;
}

// Answers every modal box that opens while it lives: records it, then
// presses its OK button, or for a question the first button named in
// answers ("Verwerfen" unless the test says otherwise), or with pressReturn
// the Return key, which presses the box's default button. A file dialog gets
// fileName typed in and confirmed.
class BoxAnswerer : public QObject {
 public:
  struct Box {
    QString caption, text;
    int buttons = 0;
    QWidget* owner = nullptr;
    QString button;          // the text of the button pressed
    bool pictured = false;   // the about box shows its icon
    bool waitCursor = false; // the busy cursor was shown over the box
    QString defaultButton{};  // the one Return presses; empty for none
  };
  QList<Box> boxes;
  QStringList answers{QStringLiteral("Verwerfen")};
  bool pressReturn = false;
  QString fileName;
  QStringList fileDialogs;  // their titles
  QStringList fileDialogButtons;
  QStringList fileDialogFilters;  // of the last dialog
  QStringList fileDialogFolders;  // where each one started

  BoxAnswerer() {
    connect(&timer_, &QTimer::timeout, this, [this] {
      QWidget* w = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(w)) {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        QAbstractButton* press = box->buttons().value(0);
        if (box->buttons().size() > 1) press = chosenButton(box);
        Box seen{box->windowTitle(), box->text(), int(box->buttons().size()), box->parentWidget(),
                 QString(press->text()).remove(u'&')};
        const QWidget* owner = box->parentWidget();
        seen.waitCursor = (cursor && cursor->shape() == Qt::WaitCursor) ||
                          (owner && owner->cursor().shape() == Qt::BusyCursor);
        if (const QPushButton* d = box->defaultButton())
          seen.defaultButton = QString(d->text()).remove(u'&');
        if (pressReturn) seen.button = seen.defaultButton;
        boxes.push_back(seen);
        if (pressReturn)
          QTest::keyClick(box, Qt::Key_Return);
        else
          press->click();
      } else if (auto* about = qobject_cast<CAboutDlg*>(w)) {
        auto* ok = about->findChild<QAbstractButton*>("ok");
        const auto* icon = about->findChild<QLabel*>("icon");
        boxes.push_back({about->windowTitle(), about->findChild<QLabel*>("version")->text(),
                         int(about->findChildren<QAbstractButton*>().size()), about->parentWidget(),
                         ok->text(), icon && !icon->pixmap().isNull()});
        ok->click();
      } else if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && !fileName.isEmpty()) {
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (!name) return;
        fileDialogs.push_back(dialog->windowTitle());
        fileDialogFilters = dialog->nameFilters();
        fileDialogFolders.push_back(dialog->directory().absolutePath());
        for (const QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
          if (!b->text().isEmpty()) fileDialogButtons.push_back(b->text());
        name->setText(fileName);
        QTest::keyClick(name, Qt::Key_Return);
      }
    });
    timer_.start(10);
  }

 private:
  QAbstractButton* chosenButton(QMessageBox* box) const {
    for (const QString& answer : answers)
      for (QAbstractButton* b : box->buttons())
        if (QString(b->text()).remove(u'&') == answer) return b;
    return box->buttons().value(0);
  }

  QTimer timer_;
};

class WindowFixture {
 protected:
  QTemporaryDir home_;
  std::unique_ptr<CKavantoApp> app_;

  CMainFrame* frame() { return app_->frame(); }
  CKavantoDoc& doc() { return *app_->document(); }
  CKavantoView* view() { return app_->view(); }

  // The recent-file list and the settings file go to a folder of our own.
  void useOwnFolders() {
    QVERIFY(home_.isValid());
    qputenv("XDG_CONFIG_HOME", home_.path().toUtf8());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home_.path());
    setSettingsLocation(std::filesystem::path(home_.path().toStdString()) / "kavanto.ini");
  }

  void forgetSettings() {
    QFile::remove(home_.filePath("kavanto.ini"));
    std::unique_ptr<QSettings> s(CKavantoApp::createFrameworkSettings());
    s->clear();
    s->sync();
  }

  void start() {
    app_ = std::make_unique<CKavantoApp>();
    QVERIFY(app_->InitInstance({}));
    QVERIFY(QTest::qWaitForWindowExposed(frame(), slow));
    frame()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame(), slow));
  }

  QPoint pixelOf(int x, int y) {
    return QPoint(view()->originX() + (x - 1) * view()->spacing(),
                  view()->originY() + (y - 1) * view()->spacing());
  }

  // The title as the window system shows it: the toolkit's "[*]" becomes
  // "*" while the window is marked modified, and nothing otherwise.
  QString shownTitle() { return frame()->windowHandle()->title(); }

  void click(int x, int y) { QTest::mouseClick(view(), Qt::LeftButton, {}, pixelOf(x, y)); }

  // Keys reach the window's shortcuts only while it is active; a box that
  // has just closed may have left no window active.
  void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::ControlModifier) {
    activate();
    QTest::keyClick(frame(), k, m);
  }

  void activate() {
    if (QApplication::activeWindow() == frame()) return;
    frame()->activateWindow();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), frame(), slow);
  }

  void menuCommand(int id) {
    QAction* item = frame()->menuAction(id);
    QVERIFY(item);
    auto* menu = qobject_cast<QMenu*>(item->parent());
    menu->popup(QPoint(0, 0));
    item->trigger();
    menu->hide();
  }
};
