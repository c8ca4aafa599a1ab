/*
 * Shows a modal form of four boxes whose entries each carry their value as item data beside the
 * translated text. The constructor selects the document's current values by looking them up in
 * that data, and choice() reads the data back, so neither order nor language affects the result.
 * The document is not changed here: the caller takes choice() once the dialog is accepted. The
 * start chosen decides whether a size can be picked.
 */
#include "shell/new_game_dlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

#include <iterator>

#include "document/command_entries.h"
#include "document/command_ids.h"
#include "language/translation.h"
#include "record/start_position.h"
#include "shell/translated.h"

namespace {

// A combo box would show the menu's mnemonic "&" as a plain character. The id must have a row, as
// the entry is dereferenced.
QString menuText(int id) { return translated(commandEntry(id)->text).remove(QLatin1Char('&')); }

// As the Spiel menu lists them.
constexpr std::pair<int, GameType> sides[] = {
    {cmd::computerVsComputer, GameType::computerComputer},
    {cmd::computerVsHuman, GameType::computerHuman},
    {cmd::humanVsComputer, GameType::humanComputer},
    {cmd::humanVsHuman, GameType::humanHuman}};

// One argument fills both places: side 10 gives "10 × 10".
QString sizeText(int side) {
  return QString::fromStdString(withArguments(translate("%1 × %1"), {std::to_string(side)}));
}

}  // namespace

CNewGameDlg::CNewGameDlg(const CKavantoDoc& doc, QWidget* parent) : QDialog(parent) {
  setWindowTitle(translated("Neues Spiel"));
  setModal(true);
  auto* form = new QFormLayout(this);

  start_ = new QComboBox(this);
  start_->setObjectName(QStringLiteral("start"));
  // Position 2 takes its text from startPosition1 + 1, so the three ids must be consecutive.
  for (int pos : {1, 2, 3}) start_->addItem(menuText(cmd::startPosition1 + pos - 1), pos);
  start_->addItem(translated("Leeres Brett"), emptyBoardStart);
  start_->addItem(translated("Kreuzschnitt in der Mitte"), crossCutStart);
  // findData gives -1 for a value not listed; max turns that into the first entry.
  start_->setCurrentIndex(std::max(0, start_->findData(doc.startPos)));
  form->addRow(translated("&Anfang:"), start_);

  size_ = new QComboBox(this);
  size_->setObjectName(QStringLiteral("size"));
  for (int side : newGameSizes) size_->addItem(sizeText(side), side);
  const int size = size_->findData(doc.boardSize);
  // A board size that is not offered selects the second entry.
  size_->setCurrentIndex(size >= 0 ? size : 1);
  form->addRow(translated("&Brett:"), size_);

  players_ = new QComboBox(this);
  players_->setObjectName(QStringLiteral("players"));
  // Stored as int so that findData can compare it; choice() casts it back.
  for (const auto& [id, type] : sides) players_->addItem(menuText(id), int(type));
  players_->setCurrentIndex(std::max(0, players_->findData(int(doc.chosenGameType()))));
  form->addRow(translated("&Spieler:"), players_);

  level_ = new QComboBox(this);
  level_->setObjectName(QStringLiteral("level"));
  // The data is the index in levelCommands, so that table must follow the numbering of difLevel.
  for (int level = 0; level < int(std::size(cmd::levelCommands)); ++level)
    level_->addItem(menuText(cmd::levelCommands[level]), level);
  level_->setCurrentIndex(std::max(0, level_->findData(doc.difLevel)));
  form->addRow(translated("&Level:"), level_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(translated("Spiel starten"));
  buttons->button(QDialogButtonBox::Cancel)->setText(translated("Abbrechen"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);

  connect(start_, &QComboBox::currentIndexChanged, this, [this] { startChanged(); });
  // The index was set before the signal was connected, so the first state is set by hand.
  startChanged();
}

// Greying out keeps the chosen size, which is there again when the start changes back.
void CNewGameDlg::startChanged() {
  // The three start positions have their own board.
  size_->setEnabled(startHasOwnSize(start_->currentData().toInt()));
}

CKavantoDoc::NewGameChoice CNewGameDlg::choice() const {
  CKavantoDoc::NewGameChoice c;
  c.startPos = start_->currentData().toInt();
  // Filled in even while the box is greyed out; for a start with its own board it has no meaning.
  c.size = size_->currentData().toInt();
  c.type = GameType(players_->currentData().toInt());
  c.level = level_->currentData().toInt();
  return c;
}
