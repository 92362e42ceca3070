#pragma once
// The reason of a failed file operation in German, for messages such as "kann Ausgabedatei …
// nicht öffnen: Datei oder Verzeichnis nicht gefunden". The C library's own texts follow the
// locale, which on most machines is not German, so the common reasons have texts of our own.
#include <string>

namespace nerq::env {

// UTF-8. Unknown numbers give "Systemfehler N".
std::string systemErrorText(int errorNumber);

}  // namespace nerq::env
