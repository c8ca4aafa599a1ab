#pragma once

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <string>

// Reads a whole regular file of at most `limit` bytes, without waiting on
// anything that is not one (it is opened without blocking, so a named pipe
// or a device is refused at once): 0, or why not as an errno (ENOENT when
// there is no such file, EISDIR for a folder, EINVAL for anything else that
// is not a regular file, EFBIG beyond the limit, also when the file grows
// past it while being read). `out` is changed only on success.
int readRegularFile(const std::filesystem::path& file, std::size_t limit, std::string& out);

// No file, nor a folder for one: nothing to lose by writing one.
inline bool nothingThere(int code) { return code == ENOENT || code == ENOTDIR; }
