#include "lang/transcription/phrase_sounds.h"

namespace nerq::transcription {

void PhraseSounds::rebuild(TWordList& list) {
    list_ = &list;
    // Cleared, not freed: a view reused across words soon allocates nothing.
    entries_.clear();
    wordStart_.clear();
    for (std::size_t w = 0; w < list.words.size(); ++w) {
        wordStart_.push_back(entries_.size());
        auto& syllables = list.words[w].syllables;
        for (std::size_t s = 0; s < syllables.size(); ++s)
            for (std::size_t p = 0; p < syllables[s].sounds.size(); ++p)
                entries_.push_back({&syllables[s].sounds[p], &syllables[s], w, s, p});
    }
    wordStart_.push_back(entries_.size());
}

bool PhraseSounds::isLastSyllable(std::size_t i) const {
    return syllableIndex(i) + 1 == word(i).syllables.size();
}

std::size_t PhraseSounds::firstOfWord(std::size_t w) const {
    if (w + 1 >= wordStart_.size() || wordStart_[w] == wordStart_[w + 1]) return npos;
    return wordStart_[w];
}

std::size_t PhraseSounds::lastOfWord(std::size_t w) const {
    if (w + 1 >= wordStart_.size() || wordStart_[w] == wordStart_[w + 1]) return npos;
    return wordStart_[w + 1] - 1;
}

// Sounds left and right stand in one word or in two bound neighbours.
bool PhraseSounds::joined(std::size_t left, std::size_t right) const {
    const std::size_t a = wordIndex(left);
    const std::size_t b = wordIndex(right);
    return a == b || (b == a + 1 && list_->boundJunction(a));
}

std::size_t PhraseSounds::nextBound(std::size_t i) const {
    const std::size_t n = next(i);
    return n != npos && joined(i, n) ? n : npos;
}

std::size_t PhraseSounds::previousBound(std::size_t i) const {
    const std::size_t p = previous(i);
    return p != npos && joined(p, i) ? p : npos;
}

std::size_t PhraseSounds::nextInWord(std::size_t i) const {
    const std::size_t n = next(i);
    return n != npos && wordIndex(n) == wordIndex(i) ? n : npos;
}

std::size_t PhraseSounds::previousInWord(std::size_t i) const {
    const std::size_t p = previous(i);
    return p != npos && wordIndex(p) == wordIndex(i) ? p : npos;
}

}  // namespace nerq::transcription
