/*
 * Builds word tokens from tokenizer output and rewrites them by the spelling rules.
 * collectWordTokens pairs each word with the separators after it, reusing an earlier vector.
 * applySpellingRules runs the rules word by word, and only afterwards splits at "*" or "|" and
 * glues at a trailing "_", and only when needsSplitOrGlue finds something to do. Each part carries
 * its written form unchanged, except where words are glued.
 */
#include "lang/transcription/spelling_pass.h"

#include <algorithm>
#include <array>

#include "common/text/case_map.h"

namespace nerq::transcription {
namespace {

// An empty part gives its separator to the token before it, or loses it when there is none. For
// "ab**cd" with separator " ", the parts are "ab" with "**" and "cd" with " ".
void addPart(std::vector<WordToken>& out, std::string text, std::string separator,
             const std::string& written) {
    if (!text.empty()) {
        out.push_back({std::move(text), std::move(separator), written});
    } else if (!out.empty()) {
        out.back().separator += separator;
    }
}

void split(const WordToken& word, std::vector<WordToken>& out) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < word.text.size(); ++i) {
        const char c = word.text[i];
        if (c != '*' && c != '|') continue;
        addPart(out, word.text.substr(start, i - start), std::string(1, c), word.written);
        start = i + 1;
    }
    addPart(out, word.text.substr(start), word.separator, word.written);
}

std::vector<WordToken> glue(std::vector<WordToken> words) {
    std::vector<WordToken> out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        WordToken word = std::move(words[i]);
        // Loops so that a chain of words each ending in "_" becomes one word. The glued word takes
        // the next word's separator, losing its own, and joins the written forms with a space. A
        // final "_" with no word after it is just dropped, and a word left empty is not output.
        while (!word.text.empty() && word.text.back() == '_') {
            word.text.pop_back();
            if (i + 1 >= words.size()) break;
            ++i;
            word.text += words[i].text;
            word.separator = std::move(words[i].separator);
            word.written += ' ' + words[i].written;
        }
        if (!word.text.empty()) out.push_back(std::move(word));
    }
    return out;
}

// text::cyrLower by byte value: every byte of every word is lowered.
const std::array<char, 256> kLower = [] {
    std::array<char, 256> table{};
    for (std::size_t b = 0; b < table.size(); ++b) table[b] = text::cyrLower(static_cast<char>(b));
    return table;
}();

void lowerInPlace(std::string& word) {
    for (char& c : word) c = kLower[static_cast<unsigned char>(c)];
}

// Nothing to split, glue or drop: the common case keeps its tokens without copying them.
bool needsSplitOrGlue(const std::vector<WordToken>& words) {
    for (const WordToken& word : words)
        if (word.text.empty() || word.text.back() == '_' ||
            std::any_of(word.text.begin(), word.text.end(), [](char c) { return c == '*' || c == '|'; }))
            return true;
    return false;
}

}  // namespace

std::vector<WordToken> collectWordTokens(const std::vector<Token>& tokens, bool lowerCase) {
    std::vector<WordToken> words;
    collectWordTokens(tokens, lowerCase, words);
    return words;
}

void collectWordTokens(const std::vector<Token>& tokens, bool lowerCase, std::vector<WordToken>& words) {
    // The tokens of the previous text are written over, so their strings keep their room.
    std::size_t count = 0;
    for (const Token& token : tokens) {
        if (!token.isWord) {
            // A separator before the first word has no word to attach to and is dropped.
            if (count > 0) words[count - 1].separator += token.text;
            continue;
        }
        if (count == words.size()) words.emplace_back();
        WordToken& word = words[count++];
        word.text = token.text;
        word.written = token.text;
        word.separator.clear();
        // Lowered after the copy, so written keeps the case.
        if (lowerCase) lowerInPlace(word.text);
    }
    // Drops tokens left over from a longer earlier text.
    words.resize(count);
}

void applySpellingRules(std::vector<WordToken>& words, const TPatternList& rules, TWordList& list) {
    if (!rules.empty()) {
        for (std::size_t i = 0; i < words.size(); ++i) {
            // Views stay valid: apply changes only the word it is given.
            const std::string_view previous = i > 0 ? std::string_view(words[i - 1].text) : std::string_view();
            const std::string_view next = i + 1 < words.size() ? std::string_view(words[i + 1].text) : std::string_view();
            rules.apply(words[i].text, previous, next, list);
        }
    }
    // Runs after all rules, so every rule sees words not yet split or glued.
    if (needsSplitOrGlue(words)) words = splitAndGlue(words);
}

std::vector<WordToken> splitAndGlue(const std::vector<WordToken>& words) {
    std::vector<WordToken> parts;
    for (const WordToken& word : words) split(word, parts);
    return glue(std::move(parts));
}

}  // namespace nerq::transcription
