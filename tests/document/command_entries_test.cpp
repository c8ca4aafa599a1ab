/*
 * Checks the rows that describe the program's commands and the German texts made from them.
 * commandEntries() lists the rows and commandEntry() finds one by id; menuItemText() and
 * buttonToolTip() work on a row, while commandPrompt() starts from the id alone. keyText() turns
 * portable key names into the ones the menu shows, and stringResource() answers for window strings
 * that belong to no command. The first test guards the table as a whole, so a new row is covered
 * without being listed here; the others compare chosen examples word for word.
 */
#include "document/command_entries.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "document/command_ids.h"
#include "document/string_table.h"

namespace {

TEST(CommandEntries, EachCommandOnceAndEveryMenuItemNamed) {
  std::set<int> ids, places;
  std::set<std::string_view> keys;
  for (const CommandEntry& s : commandEntries()) {
    EXPECT_TRUE(ids.insert(s.id).second) << s.id;
    // A key runs one command only.
    for (const std::string_view key : s.keys) {
      // An unused key slot is empty. Without this test the second empty slot would be reported as
      // a key given twice.
      if (!key.empty()) {
        EXPECT_TRUE(keys.insert(key).second) << key;
      }
    }
    // Addresses are compared, so the lookup must return the row itself and not a copy or another
    // row with the same id.
    EXPECT_EQ(commandEntry(s.id), &s) << s.id;
    if (!s.menu.empty()) {
      EXPECT_FALSE(s.text.empty()) << s.id;
    }
    // Every button has a picture of its own in the strip and a tip.
    if (s.toolbarPlace > 0) {
      EXPECT_TRUE(places.insert(s.toolbarPlace).second) << s.id;
      EXPECT_FALSE(buttonToolTip(s).empty()) << s.id;
    }
  }
  // The places run 1, 2, ... without a hole: the picture strip has one image each.
  ASSERT_FALSE(places.empty());
  EXPECT_EQ(*places.begin(), 1);
  // The places are distinct and start at 1, so the largest equals their number only if none is
  // missing: 1, 2, 4 would give 4 against 3.
  EXPECT_EQ(*places.rbegin(), int(places.size()));
  EXPECT_EQ(commandEntry(cmd::filePrintDirect), nullptr);
  EXPECT_EQ(commandEntry(cmd::idleMessage), nullptr);
}

// A menu item is the text, a tab and the key name; without a key there is no tab either. The tip
// has no ampersand, trailing dots or key, as in "Speichern unter", and can also be a wording of
// its own, such as "Info". An empty prompt is valid, as for pass.
TEST(CommandEntries, TextsAsTheWindowShowsThem) {
  const struct {
    int id;
    std::string_view item, prompt, tip;
  } cases[] = {
      {cmd::newGame, "Neues Spiel\tStrg+N", "Neue Partie starten", "Neues Spiel"},
      {cmd::undoMove, "Zug zurücknehmen\tStrg+Z", "letzten Zug zurücknehmen", "Zug zurücknehmen"},
      {cmd::pass, "Passen\tStrg+P", "", "Passen"},
      {cmd::showPreview, "Zug einblenden", "Nächster Zug wird transparent dargestellt",
       "Zug einblenden"},
      {cmd::fileOpen, "Ö&ffnen...\tStrg+O", "Öffnet eine gespeicherte Partie.", "Öffnen"},
      {cmd::appAbout, "Inf&o über Kavanto...", "Zeigt Name und Version des Programms an.", "Info"},
      {cmd::viewToolbar, "&Symbolleiste", "Blendet die Symbolleiste ein oder aus.",
       "Symbolleiste ein-/ausschalten"},
      {cmd::fileMru1, "Letzte Datei", "Öffnet dieses Dokument.", "Letzte Datei"},
      {cmd::fileSaveAs, "Speichern &unter...\tStrg+Umschalt+S",
       "Speichert die aktuelle Partie unter neuem Namen.", "Speichern unter"},
      {cmd::startPosition2, "Startposition 2 – 9 × 9, Weiß beginnt",
       "Startposition mit drei schwarzen und einem weißen Stein, Weiß beginnt",
       "Startposition 2 – 9 × 9, Weiß beginnt"},
  };
  for (const auto& c : cases) {
    const CommandEntry* entry = commandEntry(c.id);
    ASSERT_NE(entry, nullptr) << c.id;
    EXPECT_EQ(menuItemText(*entry), c.item) << c.id;
    EXPECT_EQ(commandPrompt(c.id), c.prompt) << c.id;
    EXPECT_EQ(buttonToolTip(*entry), c.tip) << c.id;
  }
  // Every recent-file slot shares one prompt; past the slots there is none.
  EXPECT_EQ(commandPrompt(cmd::fileMru1 + 15), "Öffnet dieses Dokument.");
  // The id just below the first slot catches a range that starts one too early.
  EXPECT_EQ(commandPrompt(cmd::fileMru1 - 1), "");
  EXPECT_EQ(commandPrompt(cmd::filePrintDirect), "");
}

// Each part between the plus signs is translated by itself: Ctrl+Shift+S becomes Strg, Umschalt
// and S. Alt and the function keys keep their names, and an empty key stays empty.
TEST(CommandEntries, KeysNamedAsTheMenuNamesThem) {
  const struct {
    std::string_view portable, shown;
  } cases[] = {
      {"Ctrl+N", "Strg+N"},
      {"Ctrl+Shift+S", "Strg+Umschalt+S"},
      {"F1", "F1"},
      {"Shift+Del", "Umschalt+Entf"},
      {"Ctrl+Ins", "Strg+Einfg"},
      {"Alt+Backspace", "Alt+Rücktaste"},
      {"F6", "F6"},
      {"Shift+F6", "Umschalt+F6"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(keyText(c.portable), c.shown) << c.portable;
}

// An id without a string gives an empty text, not an error. String 128 packs seven fields
// separated by line breaks; the second is blank and has to stay, or the later ones would move up a
// place.
TEST(StringTable, WindowStrings) {
  const struct {
    int id;
    std::string_view text;
  } cases[] = {
      {57345, "Bereit"},
      {57344, "Kavanto"},
      {59140, ""},  // the lock-key panes are gone with their strings
      {128, "Kavanto\n\nPartie.sgf\nKavanto-Partien\n.sgf\nKavanto.Document\nKavanto-Partie"},
      {57615, ""},
      {57608, ""},
      {cmd::fileOpen, ""},  // a command's texts are in its row
  };
  for (const auto& c : cases) EXPECT_EQ(stringResource(c.id), c.text) << c.id;
}

}  // namespace
