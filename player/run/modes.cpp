#include "player/run/modes.h"

#include <array>

namespace nerq::player {

const std::string& modeName(int mode) {
    static const std::array<std::string, kModeCount> names{
        " unterst\xFCtztes Lernen ",     " Lernen ohne Hilfe ",   " Lernen mit Wiederholung ",
        " \xDC" "ben ohne Wiederholung ", " trainierendes \xDC" "ben ", " Selbstkontrolle ",
        " Testat ohne Pause ",           " Testat mit Pause ",    " Berichtigung ",
        " Einzelfragen ",
    };
    static const std::string none;
    return mode >= 0 && mode < kModeCount ? names[static_cast<std::size_t>(mode)] : none;
}

int nextMode(int mode, std::uint16_t offered) {
    int next = mode;
    if (mode == kSupportedLearning || mode == kLearningWithoutHelp) next = kTrainingPractice;
    else if (mode >= kLearningWithRepetition && mode <= kTrainingPractice) next = kSelfCheck;
    return isOffered(offered, next) ? next : mode;
}

}  // namespace nerq::player
