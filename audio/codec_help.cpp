/*
 * Builds the German help text shown when MP3 decoding fails. It has a first line naming the
 * codec's driver when there is one, then the path to the codec settings chosen by the
 * operating-system code, then what to switch off.
 */
#include "audio/codec_help.h"

#include "common/env/os_code.h"
#include "common/text/codepage.h"

namespace nerq::audio {
namespace {

std::string settingsPath(int osCode) {
    // Codes 3 to 6 get one menu path and 7 or 8 the "Sounds und Multimedia" page. Every other code
    // gets the "Sounds und Audiogeräte" page.
    if (osCode >= 3 && osCode <= 6)
        return text::de(
            "Start/Einstellungen/Systemsteuerung/Multimedia/Geräte/Audiokomprimierungscodecs\r"
            "und dort betätigen Sie nach Auswahl des betroffenen Codecs\r"
            "die Schaltfläche \"Eigenschaften\".\r");
    const std::string place = osCode == 7 || osCode == 8 ? "Sounds und Multimedia/Hardware/Audiocodecs\r"
                                                         : "Sounds und Audiogeräte/Hardware/Audiocodecs\r";
    return text::de("Start/Einstellungen/Systemsteuerung/" + place +
                    "und dort betätigen Sie die Schaltfläche \"Eigenschaften\", dort wiederum Karte "
                    "\"Eigenschaften\"\r"
                    "und wählen Sie den betroffenen Codec aus\r");
}

}  // namespace

std::string CodecHelpText(const TCodec* codec) {
    // A null codec, or one whose stream never opened and so has no driver name, gets the "no
    // working codec" line instead of a named driver.
    const std::string firstLine =
        codec != nullptr && !codec->DriverName().empty()
            ? "Auf Ihrem PC arbeitet der installierte mp3-Codec\r" + codec->DriverName() + "\rnicht einwandfrei."
            : "Auf Ihrem PC ist kein funktionierender mp3-Codec installiert.";
    return firstLine + "\r\r" + text::de("Suchen Sie nach dem fehlerhaften mp3-Codec bei\r") +
           settingsPath(env::operatingSystemCode()) +
           text::de("Schalten Sie den fehlerhaften Codec auf\r"
                    "\"Diesen Audio-Codec nicht verwenden\"!\r\r"
                    "Sollte danach immer noch keine fehlerfreie Wiedergabe erfolgen,\r"
                    "müssen Sie die Installation von Quorel nach dem Entfernen des\r"
                    "fehlerhaften Codecs wiederholen.");
}

}  // namespace nerq::audio
