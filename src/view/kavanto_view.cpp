#include "view/kavanto_view.h"

#include <QMetaObject>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimerEvent>
#include <QToolTip>
#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

#include "document/coefficient_texts.h"
#include "document/services.h"
#include "document/kavanto_doc.h"
#include "document/move_numbers.h"
#include "view/contrast.h"
#include "view/learning_curve_drawing.h"
#include "view/picture.h"
#include "view/star_points.h"
#include "view/stone_drawing.h"
#include "document/command_ids.h"
#include "document/status_text.h"
#include "language/translation.h"
#include "turns/background_turns.h"
#include "turns/turn_driver.h"

namespace {

constexpr int timerPeriodMs = 100;
constexpr int coordinateStrip = 14;  // pixels beside the board for its letters and numbers
constexpr const char* missingPicture = "Cannot load Bitmap file";

// Indexes of stretched_.
enum { whiteStone, blackStone, rimmedBlackStone };

// How much of the preview stone covers the board beneath it.
constexpr double previewOpacity = 0.5;

void reportMissing(const char* fileName, DibStatus status) {
  std::fprintf(stderr, "kavanto: %s: %s\n", fileName, describe(status));
  showMessageBox(missingPicture, fileName, MessageOwner::mainWindow);
  requestQuit(1);
}

// Copies a square of `work`'s size out of `from` at (left, top); pixels
// outside `from` read as black.
void copyOut(const QImage& from, int left, int top, QImage& work) {
  const int side = work.width();
  for (int row = 0; row < side; ++row) {
    auto* dst = reinterpret_cast<QRgb*>(work.scanLine(row));
    const int y = top + row;
    for (int col = 0; col < side; ++col) {
      const int x = left + col;
      dst[col] = (y >= 0 && y < from.height() && x >= 0 && x < from.width())
                     ? reinterpret_cast<const QRgb*>(from.constScanLine(y))[x]
                     : qRgb(0, 0, 0);
    }
  }
}

void copyIn(const QImage& work, QImage& to, int left, int top) {
  const int side = work.width();
  for (int row = 0; row < side; ++row) {
    const int y = top + row;
    if (y < 0 || y >= to.height()) continue;
    const auto* src = reinterpret_cast<const QRgb*>(work.constScanLine(row));
    auto* dst = reinterpret_cast<QRgb*>(to.scanLine(y));
    for (int col = 0; col < side; ++col) {
      const int x = left + col;
      if (x >= 0 && x < to.width()) dst[x] = src[col];
    }
  }
}

// AND with the mask clears the stone's pixels, OR with the image paints them.
void compose(QImage& work, const QImage& mask, const QImage& image) {
  const int side = work.width();
  for (int row = 0; row < side; ++row) {
    auto* w = reinterpret_cast<QRgb*>(work.scanLine(row));
    const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(row));
    const auto* i = reinterpret_cast<const QRgb*>(image.constScanLine(row));
    for (int col = 0; col < side; ++col) w[col] = (w[col] & m[col]) | i[col];
  }
}

// Three pixels at the spacing of the default window (44), one on a small
// board and more on a large one; odd, so that a line stays centred on its point.
int lineWidth(int spacing) { return 2 * std::clamp((spacing + 7) / 30, 0, 4) + 1; }

