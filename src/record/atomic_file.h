#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string_view>
#include <system_error>

// Replaces the file at `path` with `text`: writes a temporary file beside
// it, flushes it to the disk and renames it over `path`, so that the file
// holds either all of its old or all of its new contents, whatever happens
// meanwhile. The temporary file has no name until it is complete where the
// file system allows it, else the hidden name ".NAME.PID.N.tmp"; one of
// those left by a writer that was killed is removed by the next write of
// the same file. Symbolic links are followed to the file they name, which
// is created when missing; the links stay. A replaced file keeps its
// permissions; a new one gets 0666 less the umask. An empty error code on
// success; otherwise the errno of the first failure (ENOENT for an empty
// path, EISDIR for a folder, ELOOP for links that name each other), the old
// file untouched and no temporary file left behind.
//
// What would break or betray something is refused before anything is
// written: EINVAL for anything but a regular file (a pipe, a device, a
// socket), EACCES (or EROFS) for a file the user may not write, whatever
// its folder allows, and ENOLINK for a link that mayFollowLink refuses,
// the file's own or one on the way to its folder.
std::error_code replaceFileAtomically(const std::filesystem::path& path, std::string_view text);

// Whether a link owned by `linkOwner` in a folder of `folderOwner` and
// `folderMode` may be followed by `user`. In a sticky folder anyone may
// write into, as /tmp, another user's link may have been placed there to
// turn a save into a write of the user's own private file; the kernel
// follows such a link only for its owner or the folder's, and so do we
// (we read links ourselves, so its own check never applies).
bool mayFollowLink(uid_t linkOwner, uid_t folderOwner, mode_t folderMode, uid_t user);
