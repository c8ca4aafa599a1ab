/*
 * Holds the table of commands with their menu places, texts, keys and toolbar places, and turns
 * its rows into the texts the window shows. Callers walk the whole table through commandEntries or
 * fetch one row by id through commandEntry, then hand the row to commandText, menuItemText or
 * buttonToolTip. The rows stay in German and in portable key notation; translation happens in
 * these functions on each call, so the table itself is constant and never changes with the
 * language.
 */
#include "document/command_entries.h"

#include <algorithm>

#include "document/command_ids.h"
#include "language/translation.h"

namespace {
using O = CommandOwner;

// The menu paths that the rows share, each spelled once so that rows of one menu carry exactly the
// same path. The part of thinkTime before the '/' repeats level, which places that submenu inside
// the Level menu. They are German source texts with mnemonics and go through menuPath before they
// are shown.
constexpr std::string_view file = translatable("&Datei"), play = translatable("&Spiel"),
                           level = translatable("&Level"),
                           thinkTime = translatable("&Level/&Bedenkzeit"),
                           view = translatable("&Ansicht"), help = translatable("&?");

// Row order is menu order, so moving a row moves its item. Toolbar order is separate and comes
// from toolbarPlace: newGame has place 1 although its row stands behind fileOpen with place 2.
// Fields must be written in the order CommandEntry declares them, as designated initializers
// demand, and a field left out keeps its default: no menu, no key, no button, owner none. Each id
// may have one row only, because commandEntry stops at the first match.
constexpr CommandEntry entries[] = {
    {.id = cmd::fileOpen,
     .menu = file,
     .text = translatable("Ö&ffnen..."),
     .prompt = translatable("Öffnet eine gespeicherte Partie."),
     .toolTip = translatable("Öffnen"),
     .keys = {"Ctrl+O"},
     .toolbarPlace = 2,
     .owner = O::application},
    {.id = cmd::fileSave,
     .menu = file,
     .text = translatable("S&peichern"),
     .prompt = translatable("Speichert die aktuelle Partie."),
     .toolTip = translatable("Speichern"),
     .keys = {"Ctrl+S"},
     .toolbarPlace = 3,
     .owner = O::application},
    {.id = cmd::fileSaveAs,
     .menu = file,
     .text = translatable("Speichern &unter..."),
     .prompt = translatable("Speichert die aktuelle Partie unter neuem Namen."),
     .toolTip = translatable("Speichern unter"),
     .keys = {"Ctrl+Shift+S"},
     .owner = O::application},
    // Ctrl+P is "Passen", the key played with since the first version.
    {.id = cmd::filePrint,
     .menu = file,
     .menuGapBefore = true,
     .text = translatable("&Drucken..."),
     .prompt = translatable("Druckt die aktuelle Partie."),
     .toolTip = translatable("Drucken"),
     .keys = {"Ctrl+Shift+P"},
     .owner = O::application},
    {.id = cmd::filePrintPreview,
     .menu = file,
     .text = translatable("Druck&vorschau"),
     .prompt = translatable("Zeigt ganze Seiten an."),
     .toolTip = translatable("Seitenansicht"),
     .owner = O::application},
    {.id = cmd::exportPdf,
     .menu = file,
     .text = translatable("Als PDF e&xportieren..."),
     .prompt = translatable("Speichert die Partie mit Brett und Zügen als PDF-Datei."),
     .toolTip = translatable("Als PDF exportieren"),
     .owner = O::application},
    {.id = cmd::printOnWood,
     .menu = file,
     .text = translatable("Auf &Holz drucken"),
     .prompt = translatable("Druckt das Brett auf dem Holzbild statt auf weißem Papier."),
     .owner = O::application},
    // Stands for the recent files, which replace it once there are any.
    {.id = cmd::fileMru1,
     .menu = file,
     .menuGapBefore = true,
     .text = translatable("Letzte Datei"),
     .prompt = translatable("Öffnet dieses Dokument."),
     .owner = O::application},
    {.id = cmd::appExit,
     .menu = file,
     .menuGapBefore = true,
     .text = translatable("&Beenden"),
     .prompt = translatable("Verlässt die Anwendung."),
     .toolTip = translatable("Beenden"),
     .keys = {"Ctrl+Q"},
     .owner = O::application},

    {.id = cmd::newGame,
     .menu = play,
     .text = translatable("Neues Spiel"),
     .prompt = translatable("Neue Partie starten"),
     .keys = {"Ctrl+N"},
     .toolbarPlace = 1,
     .owner = O::document},
    {.id = cmd::newGameChoice,
     .menu = play,
     .text = translatable("Neues Spiel …"),
     .prompt = translatable("Brett, Anfangsstellung, Spieler und Level wählen und eine neue Partie starten"),
     .owner = O::application},
    {.id = cmd::gameInformation,
     .menu = play,
     .text = translatable("Spielinformationen …"),
     .prompt = translatable("Spieler, Datum, Ergebnis und Namen der Partie ansehen und ändern"),
     .owner = O::application},
    {.id = cmd::resign,
     .menu = play,
     .text = translatable("Aufgabe"),
     .prompt = translatable("Partie aufgeben"),
     // Two modifiers, away from the keys played often; the question still asks.
     .keys = {"Ctrl+Shift+A"},
     .owner = O::document},
    // Its picture says "Pass"; the button says what it does, as the menu does.
    {.id = cmd::pass,
     .menu = play,
     .menuGapBefore = true,
     .text = translatable("Passen"),
     .keys = {"Ctrl+P"},
     .toolbarPlace = 7,
     .toolbarGapBefore = true,
     .toolbarShowsText = true,
     .owner = O::document},
    {.id = cmd::suggestMove,
     .menu = play,
     .text = translatable("Zugvorschlag"),
     .prompt = translatable("Computer Vorschlag machen lassen"),
     // The hint key of desktop games.
     .keys = {"Ctrl+H"},
     .owner = O::view},
    {.id = cmd::undoMove,
     .menu = play,
     .text = translatable("Zug zurücknehmen"),
     .prompt = translatable("letzten Zug zurücknehmen"),
     .keys = {"Ctrl+Z"},
     .owner = O::document},
    {.id = cmd::computerVsComputer,
     .menu = play,
     .menuGapBefore = true,
     .text = translatable("Computer gegen Computer"),
     .prompt = translatable("Partie Computer gegen Computer spielen lassen"),
     .owner = O::document},
    {.id = cmd::computerVsHuman,
     .menu = play,
     .text = translatable("Computer gegen Mensch"),
     .prompt = translatable("Computer spielt mit Schwarz, Mensch mit Weiß"),
     .owner = O::document},
    {.id = cmd::humanVsComputer,
     .menu = play,
     .text = translatable("Mensch gegen Computer"),
     .prompt = translatable("Mensch spielt mit Schwarz, Computer mit Weiß"),
     .owner = O::document},
    {.id = cmd::humanVsHuman,
     .menu = play,
     .text = translatable("Mensch gegen Mensch"),
     .prompt = translatable("Partie Mensch gegen Mensch"),
     .owner = O::document},
    {.id = cmd::manualTraining,
     .menu = play,
     .menuGapBefore = true,
     .text = translatable("Manuelles Training"),
     .prompt = translatable("Programm manuell trainieren")},
    {.id = cmd::autoTraining,
     .menu = play,
     .text = translatable("Automatisch Trainieren"),
     .prompt = translatable("Programm automatisch trainieren"),
     .owner = O::document},
    {.id = cmd::resetTraining,
     .menu = play,
     .text = translatable("Training zurücksetzen"),
     .prompt = translatable("Koeffizienten des Meisters auf die Startwerte zurücksetzen"),
     .owner = O::document},

    {.id = cmd::levelVeryEasy,
     .menu = level,
     .text = translatable("Sehr einfach"),
     .prompt = translatable("Spielstärkeeinstellung: sehr einfach"),
     .owner = O::document},
    {.id = cmd::levelEasy,
     .menu = level,
     .text = translatable("Einfach"),
     .prompt = translatable("Spielstärkeeinstellung: einfach"),
     .owner = O::document},
    {.id = cmd::levelMedium,
     .menu = level,
     .text = translatable("Mittel"),
     .prompt = translatable("Spielstärkeeinstellung: mittel"),
     .owner = O::document},
    {.id = cmd::levelHard,
     .menu = level,
     .text = translatable("Schwer"),
     .prompt = translatable("Spielstärkeeinstellung: schwer"),
     .owner = O::document},
    {.id = cmd::levelMaster,
     .menu = level,
     .text = translatable("Meister"),
     .prompt = translatable("Spielstärkeeinstellung: Meister, liest die Partie voraus"),
     .owner = O::document},
    {.id = cmd::thinkTime100,
     .menu = thinkTime,
     .text = translatable("0,1 s"),
     .prompt = translatable("Bedenkzeit des Meisters: 0,1 Sekunden je Zug"),
     .owner = O::document},
    {.id = cmd::thinkTime250,
     .menu = thinkTime,
     .text = translatable("0,25 s"),
     .prompt = translatable("Bedenkzeit des Meisters: 0,25 Sekunden je Zug"),
     .owner = O::document},
    {.id = cmd::thinkTime1000,
     .menu = thinkTime,
     .text = translatable("1 s"),
     .prompt = translatable("Bedenkzeit des Meisters: 1 Sekunde je Zug"),
     .owner = O::document},
    {.id = cmd::thinkTime5000,
     .menu = thinkTime,
     .text = translatable("5 s"),
     .prompt = translatable("Bedenkzeit des Meisters: 5 Sekunden je Zug"),
     .owner = O::document},
    {.id = cmd::aggressive,
     .menu = level,
     .menuGapBefore = true,
     .text = translatable("Aggressiv"),
     .owner = O::document},
    {.id = cmd::defensive, .menu = level, .text = translatable("Defensiv"), .owner = O::document},
    {.id = cmd::startPosition1,
     .menu = level,
     .menuGapBefore = true,
     .text = translatable("Startposition 1 – Kreuzschnitt auf 10 × 10"),
     .prompt = translatable("Startposition mit Kreuzschnitt"),
     .toolbarPlace = 4,
     .toolbarGapBefore = true,
     .owner = O::document},
    {.id = cmd::startPosition2,
     .menu = level,
     .text = translatable("Startposition 2 – 9 × 9, Weiß beginnt"),
     .prompt =
         translatable("Startposition mit drei schwarzen und einem weißen Stein, Weiß beginnt"),
     .toolbarPlace = 5,
     .owner = O::document},
    {.id = cmd::startPosition3,
     .menu = level,
     .text = translatable("Startposition 3 – 9 × 9, Schwarz beginnt"),
     .prompt =
         translatable("Startposition mit drei schwarzen und einem weißen Stein, Schwarz beginnt"),
     .toolbarPlace = 6,
     .owner = O::document},

    {.id = cmd::viewToolbar,
     .menu = view,
     .text = translatable("&Symbolleiste"),
     .prompt = translatable("Blendet die Symbolleiste ein oder aus."),
     .toolTip = translatable("Symbolleiste ein-/ausschalten"),
     .owner = O::frame},
    {.id = cmd::viewStatusBar,
     .menu = view,
     .text = translatable("S&tatusleiste"),
     .prompt = translatable("Blendet die Statusleiste ein oder aus."),
     .toolTip = translatable("Statusleiste ein-/ausschalten"),
     .owner = O::frame},
    {.id = cmd::lightWood,
     .menu = view,
     .menuGapBefore = true,
     .text = translatable("Helles Holz"),
     .prompt = translatable("Helles Holz als Hintergrund"),
     .owner = O::document},
    {.id = cmd::darkWood,
     .menu = view,
     .text = translatable("Dunkles Holz"),
     .prompt = translatable("Dunkles Holz als Hintergrund"),
     .owner = O::document},
    {.id = cmd::showPreview,
     .menu = view,
     .menuGapBefore = true,
     .text = translatable("Zug einblenden"),
     .prompt = translatable("Nächster Zug wird transparent dargestellt"),
     .owner = O::document},
    {.id = cmd::showCoordinates,
     .menu = view,
     .text = translatable("Koordinaten"),
     .prompt = translatable("Buchstaben und Zahlen am Brettrand zeigen"),
     .owner = O::view},
    {.id = cmd::showMoveNumbers,
     .menu = view,
     .text = translatable("Zugnummern"),
     .prompt = translatable("Auf jedem Stein die Nummer seines Zuges zeigen"),
     .owner = O::view},
    {.id = cmd::viewReasons,
     .menu = view,
     .menuGapBefore = true,
     .text = translatable("&Begründung"),
     .prompt = translatable("Zeigt, warum der Computer seinen letzten Zug gewählt hat."),
     .toolTip = translatable("Begründung"),
     .owner = O::frame},
    {.id = cmd::viewMoveList,
     .menu = view,
     .text = translatable("&Partieverlauf"),
     .prompt = translatable("Zeigt die Züge der Partie."),
     .toolTip = translatable("Partieverlauf"),
     .owner = O::frame},

    {.id = cmd::helpRules,
     .menu = help,
     .text = translatable("&Spielregeln"),
     .prompt = translatable("Zeigt die Spielregeln an."),
     .toolTip = translatable("Spielregeln"),
     .keys = {"F1"},
     .owner = O::application},
    {.id = cmd::appAbout,
     .menu = help,
     .menuGapBefore = true,
     .text = translatable("Inf&o über Kavanto..."),
     .prompt = translatable("Zeigt Name und Version des Programms an."),
     .toolTip = translatable("Info"),
     .toolbarPlace = 8,
     .toolbarGapBefore = true,
     .owner = O::application},

    // In no menu. "Neu" is the file side of "Neues Spiel"; the rest are the
    // usual keys of a document window, which do nothing here but are taken
    // from the board all the same.
    {.id = cmd::fileNew,
     .prompt = translatable("Erstellt ein neues Dokument."),
     .toolTip = translatable("Neu"),
     .owner = O::application},
    {.id = cmd::fileClose,
     .prompt = translatable("Schließt das aktive Dokument."),
     .toolTip = translatable("Schließen")},
    {.id = cmd::filePageSetup,
     .prompt = translatable("Ändert die Druckoptionen."),
     .toolTip = translatable("Seite einrichten")},
    {.id = cmd::filePrintSetup,
     .prompt = translatable("Ändert den Drucker und die Druckoptionen."),
     .toolTip = translatable("Druckereinrichtung")},
    {.id = cmd::editClear,
     .prompt = translatable("Löscht die Markierung."),
     .toolTip = translatable("Löschen")},
    {.id = cmd::editClearAll,
     .prompt = translatable("Löscht alles."),
     .toolTip = translatable("Alles löschen")},
    {.id = cmd::editCopy,
     .prompt = translatable("Kopiert die Markierung und überträgt sie in die Zwischenablage."),
     .toolTip = translatable("Kopieren"),
     .keys = {"Ctrl+C", "Ctrl+Ins"}},
    {.id = cmd::editCut,
     .prompt = translatable("Entfernt die Markierung und überträgt sie in die Zwischenablage."),
     .toolTip = translatable("Ausschneiden"),
     .keys = {"Ctrl+X", "Shift+Del"}},
    {.id = cmd::editFind,
     .prompt = translatable("Sucht den angegebenen Text."),
     .toolTip = translatable("Suchen")},
    {.id = cmd::editPaste,
     .prompt = translatable("Fügt den Inhalt der Zwischenablage ein."),
     .toolTip = translatable("Einfügen"),
     .keys = {"Ctrl+V", "Shift+Ins"}},
    {.id = cmd::editRepeat,
     .prompt = translatable("Wiederholt die letzte Aktion."),
     .toolTip = translatable("Wiederholen")},
    {.id = cmd::editReplace,
     .prompt = translatable("Ersetzt einen bestimmten Text durch einen anderen."),
     .toolTip = translatable("Ersetzen")},
    {.id = cmd::editSelectAll,
     .prompt = translatable("Markiert das gesamte Dokument."),
     .toolTip = translatable("Alles markieren")},
    {.id = cmd::editUndo,
     .prompt = translatable("Macht die letzte Aktion rückgängig."),
     .toolTip = translatable("Rückgängig"),
     .keys = {"Alt+Backspace"}},
    {.id = cmd::editRedo,
     .prompt = translatable("Wiederholt die vorher rückgängig gemachte Aktion."),
     .toolTip = translatable("Wiederherstellen")},
    {.id = cmd::windowSplit,
     .prompt = translatable("Teilt das aktive Fenster in Ausschnitte."),
     .toolTip = translatable("Teilen")},
    {.id = cmd::nextPane,
     .prompt = translatable("Wechselt zum nächsten Fensterausschnitt."),
     .toolTip = translatable("Nächster Ausschnitt"),
     .keys = {"F6"}},
    {.id = cmd::prevPane,
     .prompt = translatable("Springt zum vorherigen Fensterausschnitt zurück."),
     .toolTip = translatable("Vorheriger Ausschnitt"),
     .keys = {"Shift+F6"}},
};

// The menu's names of the modifier and special keys.
constexpr std::pair<std::string_view, std::string_view> keyNames[] = {
    {"Ctrl", translatable("Strg")},
    {"Shift", translatable("Umschalt")},
    {"Ins", translatable("Einfg")},
    {"Del", translatable("Entf")},
    {"Backspace", translatable("Rücktaste")}};
}  // namespace

