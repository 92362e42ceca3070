#pragma once
// The sound rules, run once per pass on the finished word list in this order, through the view
// of its sounds, which they keep current. The junction rule runs while the code string is
// written.
#include <cstddef>

#include "lang/transcription/phrase_sounds.h"

namespace nerq::transcription {

// 1. Reduction degree of every syllable: 3 stressed, 2 first pretonic and the like, else 1.
void assignReductionDegrees(TWordList& list);
// 2. Final devoicing of words and closed syllables, and the kinds of final and initial sonorants.
void devoiceFinals(PhraseSounds& sounds);
// 3. т/д with ь and с become one affricate.
void mergeAffricates(PhraseSounds& sounds);
// 4. Voicing assimilation and the spread of softness, from the end of the phrase to its start.
void assimilateVoicingAndSoftness(PhraseSounds& sounds);
// 5. Simplification of сш, тц, тч, вв, фф and the like.
void simplifyClusters(PhraseSounds& sounds);
// 6. Equal consonants merge into a long one; unstressed а/о next to each other become 0x26.
void mergeGeminates(PhraseSounds& sounds);

void runSoundRules(PhraseSounds& sounds);

// At a bound junction after word w: с before ш щ ч becomes a long ш, з before ж a ж, and equal
// consonants become one long one.
void joinAtJunction(TWordList& list, std::size_t w);

}  // namespace nerq::transcription
