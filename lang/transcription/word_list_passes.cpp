/*
 * Edits the word list in place between word creation and syllable building. Clitic pairs bind
 * neighbours, an ellipsis drops every tie to it, hyphenated words merge, and unmarked free words
 * may get an acute. The builder runs these passes in the order written here, so a merge sees
 * bindings already settled.
 */
#include "lang/transcription/word_list_passes.h"

#include <algorithm>

#include "common/text/letter_class.h"
#include "common/text/marks.h"
#include "lang/transcription/syllable_division.h"
#include "lang/transcription/word_creation.h"

namespace nerq::transcription {
namespace {

constexpr char kEllipsis[] = "\x85";

bool hasYo(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c == '\xA8' || c == '\xB8'; });
}

// A main stress of its own: an acute, a grave, or ё.
bool carriesStress(const std::string& text) {
    // Unlike hasStressCode, 0x1C does not count here, so a word marked only with it can still be
    // joined.
    return std::any_of(text.begin(), text.end(), [](char c) { return c == '\x19' || c == '\x1A'; }) || hasYo(text);
}

// The outer ties come from each side: the first word's tie to the previous word and the second's
// tie to the next. Hyphen, devoicing and schwa ending come from the second word, whose end is now
// the end of the merged word.
TWord joined(const TWord& first, const TWord& second, bool last) {
    TWord word;
    word.text = joinHyphenated(first.text, second.text);
    word.token = first.token + '-' + second.token;
    word.binding = (first.binding & kBoundToPrevious) | (second.binding & kBoundToNext);
    word.hyphen = second.hyphen;
    word.finalDevoicing = second.finalDevoicing;
    word.schwaEnding = second.schwaEnding;
    // The last word's separator is never written.
    word.separator = second.boundToNext() || last ? std::string() : std::string(kTightJunction);
    return word;
}

}  // namespace

void bindListedPairs(TWordList& list, const RuleTables& tables) {
    auto& words = list.words;
    // Both lists are tried on each pair, so one pair can be bound both ways. The separator cleared
    // is always the first word's, the one between them.
    for (std::size_t i = 1; i < words.size(); ++i) {
        TWord& previous = words[i - 1];
        TWord& current = words[i];
        if (tables.proclitics.isPair(previous.text, current.text)) {
            previous.binding |= kBoundToNext;
            previous.separator.clear();
        }
        if (tables.enclitics.isPair(previous.text, current.text)) {
            current.binding |= kBoundToPrevious;
            previous.separator.clear();
        }
    }
}

void unbindEllipses(TWordList& list) {
    auto& words = list.words;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i].text != kEllipsis) continue;
        TWord& ellipsis = words[i];
        // A tie from either side makes the junction bound, so both bits are checked. Both are
        // cleared: the neighbour's here, and the ellipsis's own below.
        if (i > 0 && (words[i - 1].boundToNext() || ellipsis.boundToPrevious())) {
            words[i - 1].binding &= ~kBoundToNext;
            words[i - 1].separator = " ";
        }
        if (i + 1 < words.size() && (words[i + 1].boundToPrevious() || ellipsis.boundToNext())) {
            words[i + 1].binding &= ~kBoundToPrevious;
            ellipsis.separator = " ";
        }
        ellipsis.binding = 0;
    }
}

void joinHyphenatedWords(TWordList& list) {
    auto& words = list.words;
    for (std::size_t i = 0; i + 1 < words.size();) {
        const TWord& first = words[i];
        const TWord& second = words[i + 1];
        if (!first.hyphen || first.boundToNext() ||
            (carriesStress(first.text) && carriesStress(second.text))) {
            // i moves on only when nothing is joined. The merged word keeps the second word's
            // hyphen and is tested again against the next word, so a-b-c folds into one word.
            ++i;
            continue;
        }
        words[i] = joined(first, second, i + 2 == words.size());
        words.erase(words.begin() + std::ptrdiff_t(i + 1));
    }
}

void stressUnmarkedWords(TWordList& list) {
    if (!list.option(kAutoStress)) return;
    auto& words = list.words;
    for (std::size_t i = 0; i < words.size(); ++i) {
        TWord& word = words[i];
        const bool free = word.binding == 0 && !word.hyphen && (i == 0 || !words[i - 1].hyphen);
        const bool separated = !word.separator.empty() || i + 1 == words.size();
        // ё carries a stress of its own: берёза must not get a second one on its е.
        if (!free || !separated || hasStressCode(word.text) || hasYo(word.text)) continue;
        for (std::size_t k = 0; k < word.text.size(); ++k) {
            if (!text::isVowel(word.text[k])) continue;
            word.text.insert(k, 1, text::kAcuteCode);
            break;
        }
    }
}

}  // namespace nerq::transcription
