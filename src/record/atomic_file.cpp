#include "record/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

std::error_code errorOf(int code) { return {code, std::generic_category()}; }

// 0, or the errno of the failed write.
int writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

// Renaming over a symbolic link would replace the link, not the file it
// names; a link that names nothing is replaced.
std::filesystem::path followLink(const std::filesystem::path& path) {
  struct stat info;
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (!resolved) return path;
  std::filesystem::path target = resolved;
  std::free(resolved);
  return target;
}

// Two writers in one process, on two threads, never pick the same name.
std::atomic<unsigned> temporaryCounter{0};

}  // namespace

std::error_code replaceFileAtomically(const std::filesystem::path& path, std::string_view text) {
  if (path.empty()) return errorOf(ENOENT);
  const std::filesystem::path target = followLink(path);
  struct stat old;
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) return errorOf(EISDIR);

  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = (folder / ("." + target.filename().string() + "." + std::to_string(::getpid()) + "." +
                           std::to_string(temporaryCounter++) + ".tmp"))
                    .string();
    // 0666 here lets the umask decide the mode of a new file.
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return errorOf(errno);

  int code = 0;
  if (exists && ::fchmod(fd, old.st_mode & 07777) != 0) code = errno;
  if (code == 0) code = writeAll(fd, text);
  if (code == 0 && ::fsync(fd) != 0) code = errno;
  // close may be the first to report a failed write.
  if (::close(fd) != 0 && code == 0) code = errno;
  if (code == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) code = errno;
  if (code != 0) {
    ::unlink(temporary.c_str());
    return errorOf(code);
  }
  // The rename is durable only once the folder is on the disk; failing here
  // loses nothing that was there before.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}
