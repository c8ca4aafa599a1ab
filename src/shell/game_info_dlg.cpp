/*
 * Shows the game information in a form and hands back the player's changes. The constructor builds
 * one line edit for each entry of a fixed table and remembers it with its identifier; after the
 * dialog is accepted, edited() compares each text with the one shown at the start and writes only
 * the differences into a copy of the caller's information.
 */
#include "shell/game_info_dlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "language/translation.h"
#include "shell/translated.h"

namespace {

struct Field {
  const char* id;
  const char* label;
};

// The rows appear in this order. The letter after each ampersand becomes the row's Alt shortcut,
// so no two labels should share one.
constexpr Field shownFields[] = {
    {"PB", translatable("&Schwarz:")},     {"PW", translatable("&Weiß:")},
    {"DT", translatable("&Datum:")},       {"RE", translatable("&Ergebnis:")},
    {"GN", translatable("&Partiename:")},  {"EV", translatable("&Veranstaltung:")},
    {"PC", translatable("&Ort:")},         {"GC", translatable("&Kommentar:")},
};

}  // namespace

CGameInfoDlg::CGameInfoDlg(const GameInfo& shown, QWidget* parent)
    : QDialog(parent), shown_(shown) {
  setWindowTitle(translated("Spielinformationen"));
  setModal(true);
  auto* form = new QFormLayout(this);
  for (const Field& f : shownFields) {
    auto* edit = new QLineEdit(QString::fromStdString(shown.get(f.id)), this);
    edit->setObjectName(QLatin1String(f.id));
    edit->setMinimumWidth(280);
    form->addRow(translated(f.label), edit);
    fields_.emplace_back(f.id, edit);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Cancel)->setText(translated("Abbrechen"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
}

GameInfo CGameInfoDlg::edited(const GameInfo& kept) const {
  // Starting from kept carries over whatever the form has no row for.
  GameInfo info = kept;
  for (const auto& [id, edit] : fields_) {
    const std::string text = edit->text().trimmed().toStdString();
    // What the document fills in itself (the computer's name, the result) stays its own.
    if (text != shown_.get(id)) info.set(id, text);
  }
  return info;
}
