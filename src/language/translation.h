#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "language/message_catalogue.h"

// The texts a person reads are written in German and translated at the
// moment they are shown, through the one catalogue the program installed at
// its start (none: German). Like the C library's locale, the catalogue is the
// process's: installed once, before any other thread runs, read only after.

// Marks a text for the catalogue where it is declared (a table's row, a
// constant) and translated later, where it is used, by `translate`.
constexpr const char* translatable(const char* text) { return text; }

void installCatalogue(std::optional<MessageCatalogue> catalogue);
// Every translated text comes back marked "⟦…⟧", so that a text shown
// unmarked is one that bypasses the catalogue.
void installPseudoTranslation(bool on);

std::string translate(std::string_view text);
// A text that reads differently in different places: "Zug" the move and
// "Zug" the turn.
std::string translateIn(std::string_view context, std::string_view text);
// The form of `singular`/`plural` for `count`; both languages use the one
// for 1 only for 1.
std::string translatePlural(std::string_view singular, std::string_view plural, long count);

// `pattern` with %1 … %9 replaced by the arguments, so that a translation may
// put them in its own order; "%%" is a percent sign.
std::string withArguments(std::string_view pattern, std::initializer_list<std::string_view> arguments);
