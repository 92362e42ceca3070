#pragma once
// The transcription as the library uses it: the rule tables of one course, loaded once when the
// transcriber is made, and the calls of the library's exports.
#include <string>
#include <string_view>

#include "lang/transcription/rule_tables.h"

namespace nerq::transcription {

class Transcriber {
public:
    // dataDir: the course's rule folder ("GR/JWL/" of the course directory); empty when no
    // course is registered, which gives empty tables and no messages.
    explicit Transcriber(const std::string& dataDir);

    // The code string of a text with the full option set.
    std::string toCode(std::string_view text) const;

    // The phrase front end (options as in transcribe_phrase.h).
    std::string transcribePhrase(std::string_view text, std::string_view options, bool plain) const;

    const RuleTables& tables() const { return tables_; }

private:
    RuleTables tables_;
};

}  // namespace nerq::transcription
