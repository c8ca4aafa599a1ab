#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <string>

#include "record/atomic_file.h"
#include "record/file_error.h"
#include "record/sgf.h"

namespace {

std::string displayName(const std::string& path) {
  const std::string name = std::filesystem::path(path).filename().string();
  return name.empty() ? path : name;
}

std::string reasonFor(int code) { return fileErrorReason(code); }

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

bool saveGameFile(const std::string& path, const game& g, std::string& error, const SgfWriteOptions& options) {
  if (const std::error_code failure = replaceFileAtomically(path, writeSgf(g, options))) {
    error = "Die Datei „" + displayName(path) + "“ kann nicht gespeichert werden: " +
            reasonFor(failure.value()) + ".";
    return false;
  }
  return true;
}

std::string openError(const std::string& path, const std::string& reason) {
  return "Die Datei „" + displayName(path) + "“ kann nicht geöffnet werden: " + reason + ".";
}

namespace {

bool readFile(const std::string& path, std::string& text, std::string& error) {
  // Non-blocking, so that a named pipe cannot hold the program up before it is refused.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat info;
  if (file.get() < 0 || ::fstat(file.get(), &info) != 0) {
    error = openError(path, reasonFor(errno));
    return false;
  }
  if (S_ISDIR(info.st_mode)) {
    error = openError(path, reasonFor(EISDIR));
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    error = openError(path, "das ist keine gewöhnliche Datei");
    return false;
  }
  const std::string tooLarge = "die Datei ist zu groß (höchstens " + std::to_string(maxSgfFileSize >> 20) + " MB)";
  if (static_cast<std::uintmax_t>(info.st_size) > maxSgfFileSize) {
    error = openError(path, tooLarge);
    return false;
  }
  // Read one byte beyond the limit: the file may have grown since fstat.
  text.assign(maxSgfFileSize + 1, '\0');
  std::size_t size = 0;
  while (size < text.size()) {
    const ssize_t n = ::read(file.get(), text.data() + size, text.size() - size);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = openError(path, reasonFor(errno));
      return false;
    }
    if (n == 0) break;
    size += static_cast<std::size_t>(n);
  }
  if (size > maxSgfFileSize) {
    error = openError(path, tooLarge);
    return false;
  }
  text.resize(size);
  return true;
}

}  // namespace

bool loadSgfRecord(const std::string& path, SgfRecord& out, std::string& error) {
  std::string text, reason;
  if (!readFile(path, text, error)) return false;
  if (!parseSgf(text, out, reason)) {
    error = openError(path, reason);
    return false;
  }
  return true;
}

bool loadGameFile(const std::string& path, SgfGame& out, std::string& error, const SgfReadOptions& options) {
  SgfRecord record;
  std::string reason;
  if (!loadSgfRecord(path, record, error)) return false;
  if (!restoreGame(record, out, reason, options)) {
    error = openError(path, reason);
    return false;
  }
  return true;
}
