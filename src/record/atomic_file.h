#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

// Replaces the file at `path` with `text`: writes a hidden temporary file
// beside it, flushes it to the disk and renames it over `path`, so that the
// file holds either all of its old or all of its new contents, whatever
// happens meanwhile. A symbolic link is followed to the file it names. A
// replaced file keeps its permissions; a new one gets 0666 less the umask.
// An empty error code on success; otherwise the errno of the first failure
// (ENOENT for an empty path, EISDIR for a folder), the old file untouched
// and no temporary file left behind.
std::error_code replaceFileAtomically(const std::filesystem::path& path, std::string_view text);