// The span views the constant table itself, so it and the rows in it stay valid for the whole run.
// Texts read straight from a row are still German; the functions below give the translated ones.
std::span<const CommandEntry> commandEntries() { return entries; }

// Searches the rows from the front by id. Not every number in cmd has a row: appTitle, for one,
// names a string and gives null here, as do the recent-file slots after fileMru1. Callers have to
// test the result before using it.
const CommandEntry* commandEntry(int id) {
  const auto it = std::find_if(std::begin(entries), std::end(entries),
                               [id](const CommandEntry& s) { return s.id == id; });
  // The pointer leads into the constant table, so the caller neither owns nor frees it.
  return it == std::end(entries) ? nullptr : &*it;
}

// Only fileMru1, 57616, has a row, so the other slot ids 57617 to 57631 are mapped to it before
// the lookup. The upper bound is exclusive: 57616 + 16 is 57632, which is editClear and must keep
// its own prompt. The range covers all the reserved slots, not just the recentFileCount in use.
std::string commandPrompt(int id) {
  // Every recent-file slot shares the placeholder's prompt.
  if (id > cmd::fileMru1 && id < cmd::fileMru1 + cmd::recentFileSlots) id = cmd::fileMru1;
  const CommandEntry* entry = commandEntry(id);
  // Two cases end in an empty string: an id without a row, and a row without a prompt, such as
  // pass or aggressive. The null test has to come first, since the prompt is read through the
  // pointer.
  return entry && !entry->prompt.empty() ? translate(entry->prompt) : std::string();
}