QPen widePen(const QColor& colour, int spacing) {
  return QPen(colour, lineWidth(spacing), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

}  // namespace

QString coefficientText(double value) {
  // Qt's formatting ignores the locale, unlike printf after setlocale.
  return QString::asprintf("= %+.2lf", value);
}

CKavantoView::CKavantoView(CKavantoDoc& doc, QWidget* parent) : QWidget(parent), doc_(doc) {
  // The wood covers the whole client area, so Qt need not erase it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
  loadPicture(m_wood, "holz2.bmp", false);
  loadPicture(m_white, "white.bmp", false);
  loadPicture(m_black, "black.bmp", false);
  loadPicture(m_whiteMask, "wmask.bmp", false);
  loadPicture(m_blackMask, "bmask.bmp", false);
  loadPicture(m_whiteTrans, "wtrans.bmp", false);
  loadPicture(m_whiteTransMask, "wmtrans.bmp", false);
  loadPicture(m_blackTrans, "btrans.bmp", false);
  loadPicture(m_blackTransMask, "bmtrans.bmp", false);
  woodImage_ = toImage(m_wood);
  lightInkOnWood_ = woodNeedsLightInk(woodImage_);
  // The light wood is always loaded first; a dark one chosen in the settings
  // replaces it, and is reported once the event loop runs when missing.
  if (m_woodShown != doc_.hellesHolz) reloadWood();
  doc_.AddView(this);
  const auto ready = [this] {
    // From the thinking thread: the move is played on the window's.
    QMetaObject::invokeMethod(
        this,
        [this] {
          turns_->collect(doc_);
          OnMouseMove(pointer_);
        },
        Qt::QueuedConnection);
  };
  turns_ = std::make_unique<BackgroundTurns>(ready);
  registerCommands();
  timer_.start(timerPeriodMs, this);
}

void CKavantoView::registerCommands() {
  commands_.add(
      cmd::suggestMove, [this] { OnSuggestMove(); },
      [this](CommandState& s) {
        s.enabled = doc_.running && !doc_.showsEarlierPosition() &&
                    doc_.HumanColor() != colour::empty && !turns_->thinking();
      });
  commands_.add(
      cmd::showCoordinates, [this] { setShowCoordinates(!showCoordinates_); },
      [this](CommandState& s) { s.checked = showCoordinates_; });
  commands_.add(
      cmd::showMoveNumbers, [this] { setShowMoveNumbers(!showMoveNumbers_); },
      [this](CommandState& s) { s.checked = showMoveNumbers_; });
}

void CKavantoView::setShowCoordinates(bool on) {
  if (on == showCoordinates_) return;
  showCoordinates_ = on;
  layOut();
  update();
}

void CKavantoView::setShowMoveNumbers(bool on) {
  if (on == showMoveNumbers_) return;
  showMoveNumbers_ = on;
  update();
}

void CKavantoView::setNotice(const QString& text) {
  if (text == notice_) return;
  notice_ = text;
  emit noticeChanged();
}

void CKavantoView::OnSuggestMove() {
  turns_->askHint(doc_, [this](const HintRequest& asked, const HintAnswer& answer) {
    showHint(asked.colour, answer);
  });
}

void CKavantoView::showHint(std::uint8_t human, const HintAnswer& answer) {
  const stone move = answer.move;
  if (!hint_.isNull()) InvalidatePoint(hint_.x(), hint_.y());
  if (move.x < 1 || !doc_.currentGame->isLegal(stone(human, move.x, move.y))) {
    hint_ = QPoint();
    setNotice(QString::fromStdString(hintNotice(0, 0, lines_, answer.outcome)));
  } else {
    hint_ = QPoint(move.x, move.y);
    InvalidatePoint(move.x, move.y);
    setNotice(QString::fromStdString(hintNotice(move.x, move.y, lines_, answer.outcome)));
  }
  UpdateWindow();
}

CKavantoView::~CKavantoView() {
  timer_.stop();
  // A move still being thought out is waited for and dropped.
  turns_.reset();
  doc_.RemoveView(this);
}

void CKavantoView::loadPicture(CDibImage& image, const char* fileName, bool reportLater) {
  const DibStatus status = image.Load(fileName);
  if (status == DibStatus::ok) return;
  if (!reportLater) {
    reportMissing(fileName, status);
    return;
  }
  // Not from inside a paint: a modal box there would paint this view again.
  QMetaObject::invokeMethod(
      this, [fileName, status] { reportMissing(fileName, status); }, Qt::QueuedConnection);
}

void CKavantoView::reloadWood() {
  m_woodShown = doc_.hellesHolz;
  loadPicture(m_wood, m_woodShown != 0 ? "holz2.bmp" : "holz.bmp", true);
  woodImage_ = toImage(m_wood);
  lightInkOnWood_ = woodNeedsLightInk(woodImage_);
}

QRgb CKavantoView::ink() const { return lightInkOnWood_ ? lightInk : qRgb(0, 0, 0); }

void CKavantoView::layOut() {
  const int w = width();
  const int h = height();
  // boardSize comes from the settings file unchecked.
  const int n = doc_.boardSize;
  // The coordinates take a strip on each side.
  const int margin = showCoordinates_ ? 40 + 2 * coordinateStrip : 40;
  const int s = n >= 1 ? (std::min(w, h) - margin) / n : 0;
  laidOutSize_ = size();
  lines_ = n;
  m_spacing = s;
  m_originX = n >= 1 ? (w - (n - 1) * s) / 2 : w / 2;
  m_originY = n >= 1 ? (h - (n - 1) * s) / 2 : h / 2;
  if (s >= 1) prepareStones(s - 1);
}

void CKavantoView::prepareStones(int side) {
  if (side == stretchedSide_) return;
  stretchedSide_ = side;
  stretched_[whiteStone] = {stretchPicture(m_whiteMask, side), stretchPicture(m_white, side)};
  stretched_[blackStone] = {stretchPicture(m_blackMask, side), stretchPicture(m_black, side)};
  stretched_[rimmedBlackStone] = {
      stretched_[blackStone].mask,
      withRim(stretched_[blackStone].mask, stretched_[blackStone].image, lightInk)};
}

QRect CKavantoView::cellRect(int x, int y) const {
  const int s = m_spacing;
  return QRect(m_originX + (x - 1) * s - s / 2, m_originY + (y - 1) * s - s / 2, s, s);
}

void CKavantoView::OnDraw(QPainter& target) {
  // Qt tells a hidden widget of its new size only when it shows it; a
  // drawing before that (into an image) must not use the old layout.
  if (laidOutSize_ != size()) layOut();
  if (!m_wood.loaded() || !m_white.loaded() || !m_black.loaded() || !m_whiteMask.loaded() ||
      !m_blackMask.loaded() || woodImage_.isNull())
    return;

  const int w = width();
  const int h = height();
  const QRegion clip = target.hasClipping() ? target.clipRegion() & rect() : QRegion(rect());
  const QRect area = clip.boundingRect();
  if (area.isEmpty()) return;

  // Everything is composed in an image first: stones need the pixels
  // beneath them, which no paint target can give back.
  QImage canvas(area.size(), QImage::Format_RGB32);
  if (canvas.isNull()) return;
  QPainter p(&canvas);
  p.translate(-area.topLeft());
  p.setFont(target.font());

  const int woodW = woodImage_.width();
  const int woodH = woodImage_.height();
  for (int x = 0; x < w; x += woodW)
    for (int y = 0; y < h; y += woodH)
      if (area.intersects(QRect(x, y, woodW, woodH))) p.drawImage(x, y, woodImage_);

  const int n = lines_;
  const int s = m_spacing;

  // Too small a window (or no lines) has no layout: only the wood.
  if (s >= 1) {
    p.setPen(widePen(QColor::fromRgb(ink()), s));
    for (int i = 0; i < n; ++i) {
      p.drawLine(m_originX + i * s, m_originY, m_originX + i * s, m_originY + (n - 1) * s);
      p.drawLine(m_originX, m_originY + i * s, m_originX + (n - 1) * s, m_originY + i * s);
    }
    // Star points help the eye on large boards: a dot a quarter of a spacing across.
    p.setBrush(QColor::fromRgb(ink()));
    const int dot = std::max(2, s / 8);
    for (const auto& [x, y] : starPoints(n))
      p.drawEllipse(QPoint(m_originX + (x - 1) * s, m_originY + (y - 1) * s), dot, dot);
    p.setBrush(Qt::NoBrush);

    if (showCoordinates_) drawCoordinates(p);

    if (doc_.training) {
      p.setPen(target.pen().color());
      const PanelPlace place = panelPlace();
      if (doc_.meisterLearning.running) {
        // Meister learns alone: its set, and how far it has come.
        drawPanel(p, place.blackLeft, place.top, translate("Meister:").c_str(),
                  doc_.trainingSets.master, -1, doc_.trainingSets.masterSafePointWeight);
        drawLearningPanel(p, place.whiteLeft, place.top);
      } else {
        drawPanel(p, place.blackLeft, place.top, translate("Koeffizienten Schwarz:").c_str(),
                  doc_.shownSets.black, doc_.trainingTally.changed);
        drawPanel(p, place.whiteLeft, place.top, translate("Koeffizienten Weiß:").c_str(),
                  doc_.shownSets.white, -1);
      }
    }

    const int side = s - 1;
    QImage work(std::max(side, 1), std::max(side, 1), QImage::Format_RGB32);
    // The position shown, which may be an earlier one of the game.
    const game* g = doc_.shownGame();
    const stone lastMove = doc_.shownLastMove();
    // The crosses of the game's end belong to its last position.
    const bool crosses = !doc_.showsEarlierPosition();
    const std::optional<MoveNumbers> numbers =
        showMoveNumbers_ && g ? std::optional<MoveNumbers>(*g) : std::nullopt;
    // With the numbers the last move's ring widens towards the stone's edge,
    // so that they can be large enough to read; they fit inside it, the
    // same size on every stone.
    const int ringFrom = numbers ? s / 7 : s / 4;
    const int ringTo = numbers ? 2 * (s / 2) - ringFrom : (3 * s) / 4;
    const double numberRoom = s / 2 - ringFrom - lineWidth(s) / 2.0 - 1;
    std::array<std::optional<QFont>, 6> numberFonts;  // by digits; the last for any more
    for (int x = 1; x <= n; ++x) {
      for (int y = 1; y <= n; ++y) {
        const QRect cell = cellRect(x, y);
        if (!clip.intersects(cell)) continue;
        const int left = cell.left();
        const int top = cell.top();

        if (crosses && doc_.captured.contains(x, y)) {
          p.setPen(widePen(doc_.captured[0].colour == colour::black ? Qt::black : Qt::white, s));
          p.drawLine(left + s / 4, top + s / 4, left + (3 * s) / 4, top + (3 * s) / 4);
          p.drawLine(left + (3 * s) / 4, top + s / 4, left + s / 4, top + (3 * s) / 4);
        }
        if (!g || side < 1) continue;

        std::uint8_t c = g->current()[x][y];
        bool preview = false;
        if (c == colour::empty) {
          if (!doc_.showTransparent || m_previewColour == 0 || m_previewX != x || m_previewY != y)
            continue;
          c = m_previewColour;
          preview = true;
        }
        const int picture = c == colour::white ? whiteStone
                            : lightInkOnWood_  ? rimmedBlackStone
                                               : blackStone;
        const stretched& pair = stretched_[picture];
        if (pair.mask.isNull() || pair.image.isNull()) continue;

        copyOut(canvas, left - area.left(), top - area.top(), work);
        if (preview) {
          QImage stone = work.copy();
          compose(stone, pair.mask, pair.image);
          seeThrough(work, stone, previewOpacity);
        } else {
          compose(work, pair.mask, pair.image);
        }
        // Black on white stones and white on black ones, as the ring.
        const QColor mark = c == colour::white ? Qt::black : Qt::white;
        if (numbers) {
          if (const int number = numbers->at(x, y); number > 0) {
            const QString text = QString::number(number);
            std::optional<QFont>& font =
                numberFonts[std::min<std::size_t>(text.size(), numberFonts.size() - 1)];
            if (!font) font = moveNumberFont(p.font(), int(text.size()), numberRoom);
            if (font) drawMoveNumber(work, text, *font, mark, s / 2 + 0.5);
          }
        }
        if (lastMove.colour != 0 && lastMove.x == x && lastMove.y == y) {
          QPainter ring(&work);
          ring.setRenderHint(QPainter::Antialiasing);
          ring.setPen(widePen(lastMove.colour == colour::white ? Qt::black : Qt::white, s));
          ring.setBrush(Qt::NoBrush);
          // Through the centres of the box's edge pixels, so that the pen
          // covers three pixels each side as an aliased pen would.
          const double from = ringFrom + 0.5;
          const double to = ringTo + 0.5;
          ring.drawEllipse(QRectF(from, from, to - from, to - from));
        }
        copyIn(work, canvas, left - area.left(), top - area.top());
      }
    }
  }
  if (s >= 1 && !hint_.isNull() && clip.intersects(cellRect(hint_.x(), hint_.y()))) drawHint(p);
  p.end();
  target.drawImage(area.topLeft(), canvas);
}

void CKavantoView::drawCoordinates(QPainter& p) {
  static constexpr std::string_view letters = "ABCDEFGHJKLMNOPQRSTUVWXYZ";
  const int n = lines_;
  const int s = m_spacing;
  QFont font = p.font();
  font.setPixelSize(std::clamp(s / 3, 9, 14));
  p.setFont(font);
  p.setPen(QColor::fromRgb(ink()));
  const int reach = s / 2 + 2;  // past the stones of the outer lines
  for (int i = 1; i <= n && i <= int(letters.size()); ++i) {
    const QString letter{QLatin1Char(letters[i - 1])};
    const QString number = QString::number(n - i + 1);  // row i from the top
    const int x = m_originX + (i - 1) * s;
    const int y = m_originY + (i - 1) * s;
    const int top = m_originY - reach - coordinateStrip;
    const int bottom = m_originY + (n - 1) * s + reach;
    const int left = m_originX - reach - coordinateStrip - 8;
    const int right = m_originX + (n - 1) * s + reach;
    p.drawText(QRect(x - s / 2, top, s, coordinateStrip), Qt::AlignCenter, letter);
    p.drawText(QRect(x - s / 2, bottom, s, coordinateStrip), Qt::AlignCenter, letter);
    p.drawText(QRect(left, y - s / 2, coordinateStrip + 8, s), Qt::AlignCenter, number);
    p.drawText(QRect(right, y - s / 2, coordinateStrip + 8, s), Qt::AlignCenter, number);
  }
}

void CKavantoView::drawHint(QPainter& p) {
  // A square frame around the point, in the colour of the stone to play.
  const QRect cell = cellRect(hint_.x(), hint_.y());
  const int inset = m_spacing / 5;
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(doc_.HumanColor() == colour::white ? Qt::white : Qt::black,
                std::max(2, m_spacing / 16)));
  p.drawRect(cell.adjusted(inset, inset, -inset - 1, -inset - 1));
}

