/*
 * Moves a mode to the one the statistics page offers next, and keeps the current mode when the
 * book does not offer that one.
 */
#include "player/run/modes.h"

namespace nerq::player {

int nextMode(int mode, std::uint16_t offered) {
    int next = mode;
    if (mode == kSupportedLearning || mode == kLearningWithoutHelp) next = kTrainingPractice;
    else if (mode >= kLearningWithRepetition && mode <= kTrainingPractice) next = kSelfCheck;
    return isOffered(offered, next) ? next : mode;
}

}  // namespace nerq::player
