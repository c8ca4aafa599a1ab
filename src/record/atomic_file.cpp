#include "record/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <deque>
#include <string>

bool mayFollowLink(uid_t linkOwner, uid_t folderOwner, mode_t folderMode, uid_t user) {
  const bool shared = (folderMode & S_ISVTX) != 0 && (folderMode & S_IWOTH) != 0;
  return !shared || linkOwner == user || linkOwner == folderOwner;
}

namespace {

std::error_code errorOf(int code) { return {code, std::generic_category()}; }

// 0, or the errno of the failed write.
int writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    // Nothing written and no error would otherwise be asked again for ever.
    if (n == 0) return EIO;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

// 0 when a link `info` in `folder` may be followed, ENOLINK when
// mayFollowLink refuses it, else the errno of looking at the folder.
int linkRule(const struct stat& info, const std::filesystem::path& folder) {
  struct stat folderInfo;
  if (::stat(folder.c_str(), &folderInfo) != 0) return errno;
  return mayFollowLink(info.st_uid, folderInfo.st_uid, folderInfo.st_mode, ::geteuid()) ? 0
                                                                                        : ENOLINK;
}

// The value of the link at `path`, whose lstat gave `info`: 0, EAGAIN when
// it grew since, or the errno.
int readLinkValue(const std::filesystem::path& path, const struct stat& info, std::string& value) {
  value.assign(static_cast<std::size_t>(info.st_size) + 1, '\0');
  const ssize_t n = ::readlink(path.c_str(), value.data(), value.size());
  if (n < 0) return errno;
  if (static_cast<std::size_t>(n) >= value.size()) return EAGAIN;
  value.resize(static_cast<std::size_t>(n));
  return 0;
}

// The file a write to `path` lands in: where its chain of symbolic links
// ends, even when that file does not exist yet, since renaming over a link
// would replace the user's link by a file. 0, or the errno (ELOOP for a
// chain that does not end).
int followLinks(const std::filesystem::path& path, std::filesystem::path& target) {
  target = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info;
    if (::lstat(target.c_str(), &info) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(info.st_mode)) return 0;
    if (const int code = linkRule(info, target.has_parent_path() ? target.parent_path() : "."))
      return code;
    std::string link;
    const int code = readLinkValue(target, info, link);
    if (code == EAGAIN) continue;  // grown since lstat: read again
    if (code != 0) return code;
    const std::filesystem::path next = link;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return ELOOP;
}

// The rule of mayFollowLink for every link on the way to `folder`, as the
// kernel applies it where fs.protected_symlinks is set: the folders are
// walked a name at a time, each link read and its names walked in turn.
// 0, or the errno (ENOLINK for a link the rule refuses).
int checkLinksOnTheWay(const std::filesystem::path& folder) {
  std::error_code failure;
  const std::filesystem::path start = std::filesystem::absolute(folder, failure);
  if (failure) return failure.value();
  std::deque<std::filesystem::path> names(start.begin(), start.end());
  std::filesystem::path reached = "/";
  for (int hops = 0; !names.empty();) {
    const std::filesystem::path name = names.front();
    names.pop_front();
    if (name.empty() || name == "/" || name == ".") continue;
    if (name == "..") {
      reached = reached.parent_path();
      continue;
    }
    const std::filesystem::path next = reached / name;
    struct stat info;
    // A folder that is missing is reported by the write itself.
    if (::lstat(next.c_str(), &info) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(info.st_mode)) {
      reached = next;
      continue;
    }
    if (++hops > 40) return ELOOP;
    if (const int code = linkRule(info, reached)) return code;
    std::string link;
    if (const int code = readLinkValue(next, info, link)) return code == EAGAIN ? ELOOP : code;
    const std::filesystem::path value = link;
    if (value.is_absolute()) reached = "/";
    names.insert(names.begin(), value.begin(), value.end());
  }
  return 0;
}

// Our temporary files are ".NAME.PID.N.tmp", each locked by its writer for
// as long as it lives; one whose lock is free was left by a writer that was
// killed before it could rename or remove it.
std::string temporaryPrefix(const std::filesystem::path& target) {
  std::string prefix = ".";
  prefix += target.filename().string();
  prefix += '.';
  return prefix;
}

bool isOurTemporary(std::string_view name, std::string_view prefix) {
  constexpr std::string_view suffix = ".tmp";
  if (name.size() <= prefix.size() + suffix.size() || name.substr(0, prefix.size()) != prefix ||
      name.substr(name.size() - suffix.size()) != suffix)
    return false;
  const std::string_view middle =
      name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  const std::size_t dot = middle.find('.');
  if (dot == 0 || dot == std::string_view::npos || dot + 1 == middle.size()) return false;
  for (std::size_t i = 0; i < middle.size(); ++i)
    if (i != dot && (middle[i] < '0' || middle[i] > '9')) return false;
  return true;
}

bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

void removeAbandonedTemporaries(const std::filesystem::path& folder, const std::string& prefix) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    if (!isOurTemporary(entry->d_name, prefix)) continue;
    const std::string name = (folder / entry->d_name).string();
    const int fd = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat opened, named;
    // Removed under the lock, and only while the name is still the file locked.
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(name.c_str(), &named) == 0 &&
        sameFile(opened, named))
      ::unlink(name.c_str());
    ::close(fd);
  }
  ::closedir(dir);
}