// Splits the key at its '+' signs, replaces the parts found in keyNames and joins them again with
// '+'. "Ctrl+Shift+S" is taken as "Ctrl", "Shift" and "S" and becomes "Strg+Umschalt+S" in German.
// An empty key gives an empty text.
std::string keyText(std::string_view portableKey) {
  std::string text;
  while (!portableKey.empty()) {
    // The search starts at the second character so that a '+' in front counts as the key itself.
    // "Ctrl++" leaves "+" after its first round, no further separator is found, and the result is
    // "Strg++".
    const std::size_t plus = portableKey.find('+', 1);
    const std::string_view part = portableKey.substr(0, plus);
    const auto named = std::find_if(std::begin(keyNames), std::end(keyNames),
                                    [part](const auto& name) { return name.first == part; });
    // Parts must match keyNames exactly, capitals included. Letters, function keys and "Alt" are
    // not in that table and pass through unchanged: "Alt+Backspace" becomes "Alt+Rücktaste".
    text += named == std::end(keyNames) ? std::string(part) : translate(named->second);
    // The last part has no '+' behind it, and substr has already taken all that was left. The loop
    // must end here: npos + 1 wraps to 0, so remove_prefix would remove nothing and the same part
    // would be added forever.
    if (plus == std::string_view::npos) break;
    text += '+';
    portableKey.remove_prefix(plus + 1);
  }
  return text;
}

