/*
 * Runs the six rules in the header's order; reduction degrees alone take the word list instead of
 * the view.
 */
#include "lang/transcription/sound_rules.h"

namespace nerq::transcription {

void runSoundRules(PhraseSounds& sounds) {
    assignReductionDegrees(sounds.list());
    devoiceFinals(sounds);
    mergeAffricates(sounds);
    assimilateVoicingAndSoftness(sounds);
    simplifyClusters(sounds);
    mergeGeminates(sounds);
}

}  // namespace nerq::transcription
