/*
 * Reads a file through POSIX calls: open, check with fstat, read in chunks, close. Once the file
 * is open, one error code steers the steps, so every outcome passes the same close.
 */
#include "record/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

int readRegularFile(const std::filesystem::path& file, std::size_t limit, std::string& out) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno;
  struct stat info;
  int code = 0;
  if (::fstat(fd, &info) != 0)
    code = errno;
  else if (!S_ISREG(info.st_mode))
    code = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
  else if (static_cast<std::uintmax_t>(info.st_size) > limit)
    code = EFBIG;
  std::string text;
  char chunk[65536];
  while (code == 0) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    // A signal came before any data, so the read is repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) code = errno;
    if (n <= 0) break;
    // The file may have grown since fstat.
    if (static_cast<std::size_t>(n) > limit - text.size())
      code = EFBIG;
    else
      text.append(chunk, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (code == 0) out = std::move(text);
  return code;
}
