// Costs of the board view: reading the pictures, stretching them to a cell,
// a whole drawing, the repaint of one cell after a move, and the legality
// test behind every mouse move.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "dib/dib_image.h"
#include "document/kavanto_doc.h"
#include "view/kavanto_view.h"
#include "view/picture.h"
#include "document/settings_file.h"

namespace {

// If the file cannot be opened, the stream yields nothing and the result is an empty vector, not
// an error.
std::vector<std::uint8_t> fileBytes(const char* name) {
  std::ifstream in(findPicture(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file is read once before the loop, so the disk stays out of the timing. One image takes
// every read, so each pass after the first reads into an object already used.
void BM_ReadPicture(benchmark::State& state, const char* name) {
  const std::vector<std::uint8_t> bytes = fileBytes(name);
  CDibImage image;
  for (auto _ : state) benchmark::DoNotOptimize(image.Read(bytes));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK_CAPTURE(BM_ReadPicture, wood, "holz2.bmp");
BENCHMARK_CAPTURE(BM_ReadPicture, stone, "white.bmp");
BENCHMARK_CAPTURE(BM_ReadPicture, mask, "wmask.bmp");

void BM_StretchToCell(benchmark::State& state) {
  CDibImage image;
  image.Load("white.bmp");
  const int side = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(stretchPicture(image, side));
}
BENCHMARK(BM_StretchToCell)->Arg(29)->Arg(43)->Arg(79);

// A game in progress, as in the screenshots.
struct Position {
  // HumanColor() is asked again before each stone, so each gets the colour the document reports
  // after the moves before it.
  Position() {
    doc.gameType = GameType::humanHuman;
    doc.startPos = 1;
    doc.showTransparent = true;
    doc.NewGame();
    const int moves[][2] = {{4, 6}, {6, 7}, {7, 5}, {4, 5}, {5, 4}, {6, 4}, {7, 6}, {3, 6}, {4, 7}};
    for (const auto& m : moves) doc.ApplyMove(stone(doc.HumanColor(), m[0], m[1]));
  }
  // The benchmarks declare Position before the view built on doc, so the view is destroyed first.
  CKavantoDoc doc;
};

void BM_DrawWhole(benchmark::State& state) {
  Position p;
  CKavantoView view(p.doc);
  view.resize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  QImage target(view.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&target);
    view.OnDraw(painter);
  }
}
BENCHMARK(BM_DrawWhole)->Args({640, 480})->Args({1280, 960})->Unit(benchmark::kMicrosecond);

// What a move costs on screen: the new stone's cell and the old ring's.
void BM_DrawTwoCells(benchmark::State& state) {
  Position p;
  CKavantoView view(p.doc);
  view.resize(640, 480);
  QImage target(view.size(), QImage::Format_RGB32);
  {
    // An untimed whole drawing comes first. Its block ends this painter before the loop opens
    // another, since an image takes one painter at a time.
    QPainter painter(&target);
    view.OnDraw(painter);
  }
  // (4, 7) and (3, 6) are the last two moves Position plays, so these cells must follow that list.
  const QRegion cells = QRegion(view.cellRect(4, 7)) + view.cellRect(3, 6);
  for (auto _ : state) {
    QPainter painter(&target);
    // A new painter starts without a clip, so it is set in every pass.
    painter.setClipRegion(cells);
    view.OnDraw(painter);
  }
}
BENCHMARK(BM_DrawTwoCells)->Unit(benchmark::kMicrosecond);

void BM_MouseMove(benchmark::State& state) {
  Position p;
  CKavantoView view(p.doc);
  view.resize(640, 480);
  QImage target(view.size(), QImage::Format_RGB32);
  QPainter painter(&target);
  view.OnDraw(painter);
  const QPoint a = view.cellRect(2, 2).center();
  const QPoint b = view.cellRect(8, 8).center();
  bool flip = false;
  for (auto _ : state) {
    // flip starts false, so the calls go a, b, a, b and the mouse changes cell each time.
    view.OnMouseMove((flip = !flip) ? a : b);
    benchmark::DoNotOptimize(view.previewX());
  }
}
BENCHMARK(BM_MouseMove);

}  // namespace

int main(int argc, char** argv) {
  // QApplication picks its platform while it is constructed, so the default must be set before it.
  // A value already in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The documents write their settings when they go; keep the user's alone.
  const std::filesystem::path settings = std::filesystem::temp_directory_path() / "kavanto-view-bench.ini";
  setSettingsLocation(settings);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Each document is local to a benchmark function, so none is left to write the file again.
  std::filesystem::remove(settings);
  return 0;
}
