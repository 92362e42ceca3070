/*
 * Maps the common errno values of file operations to fixed German texts, with EACCES and EPERM
 * sharing one text.
 */
#include "common/env/system_error_text.h"

#include <cerrno>

namespace nerq::env {

std::string systemErrorText(int errorNumber) {
    switch (errorNumber) {
        case ENOENT: return "Datei oder Verzeichnis nicht gefunden";
        case EACCES:
        case EPERM: return "Keine Berechtigung";
        case EISDIR: return "Ist ein Verzeichnis";
        case ENOTDIR: return "Ein Teil des Pfades ist kein Verzeichnis";
        case ENOSPC: return "Auf dem Gerät ist kein Speicherplatz mehr verfügbar";
        case EDQUOT: return "Speicherplatzkontingent überschritten";
        case EROFS: return "Dateisystem ist nur lesbar";
        case EFBIG: return "Datei zu groß";
        case ENAMETOOLONG: return "Dateiname zu lang";
        case EIO: return "Ein-/Ausgabefehler";
        // Any other number is appended in decimal with its sign, so 999 gives "Systemfehler 999".
        default: return "Systemfehler " + std::to_string(errorNumber);
    }
}

}  // namespace nerq::env
