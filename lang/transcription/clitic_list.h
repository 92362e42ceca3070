#pragma once
// The clitic lists of the course (ProKlit.txt, Enklit.txt): unstressed function words that lean
// on the following or the preceding word, and word pairs that are bound the same way.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace nerq::transcription {

// The word without syllable boundaries and stress codes (0x16, 0x19, 0x1A, 0x1C).
std::string withoutCodes(std::string_view word);

// Word sets looked up by string_view, so that a key built in a reused buffer needs no copy.
struct WordHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view word) const { return std::hash<std::string_view>{}(word); }
};
template <class Value>
using WordMap = std::unordered_map<std::string, Value, WordHash, std::equal_to<>>;

class TKlitikaList {
public:
    struct Entry {
        bool listed = false;
        bool keepsDevoicing = false;  // written with a final "#" in the list
    };

    // Lines beginning with ";" and empty lines are ignored; "first TAB second" is a word pair;
    // any other line is a clitic word.
    void load(const std::vector<std::string>& lines);

    Entry find(std::string_view word) const;
    bool isPair(std::string_view word, std::string_view next) const;
    bool empty() const { return words_.empty() && pairs_.empty(); }

private:
    WordMap<bool> words_;  // word → keeps final devoicing
    std::multimap<std::string, std::string> pairs_;
    std::size_t longestWord_ = 0;   // a longer word is none of words_
    std::size_t longestFirst_ = 0;  // nor the first word of a pair
};

// EAsSchwa.txt: words whose final е is a schwa, one per line.
class TSchwaList {
public:
    void load(const std::vector<std::string>& lines);
    // Compared without codes and without highlight markers (0x40 and the byte after it).
    bool contains(std::string_view word) const;
    bool empty() const { return words_.empty(); }

private:
    WordMap<bool> words_;
    std::size_t longest_ = 0;  // a longer word is none of words_
    std::array<bool, 256> lastLetters_{};  // the bytes the listed words end in
};

}  // namespace nerq::transcription