// Two writers in one process, on two threads, never pick the same name.
std::atomic<unsigned> temporaryCounter{0};

std::string temporaryName(const std::filesystem::path& folder, const std::string& prefix) {
  return (folder /
          (prefix + std::to_string(::getpid()) + "." + std::to_string(temporaryCounter++) + ".tmp"))
      .string();
}

// A new, locked, named temporary file in the folder, or -1 with errno set.
int createNamedTemporary(const std::filesystem::path& folder, const std::string& prefix,
                         std::string& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = temporaryName(folder, prefix);
    // 0666 here lets the umask decide the mode of a new file.
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return -1;
    // Between open and lock another run may have taken it for abandoned.
    struct stat opened, named;
    if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &opened) == 0 &&
        ::lstat(name.c_str(), &named) == 0 && sameFile(opened, named))
      return fd;
    ::close(fd);
  }
  errno = EEXIST;
  return -1;
}

// Gives the unnamed file `fd` a temporary name in the folder: 0, or the errno.
int linkUnnamed(int fd, const std::filesystem::path& folder, const std::string& prefix,
                std::string& name) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = temporaryName(folder, prefix);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    if (errno == EEXIST) continue;
    // Without /proc, linking by descriptor needs a privilege that may be there.
    if (::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

// Fills the open temporary file: its mode, the text, on the disk. 0, or the errno.
int fill(int fd, bool exists, const struct stat& old, std::string_view text) {
  if (exists && ::fchmod(fd, old.st_mode & 07777) != 0) return errno;
  if (const int code = writeAll(fd, text)) return code;
  if (::fsync(fd) != 0) return errno;
  return 0;
}

// Renames the filled temporary file into place, still locked, so that no
// other run takes it for abandoned meanwhile. 0, or the errno.
int renameInto(int fd, const std::string& temporary, const std::filesystem::path& target) {
  int code = 0;
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    code = errno;
    ::unlink(temporary.c_str());
  }
  // fsync has reported any failed write already.
  ::close(fd);
  return code;
}

// Writes the text beside `target` and renames it into place. 0, or the errno.
int writeAndRename(const std::filesystem::path& folder, const std::filesystem::path& target,
                   bool exists, const struct stat& old, std::string_view text) {
  const std::string prefix = temporaryPrefix(target);
  removeAbandonedTemporaries(folder, prefix);

  std::string temporary;
  // Unnamed until it is complete, where the file system allows it: a writer
  // killed meanwhile leaves nothing behind.
  if (const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666); fd >= 0) {
    const int code = ::flock(fd, LOCK_EX) == 0 ? fill(fd, exists, old, text) : errno;
    if (code == 0 && linkUnnamed(fd, folder, prefix, temporary) == 0)
      return renameInto(fd, temporary, target);
    ::close(fd);
    if (code != 0) return code;
    // Not linkable by descriptor here: a named file instead.
  }
  const int fd = createNamedTemporary(folder, prefix, temporary);
  if (fd < 0) return errno;
  if (const int code = fill(fd, exists, old, text)) {
    ::unlink(temporary.c_str());
    ::close(fd);
    return code;
  }
  return renameInto(fd, temporary, target);
}

}  // namespace

std::error_code replaceFileAtomically(const std::filesystem::path& path, std::string_view text) {
  if (path.empty()) return errorOf(ENOENT);
  std::filesystem::path target;
  if (const int code = followLinks(path, target)) return errorOf(code);
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  if (const int code = checkLinksOnTheWay(folder)) return errorOf(code);
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) return errorOf(EISDIR);
  if (exists && !S_ISREG(old.st_mode)) return errorOf(EINVAL);
  // The rename needs only the folder's permission; the file's own is the user's word.
  if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return errorOf(errno);

  if (const int code = writeAndRename(folder, target, exists, old, text)) return errorOf(code);
  // The rename is durable only once the folder is on the disk; failing here
  // loses nothing that was there before.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}
