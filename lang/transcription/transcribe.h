#pragma once
// A transcription call: the code string of a text, with its second reading when a place of the
// text reads two ways.
#include <string>
#include <string_view>

#include "lang/transcription/rule_tables.h"

namespace nerq::transcription {

struct Transcription {
    std::string code;   // first reading, and " / " and the second when there is one
    std::string notes;  // notes of the rules applied; "\par " before those of the second reading
};

// optionFlag selects the option bits 15 (as the library's exports call), else 7.
Transcription transcribe(std::string_view text, bool optionFlag, const RuleTables& tables);

// The same with chosen option bits.
Transcription transcribeWithOptions(std::string_view text, unsigned options, const RuleTables& tables);

}  // namespace nerq::transcription
