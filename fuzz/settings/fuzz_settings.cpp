// Any bytes as a settings file: the profile gives them back byte for byte;
// setting a key twice changes nothing the first time did not; and through
// a real file, the settings read are the ones written, while a second write
// of the same settings leaves the file as the first left it.
#include <stdlib.h>
#include <unistd.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "record/profile.h"
#include "document/settings_file.h"

namespace {

// On a file system in memory where there is one: each write is flushed to the disk.
class FileFolder {
 public:
  FileFolder() {
    const std::filesystem::path memory = "/dev/shm";
    std::error_code ec;
    std::string pattern =
        ((std::filesystem::is_directory(memory, ec) && ::access(memory.c_str(), W_OK) == 0)
             ? memory
             : std::filesystem::temp_directory_path()) /
        "kavanto-fuzz-settings-XXXXXX";
    if (!::mkdtemp(pattern.data())) std::abort();
    file = std::filesystem::path(pattern) / "kavanto.ini";
  }
  ~FileFolder() {
    std::error_code ec;
    std::filesystem::remove_all(file.parent_path(), ec);
  }
  std::filesystem::path file;
};

std::string contentsOf(const std::filesystem::path& file) {
  std::string text;
  if (readWholeFile(file, text) != ReadResult::ok) std::abort();
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FileFolder folder;
  const std::string text(reinterpret_cast<const char*>(data), size);

  ProfileText profile(text);
  if (profile.text() != text) std::abort();
  // A key of letters and digits and a value taken from the input, so that
  // names other than ours, in any case, are set too.
  std::string key;
  for (std::size_t i = 0; i < size && i < 8 && std::isalnum(data[i]); ++i) key += char(data[i]);
  if (key.empty()) key = "boardSize";
  const std::string value(std::string_view(text).substr(std::min<std::size_t>(size, 8), 8));
  if (value.find_first_of("\r\n") == std::string::npos) {
    profile.set("Setup", key, value);
    const std::string once = profile.text();
    profile.set("Setup", key, value);
    if (profile.text() != once) std::abort();
  }

  {
    std::ofstream out(folder.file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) std::abort();
  }
  const SettingsRead read = loadSettings(folder.file);
  if (!read.problem.empty()) std::abort();
  if (!writeSettings(folder.file, read.settings)) std::abort();
  const std::string written = contentsOf(folder.file);
  if (!(readSettings(folder.file) == read.settings)) std::abort();
  if (!writeSettings(folder.file, read.settings)) std::abort();
  if (contentsOf(folder.file) != written) std::abort();
  return 0;
}
