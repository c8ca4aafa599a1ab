/*
 * Sets up a small modal dialog whose children are placed by hand, in dialog units that scale with
 * the dialog's own font, so the whole box grows and shrinks with the text.
 */
#include "shell/about_dlg.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "shell/resources.h"
#include "shell/translated.h"

namespace {
// The layout is given in dialog units: a quarter of the average character
// width across, an eighth of the character height down.
struct DialogUnits {
  double x, y;
  explicit DialogUnits(const QFont& font) {
    // A font averaging 8 pixels across and 16 high gives 2 pixels per unit both ways, so the 217
    // by 55 box becomes 434 by 110.
    QFontMetrics m(font);
    x = m.averageCharWidth() / 4.0;
    y = m.height() / 8.0;
  }
  QRect rect(int left, int top, int width, int height) const {
    return QRect(qRound(left * x), qRound(top * y), qRound(width * x), qRound(height * y));
  }
};
}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(translated("Info über Kavanto"));
  setModal(true);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  const DialogUnits du(font());
  setFixedSize(du.rect(0, 0, 217, 55).size());

  auto* icon = new QLabel(this);
  icon->setObjectName(QStringLiteral("icon"));
  const QRect iconRect = du.rect(11, 17, 20, 20);
  icon->setGeometry(iconRect);
  // The pixmap is asked for at 32 by 32 whatever the font, while its label scales; the alignment
  // pins it to the label's top left corner.
  icon->setPixmap(applicationIcon().pixmap(32, 32));
  icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  auto* text = new QLabel(translated("Kavanto, Version 1.0"), this);
  text->setObjectName(QStringLiteral("version"));
  // Only the bottom edge moves, by 4 pixels and not units: at 2 pixels per unit the label is 20
  // high, not 16.
  text->setGeometry(du.rect(40, 10, 119, 8).adjusted(0, 0, 0, 4));

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("ok"));
  ok->setGeometry(du.rect(178, 7, 32, 14));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
