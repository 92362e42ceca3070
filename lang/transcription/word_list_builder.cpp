/*
 * Runs one pass of the transcription by calling each stage in a fixed order on the shared
 * workspace, each stage reading what the one before left. Word bindings and joins come before
 * syllables are built, and the sound view is rebuilt only after syllables and stresses are final,
 * so the sound rules see finished words.
 */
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
    // This is done before reset, because reset clears the words that hold these syllables.
    workspace.syllables.recycle(list);
    list.reset(pass, options);
    tokenize(text, workspace.tokens);
    collectWordTokens(workspace.tokens, list.option(kLowerCase), workspace.wordTokens);
    applySpellingRules(workspace.wordTokens, tables.patterns, list);
    createWords(workspace.wordTokens, tables, list);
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
