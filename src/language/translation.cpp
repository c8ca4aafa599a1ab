/*
 * Keeps the process's one catalogue and answers the lookups from it. A text that is not found
 * falls back to the one passed in, and found or not, it leaves through shown, which adds the
 * pseudo marks. withArguments stands apart from this: it fills in a pattern that has already been
 * translated.
 */
#include "language/translation.h"

namespace {

struct Installed {
  std::optional<MessageCatalogue> catalogue;
  bool pseudo = false;
};

Installed& installed() {
  static Installed state;
  return state;
}

std::string shown(std::string_view text) {
  if (!installed().pseudo) return std::string(text);
  std::string marked = "⟦";
  marked += text;
  marked += "⟧";
  return marked;
}

}  // namespace

void installCatalogue(std::optional<MessageCatalogue> catalogue) {
  installed().catalogue = std::move(catalogue);
}

void installPseudoTranslation(bool on) { installed().pseudo = on; }

std::string translateIn(std::string_view context, std::string_view text) {
  const std::optional<MessageCatalogue>& catalogue = installed().catalogue;
  if (catalogue)
    if (const std::string* found = catalogue->find(context, text)) return shown(*found);
  return shown(text);
}

std::string translate(std::string_view text) { return translateIn({}, text); }

std::string translatePlural(std::string_view singular, std::string_view plural, long count) {
  // 0 and negative counts take the plural form, as does everything but 1.
  const int form = count == 1 ? 0 : 1;
  const std::optional<MessageCatalogue>& catalogue = installed().catalogue;
  if (catalogue)
    if (const std::string* found = catalogue->find({}, singular)) return shown(pluralForm(*found, form));
  return shown(form == 0 ? singular : plural);
}

std::string withArguments(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // A percent sign at the very end has nothing after it and is copied as it is.
    if (c != '%' || i + 1 == pattern.size()) {
      out += c;
      continue;
    }
    const char next = pattern[i + 1];
    if (next == '%') {
      out += '%';
      ++i;
    } else if (next >= '1' && next <= '9' &&
               static_cast<std::size_t>(next - '1') < arguments.size()) {
      // Inserted text is not scanned again, so a "%1" inside an argument stays. Only one digit is
      // read: "%10" is the first argument followed by 0.
      out += arguments.begin()[next - '1'];
      ++i;
    } else {
      // A placeholder without an argument stays visible: "%3" with two arguments comes out as
      // "%3".
      out += c;
    }
  }
  return out;
}
