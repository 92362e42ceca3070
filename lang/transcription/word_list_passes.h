#pragma once
// The passes over the word list that work on the words' prepared text, before syllables exist.
#include "lang/transcription/rule_tables.h"
#include "lang/transcription/word_model.h"

namespace nerq::transcription {

// Word pairs of the clitic lists: a proclitic pair binds the first word to the second, an
// enclitic pair the second to the first; the separator between them goes.
void bindListedPairs(TWordList& list, const RuleTables& tables);

// An ellipsis word breaks every binding to it, and a blank separates it again.
void unbindEllipses(TWordList& list);

// A word ending in a hyphen that is not bound to the next word becomes one word with it, unless
// both carry a stress; "*" marks the joint.
void joinHyphenatedWords(TWordList& list);

// With kAutoStress: a free-standing word without any stress code is stressed on its first
// vowel, in its text, so that the syllables and the clitic stress shift see the mark.
void stressUnmarkedWords(TWordList& list);

}  // namespace nerq::transcription
