#pragma once
// The passes over the word list once its sounds exist, before the sound rules: vowels after
// consonants, the stress of stressed proclitics, the stress of unstressed free words, and и
// after a hard consonant across a tight word junction.
#include "lang/transcription/phrase_sounds.h"

namespace nerq::transcription {

// Within each syllable: а/у after щ or ч become я/ю; a soft-series vowel after a consonant
// that can be soft takes its hard partner (и stays, or becomes ы after ж ш ц) and both sounds
// are marked soft.
void adjustVowelsAfterConsonants(TWordList& list);

// A stressed proclitic takes the stress of the word it leans on.
void shiftStressToProclitics(TWordList& list);

// With kAutoStress: a free word that still has no stress is stressed on its first syllable.
// stressUnmarkedWords has stressed the plain words already; this catches the words it left out
// because a hyphen stood beside them that joined nothing ("дом-" before a comma or at the end),
// and spares the words whose stress went to their proclitic.
void stressUnstressedWords(TWordList& list);

// A word-initial и after a hard consonant across a tight junction is read ы (0xED).
void backInitialI(PhraseSounds& sounds);

}  // namespace nerq::transcription
