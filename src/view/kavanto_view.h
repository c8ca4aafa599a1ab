#pragma once

#include <optional>
#include <QBasicTimer>
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

#include "dib/dib_image.h"
#include "document/command_table.h"
#include "board/stone.h"
#include "document/document.h"
#include "player/coefficients.h"
#include "turns/hint_request.h"
#include "turns/learning_run.h"

class BackgroundTurns;
class CKavantoDoc;
class QPainter;

// A coefficient as the training panel shows it: "= %+.2lf", with a point
// whatever the locale.
QString coefficientText(double value);

// The board view: draws the document's game on wood, turns clicks into
// moves and drives the computer's turns from a 100 ms timer; the computer
// thinks on a thread of its own and its move is played here once it is
// there. Attaches itself
// to the document for its lifetime; the document must outlive it.
class CKavantoView : public QWidget, public CView {
  Q_OBJECT
 public:
  // Loads the nine pictures; each missing or broken one is reported with
  // "Cannot load Bitmap file" and ends the application with status 1 once
  // its event loop runs. Starts the turn timer. The preview is drawn from
  // the stone pictures seen through; the preview pictures are loaded and
  // checked all the same, as part of the set the program ships.
  explicit CKavantoView(CKavantoDoc& doc, QWidget* parent = nullptr);
  ~CKavantoView() override;

  CKavantoDoc& GetDocument() const { return doc_; }
  // The view's own commands, first in the command route: "Zugvorschlag",
  // "Koordinaten" and "Zugnummern".
  CommandTable& commands() { return commands_; }

  // Letters and numbers around the board; off until the window says.
  void setShowCoordinates(bool on);
  bool showCoordinates() const { return showCoordinates_; }
  // The number of its move on every stone played; off until the window says.
  void setShowMoveNumbers(bool on);
  bool showMoveNumbers() const { return showMoveNumbers_; }
  // The hint's point, marked on the board until the game changes; (0, 0): none.
  QPoint hintPoint() const { return hint_; }
  // What the view has to say about the last click or hint, for the status
  // bar; empty when nothing. Cleared by every change of the game.
  const QString& notice() const { return notice_; }
  // "Zugvorschlag": asks for the point the strongest player would choose
  // for the human to move, worked out off the window's thread; once it is
  // there, marks it and names it, unless the game has changed meanwhile.
  // Nothing while the computer thinks or a hint is worked out.
  void OnSuggestMove();

  // Draws the whole view, laid out for this widget's size, onto any target
  // (the window, an image, a printer). Only what lies in the painter's clip
  // region, when it has one, is composed.
  void OnDraw(QPainter& target);
  // hintChanged with a game: repaints, at once, exactly the cells that
  // changed and those of the last two moves. hintPreview: repaints, at once,
  // the cell of a preview under the mouse. Anything else: lays the board out
  // again, loads the wood chosen when it is not the one shown, and repaints
  // everything later.
  void OnUpdate(CView* sender, long hint) override;
  // Marks the cell of (x, y) for repainting; UpdateWindow paints it now.
  void InvalidatePoint(int x, int y);
  void UpdateWindow();
  // The square of side spacing() around point (x, y).
  QRect cellRect(int x, int y) const;
  // 1 and the point when the pixel lies on a point's active area (its cell
  // minus a frame of two pixels left and top, one right and bottom), else 0.
  int PointFromPixel(int px, int py, int& x, int& y) const;

  // Mouse input as the event handlers pass it on (widget coordinates).
  void OnMouseMove(QPoint position);
  void OnLButtonDown(QPoint position);
  // The pointer left the board: no preview stays behind.
  void OnMouseLeave();

  std::uint8_t previewColour() const { return m_previewColour; }
  int previewX() const { return m_previewX; }
  int previewY() const { return m_previewY; }
  int spacing() const { return m_spacing; }
  int originX() const { return m_originX; }
  int originY() const { return m_originY; }
  bool woodShown() const { return m_woodShown; }
  const CDibImage& wood() const { return m_wood; }
  bool timerActive() const { return timer_.isActive(); }
  // The width at which both training panels fit beside the board as laid
  // out now (its height decides the board's size).
  int widthForPanels() const;
 signals:
  void noticeChanged();
  // After every tick of the turn timer: what the window shows of the
  // computer's turn (its thinking, its level) follows from here.
  void ticked();

