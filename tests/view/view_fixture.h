#pragma once

// Shared by the view's QTest programs: a private folder with small pictures
// of known colours and a private settings file, recorders for message boxes,
// quit requests and paint regions, and pixel helpers.

#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dib/bmp_writer.h"
#include "dib/dib_image.h"
#include "document/services.h"
#include "document/kavanto_doc.h"
#include "view/kavanto_view.h"
#include "document/settings_file.h"

namespace testpics {

// Wood: one flat colour with a marker pixel at the top-left of every tile,
// so tiling at the picture's own size shows.
constexpr QRgb lightWood = 0xFFC89664;
constexpr QRgb darkWood = 0xFF643C1E;
constexpr QRgb woodMarker = 0xFF0000FF;
constexpr int woodWidth = 16;
constexpr int woodHeight = 8;

constexpr QRgb blackStone = 0xFF202020;  // fills its whole square
constexpr QRgb whiteStone = 0xFFF0F0F0;
constexpr QRgb whitePreview = 0xFF80FF80;
constexpr QRgb blackPreview = 0xFFFF8080;

// The white stone's 4 x 4 picture in quadrants: top left wood only (white
// mask, black image), bottom left a coloured mask and image so that the
// result shows whether the two are ANDed and ORed bitwise, the right half
// stone.
constexpr QRgb oddMask = 0xFFF00FFF;
constexpr QRgb oddImage = 0xFF055000;

inline std::uint32_t rgb(QRgb c) { return c & 0xFFFFFF; }

inline void writeWood(const std::filesystem::path& file, QRgb colour) {
  bmpLayout s;
  s.width = woodWidth;
  s.height = woodHeight;
  s.bitCount = 4;
  s.clrUsed = 2;
  s.colours = {rgb(colour), rgb(woodMarker)};
  s.pixel = [](int x, int y) { return x == 0 && y == 0 ? 1 : 0; };
  writeFile(file, makeBmp(s));
}

inline void writeSolid(const std::filesystem::path& file, QRgb colour, int bitCount) {
  bmpLayout s;
  s.bitCount = bitCount;
  s.clrUsed = 1;
  s.colours = {rgb(colour)};
  s.pixel = [](int, int) { return 0; };
  writeFile(file, makeBmp(s));
}

inline void writeQuadrants(const std::filesystem::path& file, std::vector<std::uint32_t> colours,
                           int topLeft, int bottomLeft, int right) {
  bmpLayout s;
  s.width = 4;
  s.height = 4;
  s.bitCount = 8;
  s.clrUsed = static_cast<std::uint32_t>(colours.size());
  s.colours = std::move(colours);
  s.pixel = [=](int x, int y) { return x >= 2 ? right : y < 2 ? topLeft : bottomLeft; };
  writeFile(file, makeBmp(s));
}

// All ten pictures into `folder`, except those named in `skip`.
inline void writePictures(const std::filesystem::path& folder, const std::vector<std::string>& skip = {}) {
  auto wanted = [&](const char* name) {
    for (const std::string& s : skip)
      if (s == name) return false;
    return true;
  };
  if (wanted("holz2.bmp")) writeWood(folder / "holz2.bmp", lightWood);
  if (wanted("holz.bmp")) writeWood(folder / "holz.bmp", darkWood);
  if (wanted("black.bmp")) writeSolid(folder / "black.bmp", blackStone, 8);
  if (wanted("bmask.bmp")) writeSolid(folder / "bmask.bmp", 0xFF000000, 1);
  if (wanted("white.bmp"))
    writeQuadrants(folder / "white.bmp", {0x000000, rgb(oddImage), rgb(whiteStone)}, 0, 1, 2);
  if (wanted("wmask.bmp"))
    writeQuadrants(folder / "wmask.bmp", {0xFFFFFF, rgb(oddMask), 0x000000}, 0, 1, 2);
  if (wanted("wtrans.bmp")) writeSolid(folder / "wtrans.bmp", whitePreview, 4);
  if (wanted("wmtrans.bmp")) writeSolid(folder / "wmtrans.bmp", 0xFF000000, 1);
  if (wanted("btrans.bmp")) writeSolid(folder / "btrans.bmp", blackPreview, 8);
  if (wanted("bmtrans.bmp")) writeSolid(folder / "bmtrans.bmp", 0xFF000000, 1);
}

}  // namespace testpics

struct ShownBox {
  std::string text;
  std::string caption;
};

// Answers every box at once.
class BoxRecorder : public MessageBoxService {
 public:
  BoxRecorder() { setMessageBoxService(this); }
  ~BoxRecorder() override { setMessageBoxService(nullptr); }
  BoxRecorder(const BoxRecorder&) = delete;
  BoxRecorder& operator=(const BoxRecorder&) = delete;
  void show(const std::string& text, const std::string& caption, MessageOwner) override {
    shown.push_back({text, caption});
  }
  std::vector<ShownBox> shown;
};

// Each quit request with the number of boxes shown before it.
class QuitRecorder : public QuitService {
 public:
  struct Request {
    int exitCode;
    std::size_t boxesBefore;
    friend bool operator==(const Request&, const Request&) = default;
  };
  explicit QuitRecorder(const BoxRecorder& boxes) : boxes_(boxes) { setQuitService(this); }
  ~QuitRecorder() override { setQuitService(nullptr); }
  QuitRecorder(const QuitRecorder&) = delete;
  QuitRecorder& operator=(const QuitRecorder&) = delete;
  void quit(int exitCode) override { requests.push_back({exitCode, boxes_.shown.size()}); }
  std::vector<Request> requests;

 private:
  const BoxRecorder& boxes_;
};

// The regions of the paint events a widget receives.
class PaintRecorder : public QObject {
 public:
  explicit PaintRecorder(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
  ~PaintRecorder() override { widget_->removeEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widget_ && event->type() == QEvent::Paint)
      regions.push_back(static_cast<QPaintEvent*>(event)->region());
    return false;
  }
  QRegion painted() const {
    QRegion all;
    for (const QRegion& r : regions) all += r;
    return all;
  }
  std::vector<QRegion> regions;

 private:
  QWidget* widget_;
};

// Pictures and settings in a folder of their own for one test program; the
// document is made after both are in place.
class ViewWorld {
 public:
  explicit ViewWorld(const std::vector<std::string>& skip = {}) {
    folder_ = std::filesystem::path(dir_.path().toStdString());
    testpics::writePictures(folder_, skip);
    setPictureFolders({folder_});
    setSettingsLocation(folder_ / "kavanto.ini");
  }
  ~ViewWorld() {
    setPictureFolders({});
    setSettingsLocation({});
  }
  ViewWorld(const ViewWorld&) = delete;
  ViewWorld& operator=(const ViewWorld&) = delete;
  const std::filesystem::path& folder() const { return folder_; }

 private:
  QTemporaryDir dir_;
  std::filesystem::path folder_;
};

// The view's drawing into an image of its own size, as on screen.
inline QImage render(CKavantoView& view) {
  QImage image(view.size(), QImage::Format_RGB32);
  image.fill(0xFF123456);
  QPainter painter(&image);
  view.OnDraw(painter);
  return image;
}

inline QRgb at(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000; }
