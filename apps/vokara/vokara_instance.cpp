/*
 * Hands a second start over to the running engine: it sends the come-to-front message, reports on
 * standard error whether that engine answered, and returns false only when no service exists.
 */
#include "apps/vokara/vokara_instance.h"

#include <cstdio>

namespace nerq::vokara {

bool handedToRunningEngine(dde::SingleInstance& instance) {
    const auto result = instance.handOverAndWait({kComeToFrontMessage, 0, 0});
    if (result.status == dde::CallStatus::NoService) return false;
    if (result.ok()) std::fputs("vokara: Die Sprachausgabe läuft bereits; ihr Fenster ist jetzt vorn.\n", stderr);
    else std::fprintf(stderr, "vokara: Die Sprachausgabe läuft bereits, antwortet aber nicht (%s).\n", result.error.c_str());
    return true;
}

}  // namespace nerq::vokara