CKavantoView::PanelPlace CKavantoView::panelPlace() const {
  const int n = lines_;
  const int s = m_spacing;
  // Beyond the numbers beside the board when they are shown.
  const int apart = showCoordinates_ ? coordinateStrip + 10 : 0;
  return {m_originX + n * s - 20 + apart, m_originX - s / 2 - 150 - apart, m_originY + 30};
}

CKavantoView::CoefficientRow CKavantoView::coefficientAt(QPoint pixel) const {
  if (!doc_.training || m_spacing < 1) return {};
  const PanelPlace place = panelPlace();
  const QFontMetrics metrics = fontMetrics();
  // A row as drawPanel draws it: the name, and 90 pixels on its value.
  const auto rowAt = [&](int left, int m, double value) {
    return QRect(left, place.top + 20 * m, 90 + metrics.horizontalAdvance(coefficientText(value)),
                 20);
  };
  if (doc_.meisterLearning.running) {
    const TrainingSets& sets = doc_.trainingSets;
    for (int m = 1; m <= 13; ++m) {
      const QRect row =
          rowAt(place.blackLeft, m, m <= 12 ? sets.master[m - 1] : sets.masterSafePointWeight);
      if (row.contains(pixel)) return {m - 1, row};
    }
    return {};
  }
  for (const auto& [left, values] : {std::pair{place.blackLeft, &doc_.shownSets.black},
                                     std::pair{place.whiteLeft, &doc_.shownSets.white}})
    for (int m = 1; m <= 12; ++m) {
      const QRect row = rowAt(left, m, (*values)[m - 1]);
      if (row.contains(pixel)) return {m - 1, row};
    }
  return {};
}

