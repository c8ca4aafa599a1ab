#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include "record/sgf.h"

namespace {

std::string displayName(const std::string& path) {
  const std::string name = std::filesystem::path(path).filename().string();
  return name.empty() ? path : name;
}

std::string reasonFor(int code) {
  switch (code) {
    case ENOENT: return "die Datei oder ihr Ordner existiert nicht";
    case ENOTDIR: return "ein Teil des Pfades ist kein Ordner";
    case EACCES:
    case EPERM: return "der Zugriff ist nicht erlaubt";
    case EISDIR: return "das ist ein Ordner";
    case ENOSPC:
    case EDQUOT: return "auf dem Datenträger ist kein Platz mehr";
    case EROFS: return "der Datenträger ist schreibgeschützt";
    case ENAMETOOLONG: return "der Name ist zu lang";
    case EFBIG: return "die Datei wird zu groß";
    default: return std::string("Ein-/Ausgabefehler (") + std::strerror(code) + ")";
  }
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // The result of close, which may be the first to report a failed write.
  int release() { return ::close(std::exchange(fd_, -1)); }

 private:
  int fd_;
};

bool writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::atomic<unsigned> temporaryCounter{0};

}  // namespace

bool saveGameFile(const std::string& path, const game& g, std::string& error, const SgfWriteOptions& options) {
  const std::string prefix = "Die Datei „" + displayName(path) + "“ kann nicht gespeichert werden: ";
  if (path.empty()) {
    error = prefix + reasonFor(ENOENT) + ".";
    return false;
  }
  // Renaming over a symbolic link would replace the link, not the file it names.
  std::string target = path;
  struct stat info;
  if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    if (char* resolved = ::realpath(path.c_str(), nullptr)) {
      target = resolved;
      std::free(resolved);
    }
  }
  const bool exists = ::stat(target.c_str(), &info) == 0;
  if (exists && S_ISDIR(info.st_mode)) {
    error = prefix + reasonFor(EISDIR) + ".";
    return false;
  }

  const std::filesystem::path targetPath(target);
  const std::filesystem::path folder = targetPath.has_parent_path() ? targetPath.parent_path() : ".";
  const std::string text = writeSgf(g, options);
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = (folder / ("." + targetPath.filename().string() + "." + std::to_string(::getpid()) + "." +
                           std::to_string(temporaryCounter++) + ".tmp"))
                    .string();
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    error = prefix + reasonFor(errno) + ".";
    return false;
  }
  Descriptor file(fd);
  // A saved game keeps the permissions of the file it replaces.
  int code = 0;
  const auto failed = [&code] {
    code = errno;
    return false;
  };
  bool ok = (!exists || ::fchmod(fd, info.st_mode & 07777) == 0 || failed()) &&
            (writeAll(fd, text) || failed()) && (::fsync(fd) == 0 || failed());
  if (file.release() != 0 && ok) ok = failed();
  if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) ok = failed();
  if (!ok) {
    ::unlink(temporary.c_str());
    error = prefix + reasonFor(code) + ".";
    return false;
  }
  // The rename is durable only once the folder is on the disk; failing here
  // loses nothing that was there before.
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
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
