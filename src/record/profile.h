#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A profile ("INI") file held as its lines, so that changing one key keeps
// every other line byte for byte: foreign sections, keys, comments, blank
// lines and the file's line ends. Section and key names compare without
// regard to ASCII case; the first section and the first key of a name win.
class ProfileText {
 public:
  ProfileText() = default;
  explicit ProfileText(std::string_view text);

  // The value of the key, blanks around it removed; nullopt when the section
  // or the key is missing.
  std::optional<std::string> value(std::string_view section, std::string_view key) const;
  // Replaces the key's line in place, or adds it after the section's last
  // key, or adds the section at the end of the file.
  void set(std::string_view section, std::string_view key, std::string_view value);
  std::string text() const;

 private:
  struct Found {
    int header = -1;   // line of the section header, -1 when missing
    int key = -1;      // line of the key, -1 when missing
    int lastKey = -1;  // last key line of the section, -1 when none
  };
  Found find(std::string_view section, std::string_view key) const;

  std::vector<std::string> lines_;  // without '\n', with a '\r' before it
  bool crlf_ = false;               // new lines end like the first line
  bool endsWithLineEnd_ = true;
};

// The integer value of a key as the profile functions read it: blanks and
// quotes around it ignored, an optional sign and the leading digits; the
// default when the key is missing, holds no digits or does not fit an int.
int profileInt(const ProfileText& profile, std::string_view section, std::string_view key,
               int fallback);

enum class ReadResult { ok, missing, failed };
// Reads a whole file; `missing` when there is no such file.
ReadResult readWholeFile(const std::filesystem::path& file, std::string& out);
