/*
 * Holds a profile as a vector of lines and edits it in place. The constructor splits the text,
 * find scans the lines for the section and key, value and set both build on the indices it
 * returns, and text joins the lines again. No index is kept between calls, since an insertion in
 * set would shift it. profileInt reads a number out of a value, and readWholeFile loads the raw
 * text but leaves the parsing to the caller.
 */
#include "record/profile.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <limits>

#include "record/read_file.h"

namespace {
// The carriage return counts as a blank, so the '\r' a line keeps never becomes part of a name or
// value.
constexpr std::string_view blanks = " \t\r\v\f";

std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(blanks);
  return s.substr(first, last - first + 1);
}

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Only A to Z are folded, independent of the locale; bytes of other letters must match
    // exactly.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The line as the parser sees it: a byte order mark on the first line is no
// part of its text.
std::string_view content(const std::string& line, int index) {
  std::string_view s = line;
  // The mark goes before trimming, since its bytes are no blanks; left in place, a "[" behind it
  // would not be seen as the start of a header.
  if (index == 0 && s.starts_with("\xEF\xBB\xBF")) s.remove_prefix(3);
  return trim(s);
}

bool isComment(std::string_view s) { return s.starts_with(';') || s.starts_with('#'); }

// The section name of a header line "[name]", or nullopt.
std::optional<std::string_view> sectionName(std::string_view s) {
  if (!s.starts_with('[')) return std::nullopt;
  // Text after the bracket is ignored, so "[a] ; note" names section "a". A line with "[" but no
  // "]" is neither header nor key, as keyName refuses it too.
  const auto close = s.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return trim(s.substr(1, close - 1));
}

// The key name of a line "key=value", or nullopt.
std::optional<std::string_view> keyName(std::string_view s) {
  if (s.empty() || isComment(s) || s.starts_with('[')) return std::nullopt;
  const auto eq = s.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return trim(s.substr(0, eq));
}
}  // namespace

ProfileText::ProfileText(std::string_view text) {
  if (text.empty()) return;
  const auto firstBreak = text.find('\n');
  // For "a\r\nb" the break is at 2 and the '\r' at 1. The test for > 0 keeps the index from
  // wrapping when the text starts with a line break.
  crlf_ = firstBreak != std::string_view::npos && firstBreak > 0 && text[firstBreak - 1] == '\r';
  endsWithLineEnd_ = text.ends_with('\n');
  // Without this, "a\n" would split into "a" and an empty second line; the flag alone tells it
  // from "a".
  if (endsWithLineEnd_) text.remove_suffix(1);
  // Each line keeps a carriage return of its own, so that a file with mixed
  // line ends comes back byte for byte.
  std::size_t start = 0;
  while (true) {
    const auto end = text.find('\n', start);
    lines_.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
}

ProfileText::Found ProfileText::find(std::string_view section, std::string_view key) const {
  Found found;
  bool inside = false;
  for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
    const std::string_view s = content(lines_[i], i);
    if (const auto name = sectionName(s)) {
      // A later section of the same name is therefore never searched.
      if (inside) break;  // the section ended
      if (sameName(*name, section)) {
        inside = true;
        found.header = i;
      }
      continue;
    }
    if (!inside) continue;
    if (const auto name = keyName(s)) {
      // Counted even after the key is found. Blank lines and comments do not move it, so a new key
      // lands before those that trail the section.
      found.lastKey = i;
      if (found.key < 0 && sameName(*name, key)) found.key = i;
    }
  }
  return found;
}

std::optional<std::string> ProfileText::value(std::string_view section,
                                              std::string_view key) const {
  const Found found = find(section, key);
  if (found.key < 0) return std::nullopt;
  const std::string_view s = content(lines_[found.key], found.key);
  // Splits at the first '=', so "a=b=c" gives "b=c". It is there, because find accepted the line
  // through keyName.
  return std::string(trim(s.substr(s.find('=') + 1)));
}

void ProfileText::set(std::string_view section, std::string_view key, std::string_view value) {
  const Found found = find(section, key);
  if (found.key >= 0) {
    // Keep the spelling the file already uses for the key.
    std::string& line = lines_[found.key];
    // A copy, because the view points into the line that is overwritten below.
    const std::string name(*keyName(content(line, found.key)));
    const bool bom = found.key == 0 && line.starts_with("\xEF\xBB\xBF");
    // content trims the '\r' off, so it is put back by hand: "k = 1\r" set to 2 becomes "k=2\r".
    const bool cr = line.ends_with('\r');
    line = (bom ? "\xEF\xBB\xBF" : "") + name + "=" + std::string(value) + (cr ? "\r" : "");
    return;
  }
  std::string line = std::string(key) + "=" + std::string(value) + (crlf_ ? "\r" : "");
  if (found.header >= 0) {
    const int after = found.lastKey >= 0 ? found.lastKey : found.header;
    lines_.insert(lines_.begin() + after + 1, std::move(line));
    // True when the new line became the last one; it then gets a line end even if the file had
    // none. With two lines and after = 1, the size is now 3 and 2 == 2.
    if (after + 1 == static_cast<int>(lines_.size()) - 1) endsWithLineEnd_ = true;
    return;
  }
  std::string header = "[";
  header += section;
  header += ']';
  if (crlf_) header += '\r';
  lines_.push_back(std::move(header));
  lines_.push_back(std::move(line));
  endsWithLineEnd_ = true;
}

std::string ProfileText::text() const {
  std::string out;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    out += lines_[i];
    if (i + 1 < lines_.size() || endsWithLineEnd_) out += '\n';
  }
  return out;
}

int profileInt(const ProfileText& profile, std::string_view section, std::string_view key,
               int fallback) {
  const auto text = profile.value(section, key);
  if (!text) return fallback;
  std::string_view s = *text;
  // Two characters at least, so that a lone quote is not taken as its own partner.
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
    s = trim(s.substr(1, s.size() - 2));
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  long long value = 0;
  std::size_t digits = 0;
  while (digits < s.size() && s[digits] >= '0' && s[digits] <= '9') {
    value = value * 10 + (s[digits] - '0');
    // Checked at each digit, so value cannot overflow. 2147483648 still passes here because
    // "-2147483648" fits an int; without the minus sign it fails the range check below.
    if (value > static_cast<long long>(INT_MAX) + 1) return fallback;
    ++digits;
  }
  // "12abc" gives 12, while "abc" or a lone "-" gives the fallback.
  if (digits == 0) return fallback;
  if (negative) value = -value;
  if (value > INT_MAX || value < INT_MIN) return fallback;
  return static_cast<int>(value);
}

ReadResult readWholeFile(const std::filesystem::path& file, std::string& out) {
  const int code = readRegularFile(file, std::numeric_limits<std::size_t>::max() - 1, out);
  return code == 0 ? ReadResult::ok : code == ENOENT ? ReadResult::missing : ReadResult::failed;
}

