/*
 * Maps device codes to German user texts in CP1252 and checks a PCM format against the range that
 * every device accepts.
 */
#include "audio/wave_device.h"

#include "common/text/codepage.h"

namespace nerq::audio {

std::string deviceErrorText(int code) {
    switch (code) {
    case kDeviceOk: return text::de("Kein Fehler.");
    case kBadDeviceId: return text::de("Das angegebene Wiedergabegerät gibt es nicht.");
    case kDeviceAllocated: return text::de("Das Wiedergabegerät ist belegt oder lässt sich nicht öffnen.");
    case kNoDriver: return text::de("Es ist kein Treiber für die Sound-Wiedergabe verfügbar.");
    case kNoMemory: return text::de("Für die Sound-Wiedergabe ist nicht genug Speicher frei.");
    case kBadFormat: return text::de("Das Wiedergabegerät unterstützt dieses Audioformat nicht.");
    case kStillPlaying: return text::de("Das Wiedergabegerät spielt noch.");
    // Any code without a case, including kDeviceError, gets the generic text with the number, so
    // code 1 ends in "(1).".
    default: return text::de("Unbekannter Fehler des Wiedergabegeräts (") + std::to_string(code) + ").";
    }
}

bool isPlayableFormat(const PcmFormat& format) {
    // Both rate bounds are inclusive: 1000 and 192000 pass, 999 fails. Any bit depth other than 8
    // or 16, such as 24, fails.
    return (format.bits == 8 || format.bits == 16) && (format.channels == 1 || format.channels == 2) &&
           format.rate >= 1000 && format.rate <= 192000;
}

}  // namespace nerq::audio