bool CKavantoView::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const CoefficientRow found = coefficientAt(help->pos());
  if (found.index < 0) {
    QToolTip::hideText();
    event->ignore();
  } else {
    // Gone once the pointer leaves the row.
    QToolTip::showText(help->globalPos(),
                       QString::fromStdString(coefficientTooltip(std::size_t(found.index))), this,
                       found.row);
  }
  return true;
}

void CKavantoView::drawLearningPanel(QPainter& p, int left, int top) {
  const int ascent = p.fontMetrics().ascent();
  p.drawText(left, top + ascent, QString::fromStdString(translate("Lernkurve (Elo):")));
  const std::vector<LearningCurvePoint>& curve = doc_.meisterLearning.curve;
  const QRect graph(left, top + 24, 140, 150);
  drawLearningCurve(p, graph, curve, p.pen().color());
  const auto eloText = [](double value) { return QString::number(value, 'f', 0).toStdString(); };
  const std::string last =
      curve.empty() ? translate("noch nicht gemessen")
                    : withArguments(translate("Runde %1: %2 (%3 bis %4)"),
                                    {std::to_string(curve.back().round), eloText(curve.back().elo),
                                     eloText(curve.back().low), eloText(curve.back().high)});
  // Within the panel's width, on a second line where it does not fit.
  p.drawText(QRect(left, graph.bottom() + 8, 145, 3 * p.fontMetrics().height()),
             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, QString::fromStdString(last));
}

