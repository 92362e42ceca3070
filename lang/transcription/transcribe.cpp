#include "lang/transcription/transcribe.h"

#include "lang/transcription/code_string.h"
#include "lang/transcription/word_model.h"
#include "lang/transcription/word_list_builder.h"

namespace nerq::transcription {

Transcription transcribeWithOptions(std::string_view text, unsigned options, const RuleTables& tables) {
    TWordList first = buildWordList(text, 1, options, tables);
    Transcription result{renderCodeString(first), first.notes};
    if (!first.secondReading) return result;
    TWordList second = buildWordList(text, 2, options, tables);
    result.code += " / " + renderCodeString(second);
    if (!result.notes.empty() && !first.secondNotes.empty()) result.notes += "\\par ";
    result.notes += first.secondNotes;
    return result;
}

Transcription transcribe(std::string_view text, bool optionFlag, const RuleTables& tables) {
    return transcribeWithOptions(text, optionFlag ? kAllOptions : 7u, tables);
}

}  // namespace nerq::transcription
