#pragma once
// One pass of the transcription: text → tokens → rewritten words → words with syllables and
// sounds → sound rules.
#include <string_view>

#include "lang/transcription/phrase_sounds.h"
#include "lang/transcription/rule_tables.h"
#include "lang/transcription/word_model.h"

namespace nerq::transcription {

// Fills `list` with the words of `text` for the given pass and option bits, ready to be written,
// and leaves `sounds` viewing it. Whatever `list` held before is dropped.
void buildWordList(std::string_view text, int pass, unsigned options, const RuleTables& tables, TWordList& list,
                   PhraseSounds& sounds);

}  // namespace nerq::transcription
