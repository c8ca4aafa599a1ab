#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

// Whose command table answers a command: the route asks view, document,
// frame and application in this order (command_table.h).
enum class CommandOwner { view, document, frame, application, none };

// Everything the window shows of one command, declared once: the shell
// builds menu items, toolbar buttons and keys from these rows, and the
// owner's table gives each its handler and enable rule. Texts are UTF-8.
struct CommandEntry {
  int id = 0;
  // The menu it sits in, submenus after a '/' ("&Level/&Bedenkzeit");
  // empty for a command in no menu.
  std::string_view menu{};
  bool menuGapBefore = false;  // a separator above it in its menu
  // The menu text with its '&' mnemonic, without the key.
  std::string_view text{};
  // Shown in the status bar while the pointer is on the item or button.
  std::string_view prompt{};
  // A button's tip where it is not the text without mnemonic.
  std::string_view toolTip{};
  // The keys that run it, in the toolkit's portable notation ("Ctrl+N");
  // the first one is written beside the menu text.
  std::array<std::string_view, 2> keys{};
  // Its place on the toolbar counted from 1 (the picture strip's order);
  // 0 for no button.
  int toolbarPlace = 0;
  bool toolbarGapBefore = false;  // a separator before its button
  bool toolbarShowsText = false;  // a text button instead of a picture
  CommandOwner owner = CommandOwner::none;
};

// Every command in menu order; commands in no menu come last.
std::span<const CommandEntry> commandEntries();
// The row for id, or null when id is no command.
const CommandEntry* commandEntry(int id);

// The texts below are shown in the installed language; the rows hold them
// in German.

// The status-bar prompt of a command id, a recent-file slot included; empty
// for an id without one.
std::string commandPrompt(int id);
// The menu text with its mnemonic.
std::string commandText(const CommandEntry& entry);
// A menu's path as the menu bar shows it ("&Level/&Bedenkzeit").
std::string menuPath(std::string_view menu);

// A key as the menu names it: "Ctrl+N" is "Strg+N".
std::string keyText(std::string_view portableKey);
// The menu item's text: the text, then a tab and the first key, if any.
std::string menuItemText(const CommandEntry& entry);
// A button's tip: its toolTip, else the text without mnemonic.
std::string buttonToolTip(const CommandEntry& entry);
