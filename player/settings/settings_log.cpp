/*
 * Turns the final settings into the log's entry of twenty "label: value" lines. Each German label
 * is padded to the same width so the values line up. readSettings passes them to the host's log
 * when logging is on.
 */
#include "player/settings/read_settings.h"

#include <string>

#include "common/text/codepage.h"
#include "player/settings/mode_names.h"

namespace nerq::player {

std::vector<std::string> settingsLogLines(const TProgParams& params) {
    // The viewer's folder: the place the viewer's pages and programs are found from.
    const std::string viewerFolder = params.viewerPath.substr(0, params.viewerPath.rfind('/') + 1);
    // The order is fixed because tests read lines by index: 8 is the work folder, 14 the viewer
    // folder, 17 the mode name and 19 the sound. Inserting a line shifts all of them. Numbers are
    // written in decimal through std::to_string, and the mode through modeName.
    return {
        text::de("Name des zugehörigen Quorel-Projektes               : ") + params.project,
        text::de("Name des zugehörigen Quorel-Viewers                 : ") + params.viewerFileName,
        text::de("vollständiger Pfad zum zugehörigen Quorel-Viewer    : ") + params.viewerPath,
        text::de("Mailadresse für Testatergebnisse                    : ") + params.mailAddress,
        text::de("Windows-Verzeichnis                                 : ") + params.windowsDir,
        text::de("Windows\\System-Verzeichnis                          : ") + params.systemDir,
        text::de("Verzeichnis, aus dem heraus Testara gestartet wurde : ") + params.startDir,
        text::de("Verzeichnis, in dem die gestartete Testara.exe liegt: ") + params.programDir,
        text::de("Verzeichnis der aktuellen *.key-Datei               : ") + params.workDir,
        text::de("Verzeichnis der Temporärdatei                       : ") + params.tempDir,
        text::de("Verzeichnis der Testara-Standarddaten               : ") + params.standardDataDir,
        text::de("Verzeichnis für die Sicherung der Prüfungsdateien   : ") + params.saveDir,
        text::de("Pfad, in dem nach Wave-Dateien gesucht wird         : ") + params.wavePath,
        text::de("Pfadname der INI-Datei                              : ") + params.iniFile,
        text::de("Pfad für Quorel                                     : ") + viewerFolder,
        text::de("Die aktuelle Fragennummer                           : ") + std::to_string(params.startProblem),
        text::de("Der zu bearbeitende Teil                            : ") + std::to_string(params.part),
        text::de("Der voreingestellte Modus                           : ") + modeName(params.mode),
        text::de("Zeitfaktor                                          : ") + std::to_string(params.timeFactor),
        text::de("Sound ja=1 nein=0                                   : ") + std::to_string(params.sound),
    };
}

}  // namespace nerq::player
