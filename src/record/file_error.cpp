/*
 * Turns an errno into the reason shown to the user, in two parallel switches: one passes German
 * text through translate, the other returns fixed English. Both handle the same codes, so a case
 * added to one needs its counterpart in the other.
 */
#include "record/file_error.h"

#include <cerrno>
#include <cstring>

#include "language/translation.h"

std::string fileErrorReason(int code) {
  switch (code) {
    case ENOENT: return translate("die Datei oder ihr Ordner existiert nicht");
    case ENOTDIR: return translate("ein Teil des Pfades ist kein Ordner");
    case EACCES:
    case EPERM: return translate("der Zugriff ist nicht erlaubt");
    case EISDIR: return translate("das ist ein Ordner");
    case ENOSPC:
    case EDQUOT: return translate("auf dem Datenträger ist kein Platz mehr");
    case EROFS: return translate("der Datenträger ist schreibgeschützt");
    case ENAMETOOLONG: return translate("der Name ist zu lang");
    case EFBIG: return translate("die Datei wird zu groß");
    case ELOOP: return translate("symbolische Verweise zeigen im Kreis");
    // The atomic writer's own refusals.
    case EINVAL: return translate("das ist keine gewöhnliche Datei");
    // The atomic writer returns this code when mayFollowLink refuses a link, and the text
    // describes that case, not the system's usual meaning of ENOLINK.
    case ENOLINK:
      return translate(
          "ein symbolischer Verweis in einem gemeinsamen Ordner gehört einem anderen Benutzer");
    // Any other code, such as the EIO of a write that makes no progress, still gets a reason from
    // the system's own text.
    default: return withArguments(translate("Ein-/Ausgabefehler (%1)"), {std::strerror(code)});
  }
}

// Only the default branch can vary with the locale, through strerror; the other reasons are
// literals.
std::string englishFileErrorReason(int code) {
  switch (code) {
    case ENOENT: return "the file or its folder does not exist";
    case ENOTDIR: return "part of the path is not a folder";
    case EACCES:
    case EPERM: return "access is not allowed";
    case EISDIR: return "it is a folder";
    case ENOSPC:
    case EDQUOT: return "there is no space left on the disk";
    case EROFS: return "the disk is read-only";
    case ENAMETOOLONG: return "the name is too long";
    case EFBIG: return "the file grows too large";
    case ELOOP: return "symbolic links form a loop";
    case EINVAL: return "it is not a regular file";
    case ENOLINK: return "a symbolic link in a shared folder belongs to another user";
    default: return std::string("input/output error (") + std::strerror(code) + ")";
  }
}
