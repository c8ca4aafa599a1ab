/*
 * Supplies the window's texts and its menu, toolbar and accelerator tables, tied together by
 * command id. The three tables are function-local statics, built on the first call and returned by
 * const reference, so callers may keep the reference. Menu texts of game commands are fetched from
 * the document's command table while the menu is built.
 */
#include "shell/resources.h"

#include "document/command_ids.h"

// The length is passed along because a string_view need not end in a null character.
QString resourceString(int id) {
  const std::string_view s = stringResource(id);
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

QString commandPrompt(int id) {
  const QString s = resourceString(id);
  // The first line break divides the entry: "Open\nOpen a file" gives the prompt "Open" and the
  // tool tip "Open a file". Without a break the whole entry is the prompt and the tip is empty.
  const qsizetype nl = s.indexOf(u'\n');
  return nl < 0 ? s : s.left(nl);
}

QString commandToolTip(int id) {
  const QString s = resourceString(id);
  const qsizetype nl = s.indexOf(u'\n');
  return nl < 0 ? QString() : s.mid(nl + 1);
}

// Empty parts are kept, so the later ones do not change position.
QStringList documentStrings() { return resourceString(128).split(u'\n'); }

const QVector<MenuEntry>& menuResource() {
  using E = MenuEntry;
  auto item = [](int id, const char* text) {
    return E{E::item, id, QString::fromUtf8(text), {}};
  };
  // Game commands carry their menu text in the document's command table.
  auto game = [](int id) {
    // The id must have an entry there, since t is dereferenced directly.
    const GameCommandText* t = gameCommandText(id);
    return E{E::item, id, QString::fromUtf8(t->menuText.data(), qsizetype(t->menuText.size())), {}};
  };
  const E sep{E::separator, 0, {}, {}};
  static const QVector<MenuEntry> menu{
      {E::popup, 0, QStringLiteral("&Datei"),
       {item(cmd::fileOpen, "Ö&ffnen...\tStrg+O"), item(cmd::fileSave, "S&peichern\tStrg+S"),
        item(cmd::fileSaveAs, "Speichern &unter..."), sep,
        item(cmd::fileMru1, "Letzte Datei"), sep, item(cmd::appExit, "&Beenden")}},
      {E::popup, 0, QStringLiteral("&Spiel"),
       {game(cmd::newGame), game(cmd::resign), sep,
        game(cmd::pass), game(cmd::suggestMove),
        game(cmd::undoMove), sep, game(cmd::computerVsComputer),
        game(cmd::computerVsHuman), game(cmd::humanVsComputer),
        game(cmd::humanVsHuman), sep, game(cmd::manualTraining),
        game(cmd::autoTraining), game(cmd::resetTraining)}},
      {E::popup, 0, QStringLiteral("&Level"),
       {game(cmd::levelVeryEasy), game(cmd::levelEasy), game(cmd::levelMedium),
        game(cmd::levelHard), game(cmd::levelMaster),
        {E::popup, 0, QStringLiteral("&Bedenkzeit"),
         {game(cmd::thinkTime100), game(cmd::thinkTime250), game(cmd::thinkTime1000),
          game(cmd::thinkTime5000)}},
        sep, game(cmd::aggressive), game(cmd::defensive), sep,
        game(cmd::startPosition1), game(cmd::startPosition2),
        game(cmd::startPosition3)}},
      {E::popup, 0, QStringLiteral("&Ansicht"),
       {item(cmd::viewToolbar, "&Symbolleiste"), item(cmd::viewStatusBar, "S&tatusleiste"), sep,
        game(cmd::lightWood), game(cmd::darkWood), sep,
        game(cmd::showPreview), game(cmd::showCoordinates), sep,
        item(cmd::viewReasons, "&Begründung"), item(cmd::viewMoveList, "&Partieverlauf")}},
      {E::popup, 0, QStringLiteral("&?"),
       {item(cmd::helpRules, "&Spielregeln"), sep, item(cmd::appAbout, "Inf&o über Kavanto...")}},
  };
  return menu;
}

const QVector<int>& toolbarResource() {
  // The zeros have no image, so list position and image index differ: appAbout sits at position 10
  // but is the eighth button, image index 7.
  static const QVector<int> buttons{cmd::newGame, cmd::fileOpen, cmd::fileSave, 0, cmd::startPosition1, cmd::startPosition2,
                                    cmd::startPosition3, 0, cmd::pass, 0, cmd::appAbout};
  return buttons;
}

const QVector<Accelerator>& acceleratorResource() {
  // Several keys may send one command, as Ctrl+C and Ctrl+Insert do for editCopy. The menu texts
  // of fileOpen and fileSave spell out their keys after the tab, so changing one of those keys
  // means changing both places.
  static const QVector<Accelerator> keys{
      {Qt::CTRL | Qt::Key_N, cmd::newGame},
      {Qt::CTRL | Qt::Key_O, cmd::fileOpen},
      {Qt::CTRL | Qt::Key_S, cmd::fileSave},
      {Qt::CTRL | Qt::Key_P, cmd::pass},
      {Qt::CTRL | Qt::Key_Z, cmd::undoMove},
      {Qt::CTRL | Qt::Key_C, cmd::editCopy},
      {Qt::CTRL | Qt::Key_Insert, cmd::editCopy},
      {Qt::CTRL | Qt::Key_V, cmd::editPaste},
      {Qt::SHIFT | Qt::Key_Insert, cmd::editPaste},
      {Qt::CTRL | Qt::Key_X, cmd::editCut},
      {Qt::SHIFT | Qt::Key_Delete, cmd::editCut},
      {Qt::ALT | Qt::Key_Backspace, cmd::editUndo},
      {QKeyCombination(Qt::Key_F6), cmd::nextPane},
      {Qt::SHIFT | Qt::Key_F6, cmd::prevPane},
  };
  return keys;
}
