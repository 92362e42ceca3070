#pragma once
// A flat view of every sound of a word list in phrase order, with the word and syllable each
// belongs to. The sound rules walk it across syllable and word boundaries. One view serves a
// whole pass and is rebuilt in place (keeping its buffers) only after sounds are removed;
// sounds may be changed through it freely.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "lang/transcription/word_model.h"

namespace nerq::transcription {

// One mark per sound of a view, set for the sounds a rule removes. Bytes, not bits: the rules
// test a mark at nearly every sound.
using SoundMarks = std::vector<unsigned char>;

class PhraseSounds {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    PhraseSounds() = default;
    explicit PhraseSounds(TWordList& list) { rebuild(list); }

    // Views `list` anew; call after adding or removing sounds or syllables.
    void rebuild(TWordList& list);
    TWordList& list() const { return *list_; }

    std::size_t size() const { return size_; }
    TPhonem& sound(std::size_t i) const { return *entries_[i].sound; }
    TSyllable& syllable(std::size_t i) const { return *entries_[i].syllable; }
    TWord& word(std::size_t i) const { return list_->words[entries_[i].word]; }
    std::size_t wordIndex(std::size_t i) const { return entries_[i].word; }
    std::size_t syllableIndex(std::size_t i) const { return entries_[i].syllableIndex; }
    std::size_t positionInSyllable(std::size_t i) const { return entries_[i].position; }
    bool isLastSyllable(std::size_t i) const { return syllableIndex(i) + 1 == word(i).syllables.size(); }

    // First and last sound of word w; npos for a word without sounds. The rules ask for these
    // and the neighbours below at nearly every sound, so they are inline.
    std::size_t firstOfWord(std::size_t w) const {
        if (w + 1 >= wordStart_.size() || wordStart_[w] == wordStart_[w + 1]) return npos;
        return wordStart_[w];
    }
    std::size_t lastOfWord(std::size_t w) const {
        if (w + 1 >= wordStart_.size() || wordStart_[w] == wordStart_[w + 1]) return npos;
        return wordStart_[w + 1] - 1;
    }
    bool firstInWord(std::size_t i) const { return has(i, kFirstInWord); }
    bool lastInWord(std::size_t i) const { return has(i, kLastInWord); }

    // Neighbours in the phrase, across every boundary; npos at either end and for npos.
    std::size_t next(std::size_t i) const { return i < size() && i + 1 < size() ? i + 1 : npos; }
    std::size_t previous(std::size_t i) const { return i > 0 && i <= size() ? i - 1 : npos; }
    // Neighbours in the same word or in a word bound to it; npos otherwise.
    std::size_t nextBound(std::size_t i) const {
        const std::size_t n = next(i);
        return n != npos && has(i, kJoinedToNext) ? n : npos;
    }
    std::size_t previousBound(std::size_t i) const {
        const std::size_t p = previous(i);
        return p != npos && has(p, kJoinedToNext) ? p : npos;
    }
    // The neighbour in the same word; npos otherwise.
    std::size_t nextInWord(std::size_t i) const {
        const std::size_t n = next(i);
        return n != npos && !has(i, kLastInWord) ? n : npos;
    }
    std::size_t previousInWord(std::size_t i) const {
        const std::size_t p = previous(i);
        return p != npos && !has(p, kLastInWord) ? p : npos;
    }

    // One clear mark per sound, for a rule to mark the sounds it removes (eraseMarkedSounds);
    // the buffer is the view's, so marking allocates nothing after the first words.
    SoundMarks& clearedMarks() {
        marks_.assign(entries_.size(), 0);
        return marks_;
    }

    // Code of sound i, 0 for npos: lets the rules test neighbours that may be missing.
    Code codeAt(std::size_t i) const { return i < size() ? entries_[i].sound->code : Code{0}; }

private:
    // Where a sound stands in its word, known when the view is built: the rules ask at nearly
    // every sound, and the word list's bindings do not change while a view is in use.
    enum Place : unsigned char {
        kFirstInWord = 1,
        kLastInWord = 2,
        kJoinedToNext = 4,  // the next sound is in the same word or in a word bound to it
    };
    struct Entry {
        TPhonem* sound;
        TSyllable* syllable;
        std::uint32_t word;
        std::uint32_t syllableIndex;
        std::uint32_t position;
        unsigned char place;
    };
    bool has(std::size_t i, Place p) const { return (entries_[i].place & p) != 0; }
    void markEnds(std::size_t w, Entry& first, Entry& last) const;

    TWordList* list_ = nullptr;
    std::vector<Entry> entries_;
    std::size_t size_ = 0;                // entries_.size(), kept at hand: asked for at every neighbour
    std::vector<std::size_t> wordStart_;  // first entry of each word; one more at the end
    SoundMarks marks_;
};

}  // namespace nerq::transcription
