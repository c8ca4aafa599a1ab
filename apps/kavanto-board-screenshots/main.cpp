// Renders a game in progress on light and dark wood, with its move numbers
// and with the training panel, into PNG files for the project's
// documentation. Needs no display.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <filesystem>

#include "document/command_ids.h"
#include "document/kavanto_doc.h"
#include "view/kavanto_view.h"
#include "document/settings_file.h"

namespace {

// A quiet opening from the cross-cut; nothing is captured, so the game is
// still running and white is to move.
const int moves[][2] = {{4, 6}, {6, 7}, {7, 5}, {4, 5}, {5, 4}, {6, 4}, {7, 6}, {3, 6}, {4, 7}};

QImage render(CKavantoView& view) {
  QImage image(view.size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  view.OnDraw(painter);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "kavanto-board-screenshots: cannot create %s\n", qPrintable(folder));
    return 1;
  }
  // The document writes its settings when it goes; keep the user's alone.
  const std::filesystem::path settings =
      std::filesystem::temp_directory_path() / "kavanto-board-screenshots.ini";
  std::filesystem::remove(settings);
  setSettingsLocation(settings);

  int status = 0;
  {
    CKavantoDoc doc;
    doc.gameType = GameType::humanHuman;
    doc.startPos = 1;
    doc.showTransparent = true;
    doc.NewGame();
    for (const auto& m : moves) {
      doc.ApplyMove(stone(doc.HumanColor(), m[0], m[1]));
      if (!doc.running || doc.lastMove.x != m[0]) {
        std::fprintf(stderr, "kavanto-board-screenshots: move %d,%d ended or was refused\n", m[0], m[1]);
        return 1;
      }
    }
    CKavantoView view(doc);
    view.resize(640, 480);
    for (const bool wood : {true, false}) {
      doc.commands().execute(wood ? cmd::lightWood : cmd::darkWood);
      render(view);  // lays the board out for the preview below
      const QRect cell = view.cellRect(7, 7);
      view.OnMouseMove(cell.center());
      const QString file = folder + (wood ? "/board-light.png" : "/board-dark.png");
      if (!render(view).save(file)) {
        std::fprintf(stderr, "kavanto-board-screenshots: cannot write %s\n", qPrintable(file));
        status = 1;
      } else {
        std::printf("%s\n", qPrintable(file));
      }
    }
    // The same game with its move numbers, on the light wood.
    doc.commands().execute(cmd::lightWood);
    view.setShowMoveNumbers(true);
    const QString numbered = folder + "/board-numbers.png";
    if (!render(view).save(numbered)) {
      std::fprintf(stderr, "kavanto-board-screenshots: cannot write %s\n", qPrintable(numbered));
      status = 1;
    } else {
      std::printf("%s\n", qPrintable(numbered));
    }
    view.setShowMoveNumbers(false);
    // Training shows both coefficient sets; a wider window has room for them.
    doc.training = true;
    doc.commands().execute(cmd::lightWood);
    view.resize(900, 520);
    const QString file = folder + "/board-training.png";
    if (!render(view).save(file)) {
      std::fprintf(stderr, "kavanto-board-screenshots: cannot write %s\n", qPrintable(file));
      status = 1;
    } else {
      std::printf("%s\n", qPrintable(file));
    }
  }
  std::filesystem::remove(settings);
  setSettingsLocation({});
  return status;
}