void CKavantoView::drawPanel(QPainter& p, int left, int top, const char* heading,
                             const CoefficientSet& values, int changed,
                             std::optional<double> safePointWeight) {
  const int ascent = p.fontMetrics().ascent();
  const QPen pen = p.pen();
  // Text is placed by its top-left corner.
  p.drawText(left, top + ascent, QString::fromUtf8(heading));
  for (int m = 1; m <= 12; ++m) {
    const int y = top + 20 * m + ascent;
    // The coefficient the last training step changed stands out in red.
    p.setPen(m - 1 == changed ? QPen(QColor(170, 0, 0)) : pen);
    p.drawText(left, y, QLatin1Char(' ') + QLatin1String(coefficientNames[m - 1]));
    p.drawText(left + 90, y, coefficientText(values[m - 1]));
  }
  if (safePointWeight) {
    const int y = top + 20 * 13 + ascent;
    p.drawText(left, y, QLatin1Char(' ') + QLatin1String(safePointsName));
    p.drawText(left + 90, y, coefficientText(*safePointWeight));
  }
  p.setPen(pen);
}

int CKavantoView::widthForPanels() const {
  const int n = lines_;
  const int s = m_spacing;
  if (n < 1 || s < 1) return 0;
  // White's panel starts s / 2 + 150 left of the board, black's ends some
  // 160 pixels right of the last line plus s - 20.
  const int apart = showCoordinates_ ? coordinateStrip + 10 : 0;
  return (n - 1) * s + 2 * (std::max(s / 2 + 150, s + 140) + apart) + 8;
}

