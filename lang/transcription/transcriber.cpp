/*
 * Loads the rule tables once from the data folder when the transcriber is made. Every call is
 * const and hands those tables to the free transcription functions.
 */
#include "lang/transcription/transcriber.h"

#include "lang/transcription/transcribe.h"
#include "lang/transcription/transcribe_phrase.h"

namespace nerq::transcription {

Transcriber::Transcriber(const std::string& dataDir) : tables_(loadRuleTables(dataDir)) {}

// The true flag selects the full option set. Only the code string is returned, and the notes are
// dropped.
std::string Transcriber::toCode(std::string_view text) const { return transcribe(text, true, tables_).code; }

std::string Transcriber::transcribePhrase(std::string_view text, std::string_view options, bool plain) const {
    return nerq::transcription::transcribePhrase(text, options, plain, tables_);
}

}  // namespace nerq::transcription
