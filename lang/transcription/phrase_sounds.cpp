#include "lang/transcription/phrase_sounds.h"

namespace nerq::transcription {

void PhraseSounds::rebuild(TWordList& list) {
    list_ = &list;
    // Counted first, then written by index into buffers that are resized, not freed: a view
    // reused across words soon allocates nothing, and no entry pays a capacity check.
    wordStart_.resize(list.words.size() + 1);
    std::size_t count = 0;
    for (std::size_t w = 0; w < list.words.size(); ++w) {
        wordStart_[w] = count;
        for (const TSyllable& syllable : list.words[w].syllables) count += syllable.sounds.size();
    }
    wordStart_.back() = count;
    entries_.resize(count);
    Entry* entry = entries_.data();
    for (std::uint32_t w = 0; w < list.words.size(); ++w) {
        auto& syllables = list.words[w].syllables;
        for (std::uint32_t s = 0; s < syllables.size(); ++s)
            for (std::uint32_t p = 0; p < syllables[s].sounds.size(); ++p)
                *entry++ = {&syllables[s].sounds[p], &syllables[s], w, s, p, 0};
    }
    markPlaces();
}

void PhraseSounds::markPlaces() {
    for (std::size_t w = 0; w + 1 < wordStart_.size(); ++w) {
        const std::size_t first = wordStart_[w];
        const std::size_t end = wordStart_[w + 1];
        if (first == end) continue;
        for (std::size_t i = first; i + 1 < end; ++i) entries_[i].place = kJoinedToNext;
        entries_[first].place |= kFirstInWord;
        entries_[end - 1].place |= kLastInWord;
        // Across the junction only to a bound neighbour that has sounds.
        if (end < entries_.size() && entries_[end].word == w + 1 && list_->boundJunction(w))
            entries_[end - 1].place |= kJoinedToNext;
    }
}

}  // namespace nerq::transcription
