/*
 * Transcribes a text in one or two passes over a per-thread workspace: pass 1 always, and pass 2
 * only when the first pass's word list reports a second reading. The two code strings are joined
 * by " / ", and the two sets of notes by "\par " when both are non-empty.
 */
#include "lang/transcription/transcribe.h"

#include "lang/transcription/code_string.h"
#include "lang/transcription/phrase_sounds.h"
#include "lang/transcription/word_list_builder.h"
#include "lang/transcription/word_model.h"

namespace nerq::transcription {
namespace {

// The rendered code comes from workspace.sounds as buildWordList left them, so the two calls must
// stay in this order.
std::string runPass(std::string_view text, int pass, unsigned options, const RuleTables& tables,
                    PassWorkspace& workspace) {
    buildWordList(text, pass, options, tables, workspace);
    return renderCodeString(workspace.sounds);
}

}  // namespace

Transcription transcribeWithOptions(std::string_view text, unsigned options, const RuleTables& tables) {
    thread_local PassWorkspace workspace;  // one per thread: calls may come from several
    Transcription result;
    result.code = runPass(text, 1, options, tables, workspace);
    // Notes are moved out before pass 2 runs with the same workspace.
    result.notes = std::move(workspace.list.notes);
    if (!workspace.list.secondReading) return result;
    const std::string secondNotes = std::move(workspace.list.secondNotes);
    result.code += " / " + runPass(text, 2, options, tables, workspace);
    if (!result.notes.empty() && !secondNotes.empty()) result.notes += "\\par ";
    result.notes += secondNotes;
    return result;
}

Transcription transcribe(std::string_view text, bool optionFlag, const RuleTables& tables) {
    // Option bits 7 when the flag is false.
    return transcribeWithOptions(text, optionFlag ? kAllOptions : 7u, tables);
}

}  // namespace nerq::transcription
