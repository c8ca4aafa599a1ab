/*
 * Holds the German texts of the game commands and the window in two constant tables and looks them
 * up by id. gameTexts serves two uses: callers can walk it in order through gameCommandTexts, or
 * fetch one entry with gameCommandText. stringResource puts both tables behind one lookup, asking
 * the game commands first, then the recent-file range, then windowStrings. The tables are
 * compile-time constants, so the lookups allocate nothing and the returned pointers and views stay
 * valid for the whole run.
 */
#include "document/command_ids.h"

#include <algorithm>
#include <array>

namespace {
// The order of the entries is the order callers see, so moving one moves it for them too. The size
// has to follow the number of entries: one too many does not compile, while one too few leaves a
// zeroed entry at the end that a lookup of id 0 would find. The part after a tab is display text
// and binds no key by itself.
constexpr std::array<GameCommandText, 30> gameTexts{{
    {cmd::newGame, "Neues Spiel\tStrg+N", "Neue Partie starten"},
    {cmd::resign, "Aufgabe", "Partie aufgeben"},
    {cmd::pass, "Passen\tStrg+P", ""},
    {cmd::suggestMove, "Zugvorschlag", "Computer Vorschlag machen lassen"},
    {cmd::undoMove, "Zug zurücknehmen\tStrg+Z", "letzten Zug zurücknehmen"},
    {cmd::computerVsComputer, "Computer gegen Computer", "Partie Computer gegen Computer spielen lassen"},
    {cmd::computerVsHuman, "Computer gegen Mensch", "Computer spielt mit Schwarz, Mensch mit Weiß"},
    {cmd::humanVsComputer, "Mensch gegen Computer", "Mensch spielt mit Schwarz, Computer mit Weiß"},
    {cmd::humanVsHuman, "Mensch gegen Mensch", "Partie Mensch gegen Mensch"},
    {cmd::manualTraining, "Manuelles Training", "Programm manuell trainieren"},
    {cmd::autoTraining, "Automatisch Trainieren", "Programm automatisch trainieren"},
    {cmd::resetTraining, "Training zurücksetzen",
     "Koeffizienten des Meisters auf die Startwerte zurücksetzen"},
    {cmd::levelVeryEasy, "Sehr einfach", "Spielstärkeeinstellung: sehr einfach"},
    {cmd::levelEasy, "Einfach", "Spielstärkeeinstellung: einfach"},
    {cmd::levelMedium, "Mittel", "Spielstärkeeinstellung: mittel"},
    {cmd::levelHard, "Schwer", "Spielstärkeeinstellung: schwer"},
    {cmd::levelMaster, "Meister", "Spielstärkeeinstellung: Meister, liest die Partie voraus"},
    {cmd::thinkTime100, "0,1 s", "Bedenkzeit des Meisters: 0,1 Sekunden je Zug"},
    {cmd::thinkTime250, "0,25 s", "Bedenkzeit des Meisters: 0,25 Sekunden je Zug"},
    {cmd::thinkTime1000, "1 s", "Bedenkzeit des Meisters: 1 Sekunde je Zug"},
    {cmd::thinkTime5000, "5 s", "Bedenkzeit des Meisters: 5 Sekunden je Zug"},
    {cmd::aggressive, "Aggressiv", ""},
    {cmd::defensive, "Defensiv", ""},
    {cmd::startPosition1, "Startposition 1", "Startposition mit Kreuzschnitt"},
    {cmd::startPosition2, "Startposition 2",
     "Startposition mit drei schwarzen und einem weißen Stein, Weiß beginnt"},
    {cmd::startPosition3, "Startposition 3",
     "Startposition mit drei schwarzen und einem weißen Stein, Schwarz beginnt"},
    {cmd::lightWood, "Helles Holz", "Helles Holz als Hintergrund"},
    {cmd::darkWood, "Dunkles Holz", "Dunkles Holz als Hintergrund"},
    {cmd::showPreview, "Zug einblenden", "Nächster Zug wird transparent dargestellt"},
    {cmd::showCoordinates, "Koordinaten", "Buchstaben und Zahlen am Brettrand zeigen"},
}};

// One row of windowStrings. A text may hold several fields split by line breaks, and they are told
// apart by position: string 128 has an empty second field whose line break must stay, or the later
// fields would move up by one.
struct StringEntry {
  int id;
  std::string_view text;
};

// The window's own strings; game command prompts come from gameTexts.
constexpr StringEntry windowStrings[] = {
    {128, "Kavanto\n\nPartie.sgf\nKavanto-Partien\n.sgf\nKavanto.Document\nKavanto-Partie"},
    {57344, "Kavanto"},
    {57345, "Bereit"},
    {57600, "Erstellt ein neues Dokument.\nNeu"},
    {57601, "Öffnet eine gespeicherte Partie.\nÖffnen"},
    {57602, "Schließt das aktive Dokument.\nSchließen"},
    {57603, "Speichert die aktuelle Partie.\nSpeichern"},
    {57604, "Speichert die aktuelle Partie unter neuem Namen.\nSpeichern unter"},
    {57605, "Ändert die Druckoptionen.\nSeite einrichten"},
    {57606, "Ändert den Drucker und die Druckoptionen.\nDruckereinrichtung"},
    {57607, "Druckt die aktuelle Partie.\nDrucken"},
    {57609, "Zeigt ganze Seiten an.\nSeitenansicht"},
    {57632, "Löscht die Markierung.\nLöschen"},
    {57633, "Löscht alles.\nAlles löschen"},
    {57634, "Kopiert die Markierung und überträgt sie in die Zwischenablage.\nKopieren"},
    {57635, "Entfernt die Markierung und überträgt sie in die Zwischenablage.\nAusschneiden"},
    {57636, "Sucht den angegebenen Text.\nSuchen"},
    {57637, "Fügt den Inhalt der Zwischenablage ein.\nEinfügen"},
    {57640, "Wiederholt die letzte Aktion.\nWiederholen"},
    {57641, "Ersetzt einen bestimmten Text durch einen anderen.\nErsetzen"},
    {57642, "Markiert das gesamte Dokument.\nAlles markieren"},
    {57643, "Macht die letzte Aktion rückgängig.\nRückgängig"},
    {57644, "Wiederholt die vorher rückgängig gemachte Aktion.\nWiederherstellen"},
    {57653, "Teilt das aktive Fenster in Ausschnitte.\nTeilen"},
    {57664, "Zeigt Name und Version des Programms an.\nInfo"},
    {57665, "Verlässt die Anwendung.\nBeenden"},
    {57666, "Zeigt die Spielregeln an.\nSpielregeln"},
    {57680, "Wechselt zum nächsten Fensterausschnitt.\nNächster Ausschnitt"},
    {57681, "Springt zum vorherigen Fensterausschnitt zurück.\nVorheriger Ausschnitt"},
    {59136, "ER"},
    {59137, "UF"},
    {59138, "NUM"},
    {59139, "RF"},
    {59140, "ÜB"},
    {59141, "MA"},
    {59392, "Blendet die Symbolleiste ein oder aus.\nSymbolleiste ein-/ausschalten"},
    {59393, "Blendet die Statusleiste ein oder aus.\nStatusleiste ein-/ausschalten"},
    {59420, "Zeigt, warum der Computer seinen letzten Zug gewählt hat.\nBegründung"},
    {59421, "Zeigt die Züge der Partie.\nPartieverlauf"},
};
}  // namespace

// A view of the table itself, not a copy.
std::span<const GameCommandText> gameCommandTexts() { return gameTexts; }

// A linear search, which returns the first match; a second entry with the same id would never be
// found.
const GameCommandText* gameCommandText(int id) {
  const auto it = std::find_if(gameTexts.begin(), gameTexts.end(),
                               [id](const GameCommandText& t) { return t.id == id; });
  // The pointer leads into the constant table, so the caller must not free it.
  return it == gameTexts.end() ? nullptr : &*it;
}

// Tries the sources in a fixed order. 57620 is no game command but lies in the recent-file range,
// so it gets the shared prompt; 57640 passes both tests and is found in windowStrings.
std::string_view stringResource(int id) {
  // A game command ends the search even when its prompt is empty: pass yields an empty text, which
  // the caller cannot tell from an unknown id.
  if (const GameCommandText* game = gameCommandText(id)) return game->prompt;
  // Every recent-file slot shares one prompt.
  if (id >= 57616 && id <= 57631) return "Öffnet dieses Dokument.";
  // The ids here must stay clear of the game commands and of 57616 to 57631, since those are
  // answered before this loop and would hide an entry.
  for (const StringEntry& entry : windowStrings)
    if (entry.id == id) return entry.text;
  return {};
}
