/*
 * Moves games between files and SGF text. Saving composes the whole text with writeSgf before
 * replaceFileAtomically touches the disk; loading runs readFile, parseSgf and, for a playable
 * game, restoreGame, stopping at the first failure. The steps report bare problems, and the public
 * functions add the action and file name. The std::string forms then phrase the result with
 * germanText.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <string>

#include "record/atomic_file.h"
#include "record/sgf.h"

namespace {

// A path such as "games/" has an empty last component, so the whole path is shown instead.
std::string displayName(const std::string& path) {
  const std::string name = std::filesystem::path(path).filename().string();
  return name.empty() ? path : name;
}

// Closes the descriptor on every return from readFile. Copying is deleted because two owners would
// close the same number twice.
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

bool saveGameFile(const std::string& path, const game& g, SgfError& error, const SgfWriteOptions& options) {
  if (const std::error_code failure = replaceFileAtomically(path, writeSgf(g, options))) {
    error = SgfError(SgfProblem::systemError, failure.value());
    error.action = SgfAction::save;
    error.file = displayName(path);
    return false;
  }
  return true;
}

bool saveGameFile(const std::string& path, const game& g, std::string& error, const SgfWriteOptions& options) {
  SgfError e;
  if (saveGameFile(path, g, e, options)) return true;
  error = germanText(e);
  return false;
}

std::string openError(const std::string& path, const std::string& reason) {
  return "Die Datei „" + displayName(path) + "“ kann nicht geöffnet werden: " + reason + ".";
}

namespace {

bool readFile(const std::string& path, std::string& text, SgfError& error) {
  // Non-blocking, so that a named pipe cannot hold the program up before it is refused.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat info;
  // fstat is skipped when open failed, so errno still belongs to the call that failed.
  if (file.get() < 0 || ::fstat(file.get(), &info) != 0) {
    error = SgfError(SgfProblem::systemError, errno);
    return false;
  }
  if (S_ISDIR(info.st_mode)) {
    // Opening a folder for reading succeeds, so it is refused here, with the errno that gets the
    // folder wording.
    error = SgfError(SgfProblem::systemError, EISDIR);
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    error = SgfError(SgfProblem::notRegularFile);
    return false;
  }
  if (static_cast<std::uintmax_t>(info.st_size) > maxSgfFileSize) {
    error = SgfError(SgfProblem::tooLarge);
    return false;
  }
  // Read one byte beyond the limit: the file may have grown since fstat.
  text.assign(maxSgfFileSize + 1, '\0');
  std::size_t size = 0;
  // A read may return less than was asked for, so this goes on until the end of the file or a full
  // buffer. Exactly 1048576 bytes are accepted; one more fills the buffer and is refused below.
  while (size < text.size()) {
    const ssize_t n = ::read(file.get(), text.data() + size, text.size() - size);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = SgfError(SgfProblem::systemError, errno);
      return false;
    }
    if (n == 0) break;
    size += static_cast<std::size_t>(n);
  }
  if (size > maxSgfFileSize) {
    error = SgfError(SgfProblem::tooLarge);
    return false;
  }
  text.resize(size);
  return true;
}

}  // namespace

bool loadSgfRecord(const std::string& path, SgfRecord& out, SgfError& error) {
  std::string text;
  if (readFile(path, text, error) && parseSgf(text, out, error)) return true;
  // Set after the failure, because readFile assigns a fresh SgfError that would wipe both fields.
  error.action = SgfAction::open;
  error.file = displayName(path);
  return false;
}

bool loadSgfRecord(const std::string& path, SgfRecord& out, std::string& error) {
  SgfError e;
  if (loadSgfRecord(path, out, e)) return true;
  error = germanText(e);
  return false;
}

bool loadGameFile(const std::string& path, SgfGame& out, std::string& error, const SgfReadOptions& options) {
  SgfRecord record;
  SgfError e;
  if (loadSgfRecord(path, record, e) && restoreGame(record, out, e, options)) return true;
  // loadSgfRecord has set these already if it failed, but a failure in restoreGame comes without
  // them.
  e.action = SgfAction::open;
  e.file = displayName(path);
  error = germanText(e);
  return false;
}
