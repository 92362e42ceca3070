#pragma once
// The word tokens of a text with the separators that follow them, rewritten by the spelling
// rules: a rule may split a word ("*", "|") or glue it to the next one (a final "_").
#include <string>
#include <vector>

#include "lang/transcription/pattern_list.h"
#include "lang/transcription/tokenizer.h"
#include "lang/transcription/word_model.h"

namespace nerq::transcription {

struct WordToken {
    std::string text;
    std::string separator;  // the separator after the word, "" when none
    std::string written;    // the token as it stood in the text

    bool operator==(const WordToken&) const = default;
};

// Pairs each word token with the separator after it; a separator before the first word is
// dropped. With lowerCase the words are lower-cased (the written form is kept).
std::vector<WordToken> collectWordTokens(const std::vector<Token>& tokens, bool lowerCase);

// The same into `words`, replacing what it held and keeping its buffer.
void collectWordTokens(const std::vector<Token>& tokens, bool lowerCase, std::vector<WordToken>& words);

// Applies the rules to every word in order (each sees the previous word as rewritten and the
// next as written), then splits and glues, in place. Notes and second-reading requests go to
// `list`.
void applySpellingRules(std::vector<WordToken>& words, const TPatternList& rules, TWordList& list);

// A word split at "*" or "|" gets that sign as its separator; an empty part gives its
// separator to the part before it. A word ending in "_" takes the next word onto its end.
std::vector<WordToken> splitAndGlue(const std::vector<WordToken>& words);

}  // namespace nerq::transcription
