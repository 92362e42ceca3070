#pragma once
// The objects one transcription call builds: the word list, its words, their syllables and the
// sounds of each syllable. Neighbours across syllables and words are reached through
// PhraseSounds (phrase_sounds.h) rather than back pointers, so the lists may grow and shrink.
#include <cstdint>
#include <string>
#include <vector>

#include "lang/transcription/phonetic_codes.h"
#include "lang/transcription/sound_letters.h"

namespace nerq::transcription {

// Option bits of a transcription call; the library always calls with all four.
enum Option : unsigned {
    kAutoStress = 1,        // unbound words without a mark are stressed on their first vowel
    kSecondStressByte = 2,  // the main stress of a second reading is written as 0x91
    kVowelSigns = 4,        // vowels carry softness and half-length signs
    kLowerCase = 8,         // word tokens are lower-cased first
};
inline constexpr unsigned kAllOptions = kAutoStress | kSecondStressByte | kVowelSigns | kLowerCase;

// Binding bits of a word.
inline constexpr unsigned kBoundToPrevious = 1;  // enclitic
inline constexpr unsigned kBoundToNext = 2;      // proclitic

// Stress marks of a syllable.
inline constexpr int kNoStress = 0;
inline constexpr int kSecondary = 1;
inline constexpr int kMain = 2;
inline constexpr int kSecondReadingMain = 3;

// Softness of a sound.
inline constexpr int kHard = 0;
inline constexpr int kHalfSoft = 1;
inline constexpr int kSoft = 2;

// Length of a sound.
inline constexpr int kHalfLong = 1;
inline constexpr int kLong = 2;
inline constexpr int kOptionallyLong = 3;

struct TPhonem {
    SoundLetters letters;  // the letters the sound comes from, several after merges
    Code code = code::kUnknown;
    bool vowel = false;
    bool syllabic = false;  // a consonant made syllabic by 0xA4 in the input
    int softness = kHard;
    int rightSoftness = kHard;  // vowels: the softness of the sound to the right
    int stress = kNoStress;
    int length = 0;
    bool silent = false;
    int sonorantKind = 0;
    bool vBeforeOv = false;
    bool highlightStart = false;
    bool highlightEnd = false;
};

struct TSyllable {
    std::vector<TPhonem> sounds;
    int stressMark = kNoStress;
    int forcedDegree = 0;  // 0 none, else 3, 2 or 1
    int degree = 1;        // 1 strong reduction, 2 first pretonic, 3 stressed
    bool hyphenBoundary = false;
    bool closed = false;  // ended at a boundary sign, not at the end of the word

    // The forced degree when set, else the computed one.
    int effectiveDegree() const { return forcedDegree != 0 ? forcedDegree : degree; }
};

struct TWord {
    std::vector<TSyllable> syllables;
    std::string text;       // prepared text: letters and boundary signs
    std::string token;      // the token as written
    std::string separator;  // written after the word
    unsigned binding = 0;
    bool hyphen = false;
    bool finalDevoicing = true;
    bool schwaEnding = false;  // listed in EAsSchwa.txt: a final unstressed е is a schwa

    bool boundToPrevious() const { return (binding & kBoundToPrevious) != 0; }
    bool boundToNext() const { return (binding & kBoundToNext) != 0; }
    bool hasSounds() const { return !syllables.empty(); }
};

struct TWordList {
    std::vector<TWord> words;
    int pass = 1;
    unsigned options = kAllOptions;
    bool secondReading = false;
    std::string notes;        // first reading
    std::string secondNotes;  // second reading

    // Empty for a new pass; the words' buffer is kept for the next text.
    void reset(int newPass, unsigned newOptions) {
        std::vector<TWord> buffer = std::move(words);
        buffer.clear();
        *this = TWordList{};
        words = std::move(buffer);
        pass = newPass;
        options = newOptions;
    }

    bool option(Option o) const { return (options & o) != 0; }
    // A place that reads differently in the second reading: only pass 1 can ask for one.
    void requestSecondReading() {
        if (pass == 1) secondReading = true;
    }
    // Words w and w + 1 are bound to each other, in either direction.
    bool boundJunction(std::size_t w) const {
        return w + 1 < words.size() && (words[w].boundToNext() || words[w + 1].boundToPrevious());
    }
};

}  // namespace nerq::transcription
