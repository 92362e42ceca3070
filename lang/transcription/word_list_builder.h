#pragma once
// One pass of the transcription: text → tokens → rewritten words → words with syllables and
// sounds → sound rules.
#include <string_view>

#include "lang/transcription/phrase_sounds.h"
#include "lang/transcription/rule_tables.h"
#include "lang/transcription/spelling_pass.h"
#include "lang/transcription/syllable_builder.h"
#include "lang/transcription/word_model.h"

namespace nerq::transcription {

// What a pass builds, kept from one text to the next so that its buffers are allocated once
// rather than for every word: the tokens, the word list, the view of its sounds, and the
// syllables of the previous text for the next one to take.
struct PassWorkspace {
    std::vector<Token> tokens;
    std::vector<WordToken> wordTokens;
    TWordList list;
    PhraseSounds sounds;
    SyllableStore syllables;
};

// Fills workspace.list with the words of `text` for the given pass and option bits, ready to be
// written, and leaves workspace.sounds viewing it. Whatever the list held before is dropped.
void buildWordList(std::string_view text, int pass, unsigned options, const RuleTables& tables,
                   PassWorkspace& workspace);

}  // namespace nerq::transcription
