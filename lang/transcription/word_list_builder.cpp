#include "lang/transcription/word_list_builder.h"

#include "lang/transcription/sound_passes.h"
#include "lang/transcription/sound_rules.h"
#include "lang/transcription/spelling_pass.h"
#include "lang/transcription/syllable_builder.h"
#include "lang/transcription/tokenizer.h"
#include "lang/transcription/word_creation.h"
#include "lang/transcription/word_list_passes.h"

namespace nerq::transcription {

void buildWordList(std::string_view text, int pass, unsigned options, const RuleTables& tables,
                   PassWorkspace& workspace) {
    TWordList& list = workspace.list;
    PhraseSounds& sounds = workspace.sounds;
    workspace.syllables.recycle(list);
    list = TWordList{};
    list.pass = pass;
    list.options = options;
    std::vector<WordToken> words = collectWordTokens(tokenize(text), list.option(kLowerCase));
    words = applySpellingRules(std::move(words), tables.patterns, list);
    createWords(words, tables, list);
    bindListedPairs(list, tables);
    unbindEllipses(list);
    joinHyphenatedWords(list);
    stressUnmarkedWords(list);
    buildSyllables(list, workspace.syllables);
    adjustVowelsAfterConsonants(list);
    shiftStressToProclitics(list);
    stressUnstressedWords(list);
    sounds.rebuild(list);
    backInitialI(sounds);
    runSoundRules(sounds);
}

}  // namespace nerq::transcription
