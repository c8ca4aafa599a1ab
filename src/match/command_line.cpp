/*
 * Cuts a command line into words in one pass over its characters. Quoted and bare pieces that
 * touch are joined, so a'b c'"d" becomes the single word ab cd.
 */
#include "match/command_line.h"

// inWord is kept apart from the word's text so that '' yields an empty word instead of none.
std::optional<std::vector<std::string>> splitCommandLine(std::string_view text, std::string& error) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ' || c == '\t' || c == '\n') {
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
    } else if (c == '\'') {
      const std::size_t close = text.find('\'', i + 1);
      if (close == std::string_view::npos) {
        error = "unterminated ' in command line";
        return std::nullopt;
      }
      word.append(text.substr(i + 1, close - i - 1));
      inWord = true;
      // The loop's own increment then steps past the closing quote.
      i = close;
    } else if (c == '"') {
      inWord = true;
      for (++i;; ++i) {
        if (i >= text.size()) {
          error = "unterminated \" in command line";
          return std::nullopt;
        }
        if (text[i] == '"') break;
        // Before any other character the backslash stays, so "\n" gives a backslash and an n.
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\')) ++i;
        word.push_back(text[i]);
      }
    } else if (c == '\\') {
      if (i + 1 >= text.size()) {
        error = "trailing \\ in command line";
        return std::nullopt;
      }
      word.push_back(text[++i]);
      inWord = true;
    } else {
      word.push_back(c);
      inWord = true;
    }
  }
  if (inWord) words.push_back(std::move(word));
  if (words.empty()) {
    error = "empty command line";
    return std::nullopt;
  }
  return words;
}
