/*
 * Maps an errno to a German clause without a full stop, which germanText adds when it names a
 * file; codes that mean the same to the user share a clause.
 */
#include "record/file_error.h"

#include <cerrno>
#include <cstring>

std::string fileErrorReason(int code) {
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
    case ELOOP: return "symbolische Verweise zeigen im Kreis";
    // An unlisted code stays identifiable through the system's own text.
    default: return std::string("Ein-/Ausgabefehler (") + std::strerror(code) + ")";
  }
}
