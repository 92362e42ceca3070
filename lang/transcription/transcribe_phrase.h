#pragma once
// The phrase front end: a text with punctuation transcribed run by run and rendered under an
// option string.
//
// Options: "A" first: school transcription (rich with "N", tab flag with "W"); else "N": the
// cleaned code string; else IPA, plain or rich by `plain`. "G": a grave mark counts as an
// acute. "F": the result in square brackets, after the font control word. "P": no braces.
#include <string>
#include <string_view>
#include <vector>

#include "lang/transcription/rule_tables.h"

namespace nerq::transcription {

struct PhraseRun {
    bool punctuation = false;
    std::string text;

    bool operator==(const PhraseRun&) const = default;
};

// Punctuation runs start at a punctuation byte or at a backslash that starts no stress mark,
// and last up to the next Cyrillic letter or stress mark; "/" in them gets a blank before it.
std::vector<PhraseRun> splitPhraseRuns(std::string_view text);

std::string transcribePhrase(std::string_view text, std::string_view options, bool plain,
                             const RuleTables& tables);

}  // namespace nerq::transcription
