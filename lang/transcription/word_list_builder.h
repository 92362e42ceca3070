#pragma once
// One pass of the transcription: text → tokens → rewritten words → words with syllables and
// sounds → sound rules.
#include <string_view>

#include "lang/transcription/rule_tables.h"
#include "lang/transcription/word_model.h"

namespace nerq::transcription {

// The word list of `text` for the given pass and option bits, ready to be written.
TWordList buildWordList(std::string_view text, int pass, unsigned options, const RuleTables& tables);

}  // namespace nerq::transcription
