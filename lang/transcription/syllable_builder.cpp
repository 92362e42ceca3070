#include "lang/transcription/syllable_builder.h"

#include <algorithm>

#include "common/text/letter_class.h"
#include "lang/transcription/syllable_division.h"

namespace nerq::transcription {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int forcedDegreeOf(char digit) { return digit == '0' ? 3 : digit == '1' ? 2 : 1; }

Code soundCode(char letter) {
    if (letter == '\xA7') return code::kSection;
    if (letter == '%') return code::kPercent;
    return letterCode(letter);
}

constexpr std::size_t kKeptSyllables = 256;
constexpr std::size_t kKeptLists = 64;

class SyllableReader {
public:
    SyllableReader(std::string_view text, SyllableStore& store)
        : text_(text), store_(store), current_(store.takeSyllable()), syllables_(store.takeList()) {}

    std::vector<TSyllable> run() {
        // Sized from the text: growing sound by sound cost several allocations per syllable.
        syllables_.reserve(1 + std::size_t(std::count_if(text_.begin(), text_.end(), isBoundary)));
        reserveSounds(0);
        for (i_ = 0; i_ < text_.size(); ++i_) step(text_[i_]);
        if (!current_.sounds.empty()) syllables_.push_back(std::move(current_));
        return std::move(syllables_);
    }

private:
    void step(char c) {
        switch (c) {
            case kBoundary: return endSyllable(false);
            case kHyphenBoundary: return endSyllable(true);
            case '\x19': current_.stressMark = kMain; return;
            case '\x1A': current_.stressMark = kSecondReadingMain; return;
            case '\x1C': current_.stressMark = kSecondary; return;
            case kSyllabicMark:
                if (TPhonem* last = lastSound()) makeSyllabic(*last);
                return;
            case ':':
                if (TPhonem* last = lastSound()) last->length = kLong;
                return;
            default: break;
        }
        if (c == '\x40' && i_ + 1 < text_.size() && isDigit(text_[i_ + 1])) return highlight(text_[++i_]);
        if (c == '(' && i_ + 1 < text_.size() && text_[i_ + 1] == ':') return optionallyLong();
        if (c >= '0' && c <= '2' && !current_.sounds.empty() && text::isVowel(current_.sounds.back().letters.front())) {
            current_.forcedDegree = forcedDegreeOf(c);
            return;
        }
        addSound(c);
    }

    void addSound(char letter) {
        // ё carries the main stress unless a mark says otherwise.
        if ((letter == '\xB8' || letter == '\xA8') && current_.stressMark == kNoStress)
            current_.stressMark = kMain;
        TPhonem& sound = current_.sounds.emplace_back();  // made in place, not moved in
        sound.letters = SoundLetters(letter);
        sound.code = soundCode(letter);
        sound.vowel = isVowelCode(sound.code);
        markOfLastSound_ = current_.stressMark;
        sound.stress = sound.vowel ? markOfLastSound_ : kNoStress;
        sound.highlightStart = pendingHighlight_;
        pendingHighlight_ = false;
    }

    void highlight(char digit) {
        if (digit != '0') {
            pendingHighlight_ = true;
        } else if (TPhonem* last = lastSound()) {
            last->highlightEnd = true;
        }
    }

    void optionallyLong() {
        ++i_;
        if (i_ + 1 < text_.size() && text_[i_ + 1] == ')') ++i_;
        if (TPhonem* last = lastSound()) last->length = kOptionallyLong;
    }

    // A boundary with no sound before it (at the start, or twice) makes no syllable; the stress
    // mark read so far goes on to the next one.
    void endSyllable(bool hyphen) {
        if (current_.sounds.empty()) {
            if (hyphen && !syllables_.empty()) syllables_.back().hyphenBoundary = true;
            return;
        }
        current_.closed = true;
        current_.hyphenBoundary = hyphen;
        syllables_.push_back(std::move(current_));
        current_ = store_.takeSyllable();
        reserveSounds(i_ + 1);
    }

    static bool isBoundary(char c) { return c == kBoundary || c == kHyphenBoundary; }

    // Room for the sounds of the syllable starting at `from`; a kept syllable mostly has it
    // already, and then the text is not scanned.
    void reserveSounds(std::size_t from) {
        if (current_.sounds.capacity() >= text_.size() - from) return;
        current_.sounds.reserve(bytesToBoundary(from));
    }

    // The bytes from `from` to the next boundary: at most that many sounds follow in the syllable.
    std::size_t bytesToBoundary(std::size_t from) const {
        std::size_t end = from;
        while (end < text_.size() && !isBoundary(text_[end])) ++end;
        return end - from;
    }

    // The last sound read in the word, also across a boundary.
    TPhonem* lastSound() {
        if (!current_.sounds.empty()) return &current_.sounds.back();
        if (!syllables_.empty()) return &syllables_.back().sounds.back();
        return nullptr;
    }

    // A consonant marked syllabic is a vowel, stressed as its syllable was when it was read;
    // the mark always follows the last sound read.
    void makeSyllabic(TPhonem& sound) const {
        sound.syllabic = true;
        sound.vowel = true;
        sound.stress = markOfLastSound_;
    }

    std::string_view text_;
    SyllableStore& store_;
    std::size_t i_ = 0;
    TSyllable current_;
    std::vector<TSyllable> syllables_;
    bool pendingHighlight_ = false;
    int markOfLastSound_ = kNoStress;  // the syllable's stress mark when the last sound was read
};

}  // namespace

void SyllableStore::recycle(TWordList& list) {
    for (TWord& word : list.words) {
        for (TSyllable& syllable : word.syllables) {
            if (syllables_.size() >= kKeptSyllables) break;
            syllables_.push_back(std::move(syllable));
        }
        if (lists_.size() < kKeptLists) lists_.push_back(std::move(word.syllables));
    }
}

TSyllable SyllableStore::takeSyllable() {
    TSyllable syllable;
    if (syllables_.empty()) return syllable;
    syllable.sounds = std::move(syllables_.back().sounds);
    syllables_.pop_back();
    syllable.sounds.clear();
    return syllable;
}

std::vector<TSyllable> SyllableStore::takeList() {
    if (lists_.empty()) return {};
    std::vector<TSyllable> list = std::move(lists_.back());
    lists_.pop_back();
    list.clear();
    return list;
}

std::vector<TSyllable> buildSyllables(std::string_view text) {
    SyllableStore store;
    return SyllableReader(text, store).run();
}

void buildSyllables(TWordList& list, SyllableStore& store) {
    for (TWord& word : list.words) word.syllables = SyllableReader(word.text, store).run();
    std::erase_if(list.words, [](const TWord& word) { return !word.hasSounds(); });
}

}  // namespace nerq::transcription