 public:
  // The computer's turns, thought out off the window's thread.
  BackgroundTurns& turns() const { return *turns_; }
  // How the searching level learns while it trains (tests make it small).
  void setLearningSettings(const WindowLearningSettings& settings) { learningSettings_ = settings; }
  bool learningRuns() const { return learning_ != nullptr; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  // Tooltips: over a training panel's row, what that coefficient weighs.
  bool event(QEvent* event) override;

 private:
  // A stone picture pair stretched to the current stone size.
  struct stretched {
    QImage mask;
    QImage image;
  };

  void loadPicture(CDibImage& image, const char* fileName, bool reportLater);
  void reloadWood();
  // Spacing, origin and stretched stones for the widget's size and the
  // document's boardSize; read by drawing, PointFromPixel and InvalidatePoint.
  // Worked out on a resize and on hintAll, not at construction: until then
  // no pixel lies on a point.
  void layOut();
  void dropStalePreview();
  void prepareStones(int side);
  // Where the training panels stand as laid out now: black's and white's
  // left edge and their common top.
  struct PanelPlace {
    int blackLeft = 0;
    int whiteLeft = 0;
    int top = 0;
  };
  PanelPlace panelPlace() const;
  // The coefficient whose row of a shown training panel holds the pixel,
  // and that row; index -1 when none.
  struct CoefficientRow {
    int index = -1;
    QRect row;
  };
  CoefficientRow coefficientAt(QPoint pixel) const;
  // The learning curve from `top` down: its graph and its latest round.
  void drawLearningPanel(QPainter& p, int left, int top);
  // The twelve coefficients under `heading`, and the safe points' weight
  // below them when given.
  void drawPanel(QPainter& p, int left, int top, const char* heading, const CoefficientSet& values,
                 int changed, std::optional<double> safePointWeight = std::nullopt);

  // The m_ members are the board view's established drawing state and keep
  // their names; every member added beside them ends in an underscore, as
  // in the rest of the program.
  CKavantoDoc& doc_;
  CommandTable commands_;

  std::uint8_t m_previewColour = 0;
  int m_previewX = -1;
  int m_previewY = -1;
  int m_spacing = 0;
  int m_originX = 0;
  int m_originY = 0;
  bool m_woodShown = true;
  CDibImage m_wood;
  CDibImage m_white;
  CDibImage m_black;
  CDibImage m_whiteMask;
  CDibImage m_blackMask;
  CDibImage m_whiteTrans;
  CDibImage m_whiteTransMask;
  CDibImage m_blackTrans;
  CDibImage m_blackTransMask;

  QImage woodImage_;  // m_wood as true colour, made once per load
  // Black lines would not read on the wood loaded: they, the letters
  // beside the board and black stones' rims are drawn in a light ink.
  bool lightInkOnWood_ = false;
  QRgb ink() const;
  QSize laidOutSize_;  // the widget's size at the last layOut
  int lines_ = 0;      // boardSize at the last layOut
  int stretchedSide_ = 0;
  // white, black, black with a rim of light ink
  std::array<stretched, 3> stretched_;
  QRegion pending_;  // invalidated and not yet painted
  QBasicTimer timer_;
  std::unique_ptr<BackgroundTurns> turns_;
  WindowLearningSettings learningSettings_ = windowLearningSettings();
  std::unique_ptr<LearningRun> learning_;
  bool showCoordinates_ = false;
  bool showMoveNumbers_ = false;
  QPoint hint_;
  // Where the mouse last was over the board, for the pointer's shape and the
  // preview when the turn passes.
  static constexpr QPoint offBoard{-1, -1};
  QPoint pointer_ = offBoard;
  QString notice_;
  void setNotice(const QString& text);
  void drawCoordinates(QPainter& p);
  void drawHint(QPainter& p);
  void showHint(std::uint8_t human, const HintAnswer& answer);
  void registerCommands();
};
