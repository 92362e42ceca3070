#include "lang/transcription/sound_rules.h"

namespace nerq::transcription {

void runSoundRules(TWordList& list) {
    assignReductionDegrees(list);
    devoiceFinals(list);
    mergeAffricates(list);
    assimilateVoicingAndSoftness(list);
    simplifyClusters(list);
    mergeGeminates(list);
}

}  // namespace nerq::transcription
