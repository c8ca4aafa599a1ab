#pragma once

// A headless screen of a chosen size for the window tests that depend on
// the room the window has. Call before the QApplication is made.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSize>
#include <QString>

inline void useOffscreenScreen(QSize size) {
  const QString config = QDir::temp().filePath(
      QStringLiteral("kavanto-screen-%1.json").arg(QCoreApplication::applicationPid()));
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(config));
  file.write(QStringLiteral("{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, "
                            "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                            "\"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                 .arg(size.width())
                 .arg(size.height())
                 .toUtf8());
  file.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toUtf8());
}
