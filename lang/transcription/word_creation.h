#pragma once
// The words of a word list from the rewritten word tokens: syllable boundaries, the separator
// each word writes after itself, and the binding of unstressed clitics to their neighbours.
#include <string>
#include <string_view>
#include <vector>

#include "lang/transcription/rule_tables.h"
#include "lang/transcription/spelling_pass.h"
#include "lang/transcription/word_model.h"

namespace nerq::transcription {

inline constexpr std::string_view kTightJunction = "\x86 ";

// Appends one word per token to list.words.
void createWords(const std::vector<WordToken>& tokens, const RuleTables& tables, TWordList& list);

// The separator a word writes after itself, from the separator that followed it in the text:
// "\x86 " for a single blank, "+", "-", "«", "»" and " «"; "H*" and "H" after "*" and "|"; a
// blank for any other; nothing when there was none.
std::string outputSeparator(std::string_view separator);

// 0x19, 0x1A or 0x1C in the text.
bool hasStressCode(std::string_view text);

}  // namespace nerq::transcription