void CKavantoView::paintEvent(QPaintEvent* event) {
  pending_ -= event->region();
  QPainter painter(this);
  painter.setClipRegion(event->region());
  OnDraw(painter);
}

void CKavantoView::OnUpdate(CView*, long hint) {
  if (hint == CKavantoDoc::hintPreview) {
    // A preview under the resting mouse appears or goes with the setting.
    if (m_previewColour != 0 && m_previewX >= 0 && m_previewY >= 0) {
      InvalidatePoint(m_previewX, m_previewY);
      UpdateWindow();
    }
    return;
  }
  // A move the changed game no longer wants stops being searched at once.
  if (turns_) turns_->stopIfUnwanted(doc_);
  dropStalePreview();
  // A hint and a notice belong to the position they were made for.
  if (!hint_.isNull()) {
    InvalidatePoint(hint_.x(), hint_.y());
    hint_ = QPoint();
  }
  setNotice(QString());
  const game* g = doc_.currentGame.get();
  if (hint != CKavantoDoc::hintChanged || !g) {
    layOut();
    if (m_woodShown != doc_.hellesHolz) reloadWood();
    update();
    return;
  }
  const int n = doc_.boardSize;
  for (int x = 1; x <= n; ++x)
    for (int y = 1; y <= n; ++y)
      if (g->current()[x][y] != doc_.previousBoard[x][y]) InvalidatePoint(x, y);
  if (doc_.lastMove.colour != 0) InvalidatePoint(doc_.lastMove.x, doc_.lastMove.y);
  if (doc_.previousMove.colour != 0) InvalidatePoint(doc_.previousMove.x, doc_.previousMove.y);
  UpdateWindow();
}

void CKavantoView::dropStalePreview() {
  // A key command (pass, undo, new game) changes who moves while the mouse
  // rests; a preview that a click would no longer play must not stay.
  if (m_previewColour == 0) return;
  if (doc_.takesMoves() && doc_.HumanColor() == m_previewColour &&
      doc_.shownGame()->isLegal(stone(m_previewColour, m_previewX, m_previewY)))
    return;
  if (doc_.showTransparent && m_previewX >= 0 && m_previewY >= 0)
    InvalidatePoint(m_previewX, m_previewY);
  m_previewColour = 0;
  m_previewX = -1;
  m_previewY = -1;
}