std::string commandText(const CommandEntry& entry) {
  // Rows in no menu have no text and give an empty string without asking for a translation. The
  // '&' stays in the result; buttonToolTip removes it for its own use.
  return entry.text.empty() ? std::string() : translate(entry.text);
}

std::string menuPath(std::string_view menu) {
  // The path is translated as one string, not part by part, so a translation of
  // "&Level/&Bedenkzeit" has to contain the '/' itself for the submenu to remain one.
  return menu.empty() ? std::string() : translate(menu);
}

std::string menuItemText(const CommandEntry& entry) {
  std::string text = commandText(entry);
  // Only the first key is written, so a row's main key belongs in keys[0]; a second one such as
  // "Ctrl+Ins" is not shown. fileSave gives "S&peichern", a tab and "Strg+S" in German. Without a
  // first key the tab is left out as well.
  if (!entry.keys[0].empty()) {
    text += '\t';
    text += keyText(entry.keys[0]);
  }
  return text;
}

// An explicit toolTip wins and is translated as it stands, so it should be written without a
// mnemonic. newGame has none and falls back to its menu text, "Neues Spiel". A row with neither
// gives an empty tip.
std::string buttonToolTip(const CommandEntry& entry) {
  if (!entry.toolTip.empty()) return translate(entry.toolTip);
  std::string text;
  // The '&' signs are removed after translation, because a translated text may have its mnemonic
  // at another letter. Every '&' goes, a doubled one too, so a tip that needs to show one must
  // come from toolTip. Going byte by byte does not harm umlauts, since no byte of a multi-byte
  // UTF-8 character equals '&'.
  for (const char c : commandText(entry))
    if (c != '&') text += c;
  return text;
}
