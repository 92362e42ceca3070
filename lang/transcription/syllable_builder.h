#pragma once
// Syllables and sounds of each word from its prepared text: stress marks, long and syllabic
// signs, degree digits and highlight markers are read into the syllables and sounds they
// belong to, and every sound gets its code from the letter table.
#include <string_view>
#include <vector>

#include "lang/transcription/word_model.h"

namespace nerq::transcription {

// Syllables and syllable lists of earlier words, kept with their buffers: building the next
// words takes them instead of allocating new ones. Holds a bounded number, so one long text
// leaves no large store behind.
class SyllableStore {
public:
    // Takes over the syllables of every word of `list`.
    void recycle(TWordList& list);
    // An empty syllable, with room for sounds when a kept one had some.
    TSyllable takeSyllable();
    // An empty syllable list, with room when a kept one had some.
    std::vector<TSyllable> takeList();

private:
    std::vector<TSyllable> syllables_;
    std::vector<std::vector<TSyllable>> lists_;
};

// The syllables of one prepared text.
std::vector<TSyllable> buildSyllables(std::string_view text);

// Builds the syllables of every word, taking from `store`; a word without any sound (only
// marks) is dropped.
void buildSyllables(TWordList& list, SyllableStore& store);

}  // namespace nerq::transcription
