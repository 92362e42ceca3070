#include "lang/transcription/word_creation.h"

#include <algorithm>

#include "lang/transcription/syllable_division.h"

namespace nerq::transcription {
namespace {

// previous: the word before, nullptr at the start.
void bindEnclitic(TWord& word, TWord* previous, const TKlitikaList& enclitics) {
    const TKlitikaList::Entry entry = enclitics.find(word.text);
    // A clitic at the very start has nothing to lean on and stays a word of its own.
    if (!entry.listed || previous == nullptr) return;
    previous->separator.clear();
    word.binding |= kBoundToPrevious;
    if (!entry.keepsDevoicing) word.finalDevoicing = false;
}

void bindAtHyphen(TWord& word, TWord* previous, const std::string& separator) {
    if (separator == "-") {
        word.binding |= kBoundToNext;
    } else if (previous != nullptr && previous->hyphen) {
        previous->separator.clear();
        word.binding |= kBoundToPrevious;
    }
}

std::string procliticSeparator(const std::string& separator) {
    if (separator.starts_with('*')) return "H*";
    if (separator.starts_with('|')) return "H";
    return {};
}

}  // namespace

bool hasStressCode(std::string_view text) {
    // A loop, not find_first_of: that searches the set anew for every byte of the word.
    return std::any_of(text.begin(), text.end(), [](char c) { return c == '\x19' || c == '\x1A' || c == '\x1C'; });
}

std::string outputSeparator(std::string_view separator) {
    if (separator == " " || separator == "+" || separator == "-" || separator == "\xAB" ||
        separator == "\xBB" || separator == " \xAB")
        return std::string(kTightJunction);
    if (separator.starts_with('*')) return "H*";
    if (separator.starts_with('|')) return "H";
    return separator.empty() ? std::string() : std::string(" ");
}

void createWords(const std::vector<WordToken>& tokens, const RuleTables& tables, TWordList& list) {
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const WordToken& token = tokens[i];
        // Made in place at the end of the list, not moved in.
        TWord& word = list.words.emplace_back();
        TWord* previous = list.words.size() > 1 ? &list.words[list.words.size() - 2] : nullptr;
        prepareWord(token.text, word.text);
        word.token = token.written;
        word.schwaEnding = tables.schwaWords.contains(word.text);
        const bool stressed = hasStressCode(word.text);
        if (!stressed) {
            bindEnclitic(word, previous, tables.enclitics);
            bindAtHyphen(word, previous, token.separator);
        }
        word.hyphen = token.separator.starts_with('-');
        // The last word and a word before a full stop lean on nothing: no need to look them up.
        const bool canLean = i + 1 < tokens.size() && !token.separator.starts_with('.');
        const TKlitikaList::Entry proclitic = canLean ? tables.proclitics.find(word.text) : TKlitikaList::Entry{};
        if (proclitic.listed) {
            word.binding |= kBoundToNext;
            // As for enclitics: without "#" the final consonant stays as written (из окна).
            if (!proclitic.keepsDevoicing) word.finalDevoicing = false;
            word.separator = procliticSeparator(token.separator);
        } else {
            word.separator = word.boundToNext() ? std::string() : outputSeparator(token.separator);
        }
    }
}

}  // namespace nerq::transcription