void CKavantoView::InvalidatePoint(int x, int y) {
  if (m_spacing < 1) return;
  const QRect cell = cellRect(x, y);
  pending_ += cell;
  update(cell);
}

void CKavantoView::UpdateWindow() {
  if (pending_.isEmpty()) return;
  const QRegion region = pending_;
  pending_ = QRegion();
  repaint(region);
}

int CKavantoView::PointFromPixel(int px, int py, int& x, int& y) const {
  const int s = m_spacing;
  if (s < 1) return 0;
  const int d = s / 2;
  const int ox = px - m_originX + d;
  const int oy = py - m_originY + d;
  x = ox / s + 1;
  y = oy / s + 1;
  const int rx = ox % s;
  const int ry = oy % s;
  const int n = lines_;
  return x >= 1 && x <= n && y >= 1 && y <= n && rx >= 2 && rx <= s - 2 && ry >= 2 && ry <= s - 2;
}

void CKavantoView::OnMouseMove(QPoint position) {
  pointer_ = position;
  int x = -1;
  int y = -1;
  bool legal = false;
  if (PointFromPixel(position.x(), position.y(), x, y) && doc_.takesMoves())
    legal = doc_.shownGame()->isLegal(stone(doc_.HumanColor(), x, y));
  // While the computer thinks no point is the human's to take, wherever
  // the pointer is.
  const Qt::CursorShape shape = turns_->thinking() ? Qt::BusyCursor
                                : legal            ? Qt::ArrowCursor
                                                   : Qt::ForbiddenCursor;
  if (cursor().shape() != shape) setCursor(shape);
  if (!legal) {
    m_previewColour = 0;
    x = -1;
    y = -1;
  } else {
    m_previewColour = doc_.HumanColor();
  }
  if (x == m_previewX && y == m_previewY) return;
  const bool shown = doc_.showTransparent;
  if (shown && m_previewX >= 0 && m_previewY >= 0) InvalidatePoint(m_previewX, m_previewY);
  m_previewX = x;
  m_previewY = y;
  if (shown && x >= 0 && y >= 0) InvalidatePoint(x, y);
  if (shown) UpdateWindow();
}

void CKavantoView::OnLButtonDown(QPoint position) {
  int x = 0;
  int y = 0;
  if (!PointFromPixel(position.x(), position.y(), x, y) || !doc_.takesMoves()) return;
  const std::uint8_t colour = doc_.HumanColor();
  const game& shown = *doc_.shownGame();
  if (!shown.isLegal(stone(colour, x, y))) {
    // A lone stone without liberties is taken off at once, which brings back
    // the position before it: the repetition rule refuses it. Say so.
    if (colour != colour::empty && shown.current().at(x, y) == colour::empty &&
        shown.outcome(stone(colour, x, y)) == MoveOutcome::repetition)
      setNotice(QString::fromStdString(loneSuicideNotice(x, y, lines_)));
    return;
  }
  doc_.ApplyMove(stone(colour, x, y));
  m_previewColour = 0;
}

void CKavantoView::OnMouseLeave() {
  pointer_ = offBoard;
  const int x = m_previewX;
  const int y = m_previewY;
  m_previewColour = 0;
  m_previewX = -1;
  m_previewY = -1;
  if (doc_.showTransparent && x >= 0 && y >= 0) {
    InvalidatePoint(x, y);
    UpdateWindow();
  }
}

void CKavantoView::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  OnMouseLeave();
}

void CKavantoView::mouseMoveEvent(QMouseEvent* event) {
  QWidget::mouseMoveEvent(event);
  event->accept();  // the board is the mouse's only receiver here
  OnMouseMove(event->position().toPoint());
}

void CKavantoView::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  event->accept();
  if (event->button() == Qt::LeftButton) OnLButtonDown(event->position().toPoint());
}

void CKavantoView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layOut();
}

void CKavantoView::timerEvent(QTimerEvent* event) {
  QWidget::timerEvent(event);
  if (event->timerId() != timer_.timerId()) return;
  followLearning(doc_, learning_, learningSettings_);
  if (learning_) {
    doc_.shownSets.black = doc_.trainingSets.master;
    doc_.trainingTally.changed = -1;
    update();
  }
  turns_->tick(doc_);
  // The turn may have passed without the mouse moving.
  OnMouseMove(pointer_);
  emit ticked();
}
